#include "rewards/SlotReel.h"

#include <algorithm>

#include "board/AllCatSprite.h"
#include "state/PlayerPrefsManager.h"

namespace rewards {

void SlotReel::Update() {
  if (!Picture || !Reel || Reel->CurrentState() != "Spin") return;
  sinceStep_ += DeltaTime();
  if (sinceStep_ < StepSeconds && !Picture->sprite.empty()) return;
  sinceStep_ = 0;
  // Pets the player has met, so the reel never gives away one still to be found.
  const int top = std::clamp(state::PlayerPrefsManager::MaxLevel(), 3, 50);
  shown_ = (shown_ + 1) % top;
  if (auto* sprites = board::AllCatSprite::Instance()) Picture->sprite = sprites->GetCatSprite((shown_ + Offset) % top + 1);
}

}  // namespace rewards
