/*
 * Turns game events into Hit records and appends them to one process-wide list, oldest first.
 * Every sender ends in Keep, which holds the list to its limit, and Recent hands out that same
 * list.
 */
#include "services/OrvAnalytics.h"

#include "platform/Leaderboard.h"
#include "platform/Services.h"
#include "state/PlayerPrefsManager.h"

namespace services {
namespace {
constexpr std::size_t kKept = 256;

// The reset hook is registered inside the static's initialiser, so it is added once, on first use.
// It empties the list but leaves the vector itself in place.
std::vector<OrvAnalytics::Hit>& Hits() {
  static std::vector<OrvAnalytics::Hit> hits = [] {
    platform::ProcessState::OnReset([] { Hits().clear(); });
    return std::vector<OrvAnalytics::Hit>();
  }();
  return hits;
}

void Keep(OrvAnalytics::Hit h) {
  auto& v = Hits();
  // Makes room before adding, so the size never passes 256: the 257th event pushes out the first.
  if (v.size() >= kKept) v.erase(v.begin());
  v.push_back(std::move(h));
}
}  // namespace

void OrvAnalytics::SendEventHit(const std::string& category, const std::string& action, const std::string& label,
                                long value, bool trackLevelName) {
  Keep({category, action, label, value, trackLevelName});
}
// The player id travels as the action and the days played as the label. Without a leaderboard
// service the id is empty and the event is still kept.
void OrvAnalytics::SendLogin() {
  auto* board = platform::Services::Get<platform::ILeaderboardService>();
  const std::string userId = board ? board->LocalPlayerId() : std::string();
  const int days = state::PlayerPrefsManager::PlayedDays();
  SendEventHit("LoginGameCenter", userId, std::to_string(days), 1, false);
}
void OrvAnalytics::SendRegister() { Keep({"Register", "Register", "", 0, false}); }
void OrvAnalytics::SendCompletedLevel(int level) {
  Keep({"CompletedLevel", "Level", std::to_string(level), level, false});
}
void OrvAnalytics::SendCompletedTutorial() { Keep({"CompletedTutorial", "Tutorial", "", 0, false}); }
void OrvAnalytics::SetCategoryActLable(const std::string& category, const std::string& action,
                                       const std::string& label) {
  Keep({category, action, label, 0, false});
}
void OrvAnalytics::SendCostDiamonds(int diamonds, bool trackLevelName) {
  Keep({"CostDiamonds", "Cost", "", diamonds, trackLevelName});
}
// This is the live list, not a copy: a later event can shift its elements or move them in memory.
const std::vector<OrvAnalytics::Hit>& OrvAnalytics::Recent() { return Hits(); }

}  // namespace services
