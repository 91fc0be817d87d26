/*
 * Stores when the bread maker was last collected and a collected flag. The time is text under a
 * key prefixed with the stage string, so each stage string has its own time; the flag has one key
 * for all.
 */
#include "rewards/PopupBreadMaker.h"

#include "platform/Services.h"
#include "state/PlayerPrefsManager.h"
#include "state/SavedText.h"

namespace rewards {

platform::DateTime PopupBreadMaker::CollectTime() {
  auto& store = platform::Services::Store();
  const std::string key = state::PlayerPrefsManager::NowStageString() + "CollectTime";
  auto now = platform::Services::Clock().UtcNow();
  // A new player's bread maker starts empty: the first read stores now.
  if (!store.HasKey(key)) store.SetString(key, state::SavedText::FormatDateTime(now));
  auto parsed = state::SavedText::ParseDateTime(store.GetString(key, ""));
  // Unreadable text counts as collected now and stays stored until SetCollectTime replaces it.
  return parsed ? *parsed : now;
}

void PopupBreadMaker::SetCollectTime(platform::DateTime when) {
  platform::Services::Store().SetString(state::PlayerPrefsManager::NowStageString() + "CollectTime",
                                        state::SavedText::FormatDateTime(when));
}

void PopupBreadMaker::SetCollected(bool collected) {
  platform::Services::Store().SetInt("Collected", collected ? 1 : 0);
}

}  // namespace rewards
