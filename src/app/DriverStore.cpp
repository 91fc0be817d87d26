/*
 * Changes the simulated store's settings, answers its open sheet or starts a restore from script
 * words, and reports the store's state as JSON. Both entry points fetch the store through
 * SimStore() and stop early when there is none. Settings are written straight into the store,
 * while a restore goes through the game's PurchaserManager and so needs one to exist.
 */
#include "app/DriverStore.h"

#include "app/StoreSetup.h"
#include "monetization/PurchaserManager.h"
#include "platform/sim/SimPurchaseStore.h"

namespace app {

using platform::SimPurchaseStore;

bool StoreCommand(const std::vector<std::string>& w, std::string* error) {
  const char* usage =
      "'store' takes outcome ask|ok|cancel|declined|unavailable|pending, init ok|failed|silent, finish on|off, "
      "answer buy|cancel, restore, or restore-answer ok|failed";
  SimPurchaseStore* store = SimStore();
  if (!store) {
    *error = "this game runs without the simulated store";
    return false;
  }
  const std::string what = w.size() > 1 ? w[1] : "";
  // The one form without a value, so it is handled before the three-word check. With an extra
  // word, as in "store restore now", it passes that check, matches no branch and ends in the usage
  // text.
  if (what == "restore" && w.size() == 2) {
    auto* iap = monetization::PurchaserManager::InstanceIfExists();
    if (!iap) {
      *error = "no game scene is running (use 'start' first)";
      return false;
    }
    // Asks the manager rather than the store, so the game's own restore path runs. True means the
    // request was made, not that anything was restored.
    iap->RestorePurchases();
    return true;
  }
  if (w.size() != 3) {
    *error = usage;
    return false;
  }
  const std::string& value = w[2];
  if (what == "outcome") {
    auto o = SimPurchaseStore::ParseOutcome(value);
    if (!o) {
      *error = "'store outcome' must be ask, ok, cancel, declined, unavailable or pending, not '" + value + "'";
      return false;
    }
    store->settings().outcome = *o;
    return true;
  }
  if (what == "init") {
    auto m = SimPurchaseStore::ParseInitMode(value);
    if (!m) {
      *error = "'store init' must be ok, failed or silent, not '" + value + "'";
      return false;
    }
    store->settings().init = *m;
    return true;
  }
  if (what == "finish") {
    if (value != "on" && value != "off") {
      *error = "'store finish' must be on or off, not '" + value + "'";
      return false;
    }
    store->settings().finishTransactions = value == "on";
    return true;
  }
  if (what == "restore-answer") {
    if (value != "ok" && value != "failed") {
      *error = "'store restore-answer' must be ok or failed, not '" + value + "'";
      return false;
    }
    store->settings().restoreSucceeds = value == "ok";
    return true;
  }
  if (what == "answer") {
    if (value != "buy" && value != "cancel") {
      *error = "'store answer' must be buy or cancel, not '" + value + "'";
      return false;
    }
    if (!store->Answer(value == "buy")) {
      *error = "the store shows no purchase to answer";
      return false;
    }
    return true;
  }
  *error = usage;
  return false;
}

nlohmann::ordered_json DumpPurchases() {
  nlohmann::ordered_json out;
  SimPurchaseStore* store = SimStore();
  // A default-constructed JSON value is null, which DumpState() tests for to leave the "purchases"
  // key out.
  if (!store) return out;
  out["initialized"] = store->Initialized();
  out["outcome"] = SimPurchaseStore::OutcomeName(store->settings().outcome);
  out["historyComplete"] = store->HistoryComplete();
  if (const auto* c = store->PendingConfirmation())
    out["sheet"] = {{"product", c->productId}, {"title", c->title}, {"price", c->priceString}};
  else
    out["sheet"] = nullptr;
  auto list = nlohmann::ordered_json::array();
  for (const auto& t : store->Transactions())
    list.push_back({{"id", t.id},
                    {"product", t.productId},
                    {"type", t.type == platform::ProductType::Consumable ? "consumable" : "nonconsumable"},
                    {"finished", t.finished}});
  out["transactions"] = list;
  return out;
}

}  // namespace app
