/*
 * Fans each reported event out to up to three trackers and writes it to the events log. Trackers
 * are looked up on every call, so a missing one skips only its own send while the log entry is
 * still attempted. Gameplay hits go through SendEventHit, which also keeps them for Recent();
 * several methods add or send only service-specific events around it. Two pieces of state are
 * shared, the pending cost labels and the kept hits, and a process reset empties both.
 * SetCategoryActLable has to run before SendCostDiamonds, which reads what it stored.
 */
#include "services/analytics/OrvAnalytics.h"

#include <cstdlib>

#include <fmt/format.h>
#include <vector>

#include "foundation/AppName.h"
#include "platform/AnalyticsTrackers.h"
#include "platform/Leaderboard.h"
#include "platform/Services.h"
#include "state/PlayerPrefsManager.h"

namespace services {
namespace {

using platform::EventParams;

// Upper bound on the kept hits: the 257th pushes out the first.
constexpr std::size_t kKept = 256;

struct Pending {
  std::string category, action, label;
};

// The reset hook is registered inside the static's initializer, so it is added once, on first use.
// The hook calls PendingCost() again and therefore must not run until that initializer has
// finished.
Pending& PendingCost() {
  static Pending p = [] {
    platform::ProcessState::OnReset([] { PendingCost() = Pending{}; });
    return Pending{};
  }();
  return p;
}

std::deque<OrvAnalytics::Hit>& Hits() {
  static std::deque<OrvAnalytics::Hit> hits = [] {
    platform::ProcessState::OnReset([] { Hits().clear(); });
    return std::deque<OrvAnalytics::Hit>();
  }();
  return hits;
}

// Drops the oldest hit before adding, so the list never grows past kKept.
void Keep(OrvAnalytics::Hit h) {
  auto& v = Hits();
  if (v.size() >= kKept) v.pop_front();
  v.push_back(std::move(h));
}

// With no log installed the event is simply not written down.
void Record(const char* service, const std::string& event, EventParams params) {
  if (auto* log = platform::Services::Get<platform::IAnalyticsLog>())
    log->Append({platform::Services::Clock().UtcNow(), service, event, std::move(params)});
}

// The tracker gets the parameters first, because the log entry then moves them away.
void Attribution(const std::string& name, EventParams params) {
  if (auto* t = platform::Services::Get<platform::IAttributionTracker>()) t->TrackRichEvent(name, params);
  Record("attribution", name, std::move(params));
}

// The second parameter is always sent empty, and the log entry spells it out so that it mirrors
// the call.
void Tapjoy(const std::string& category, const std::string& name, const std::string& parameter1, long value) {
  if (auto* t = platform::Services::Get<platform::ITapjoyTracker>())
    t->TrackEvent(category, name, parameter1, "", value);
  Record("tapjoy", category, {{"name", name}, {"parameter1", parameter1}, {"parameter2", ""},
                              {"value", std::to_string(value)}});
}

void AppLovin(const std::string& name, EventParams params) {
  if (auto* t = platform::Services::Get<platform::IAppLovinTracker>()) t->TrackEvent(name, params);
  Record("applovin", name, std::move(params));
}

std::string PlayedDays() { return std::to_string(state::PlayerPrefsManager::PlayedDays()); }

// The leaderboard service's local player id; empty while nobody is signed in.
std::string LocalPlayerId() {
  auto* board = platform::Services::Get<platform::ILeaderboardService>();
  return board ? board->LocalPlayerId() : std::string();
}


// `what` must not be empty: an empty string is found again at the same position and the loop would
// not end.
std::string RemoveAll(std::string text, const std::string& what) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
  return text;
}

}  // namespace

// The offer network takes the action as its event name and the label as its first parameter.
// `trackLevelName` reaches only the kept hit, not a tracker or the log.
void OrvAnalytics::SendEventHit(const std::string& category, const std::string& action, const std::string& label,
                                long value, bool trackLevelName) {
  Keep({category, action, label, value, trackLevelName});
  Attribution(category, {{"action", action}, {"label", label}, {"Value", std::to_string(value)}});
  Tapjoy(category, action, label, value);
}

void OrvAnalytics::SendScreenHit(const std::string& screenName) {
  if (auto* t = platform::Services::Get<platform::ITapjoyTracker>()) t->TrackEvent("Screen", screenName, "", "", 0);
  Record("tapjoy", "Screen", {{"name", screenName}, {"parameter1", ""}, {"parameter2", ""}, {"value", "0"}});
}

void OrvAnalytics::SetCategoryActLable(const std::string& category, const std::string& action,
                                       const std::string& label) {
  PendingCost() = {category, action, label};
}

// Before any SetCategoryActLable the three texts are empty, and the hit is sent all the same.
void OrvAnalytics::SendCostDiamonds(int cnt, bool /*trackLevelName*/) {
  const Pending p = PendingCost();
  SendEventHit(p.category, p.action, p.label, cnt, false);
  AppLovin("vcpurchase", {{"vcamount", std::to_string(cnt)}, {"vcname", "Diamonds"}});
}

// One purchase yields four reports. The offer network gets the net amount, while the attribution
// and advert networks get the full price: at a price of 10 they see 10 and the offer network 7.
void OrvAnalytics::ProcessPurchase(const platform::StoreProduct& purchase) {
  const std::string productId = RemoveAll(purchase.id, "com.Orrindale.");
  // The store keeps its share: the offer network counts what reaches the game's maker.
  const double net = purchase.localizedPrice * 0.7;
  // The price as the store states it: shortest decimal text, no thousands marks.
  const std::string price = fmt::format("{}", purchase.localizedPrice);
  // Any type other than NonConsumable is reported as Consumable.
  const std::string type = purchase.type == platform::ProductType::NonConsumable ? "NonConsumable" : "Consumable";
  if (auto* t = platform::Services::Get<platform::ITapjoyTracker>())
    t->TrackPurchaseInAppleStore(productId, purchase.isoCurrencyCode, net, purchase.transactionID, "");
  Record("tapjoy", "purchase", {{"productId", productId}, {"currencyCode", purchase.isoCurrencyCode},
                                {"price", fmt::format("{}", net)}, {"transactionId", purchase.transactionID},
                                {"campaignId", ""}});
  // The general hit reuses its slots: app version as action, highest level as label, days played
  // as value.
  SendEventHit(productId, foundation::AppVersion(), std::to_string(state::PlayerPrefsManager::MaxLevel()),
               state::PlayerPrefsManager::PlayedDays(), false);
  Attribution("af_purchase", {{"af_revenue", price},
                              {"af_content_type", type},
                              {"af_content_id", productId},
                              {"af_currency", purchase.isoCurrencyCode}});
  AppLovin("iap", {{"amount", price},
                   {"currency", purchase.isoCurrencyCode},
                   {"receipt_data", purchase.receipt}});
}

// Sends -1 as the value and leaves the label empty.
void OrvAnalytics::SendCompletedTutorial() {
  SendEventHit("Tutorial", "Completed", "", -1, false);
  Attribution("af_tutorial_completion", {});
  AppLovin("tutorial", {});
}

void OrvAnalytics::SendCompletedLevel(int lv) {
  SendEventHit("Pet", "PetLevelUp", std::to_string(lv), state::PlayerPrefsManager::PlayedDays(), false);
  AppLovin("level", {{"level_id", std::to_string(lv)}});
}

// The id is read once, so both events name the same player.
void OrvAnalytics::SendLogin() {
  const std::string userId = LocalPlayerId();
  SendEventHit("LoginGameCenter", userId, PlayedDays(), 1, false);
  AppLovin("login", {{"username", userId}});
}

// Bypasses SendEventHit, so a registration does not show up in Recent().
void OrvAnalytics::SendRegister() {
  SendScreenHit("FirstTimeRun");
  AppLovin("registration", {{"username", LocalPlayerId()}});
}

void OrvAnalytics::SendRateEvent() { Attribution("af_rate", {}); }

// These accessors return references to the live state, so a later SetCategoryActLable changes the
// text behind them.
const std::string& OrvAnalytics::Category() { return PendingCost().category; }
const std::string& OrvAnalytics::Action() { return PendingCost().action; }
const std::string& OrvAnalytics::Label() { return PendingCost().label; }
const std::deque<OrvAnalytics::Hit>& OrvAnalytics::Recent() { return Hits(); }

}  // namespace services
