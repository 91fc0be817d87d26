#pragma once
#include <array>
#include <string>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace achievements {

// One row of the achievement screen: the tier the player works on or can claim, its trophy,
// the count against the target, the reward and the claim button.
class AchievementElement : public platform::Component {
 public:
  platform::Text* TextName = nullptr;
  platform::Text* TextInfo = nullptr;
  platform::Text* TextGet = nullptr;
  platform::Text* TextProgress = nullptr;
  platform::Slider* SliderProgress = nullptr;
  platform::Image* ImageTrophy = nullptr;
  std::array<std::string, 4> TrophySprite{"trophy_1", "trophy_2", "trophy_3", "trophy_4"};
  // The look of a trophy not yet earned: a flat, dim silhouette.
  platform::Color MaterialTrophySingleColor{0.32f, 0.30f, 0.36f, 0.55f};
  platform::GameObject* ButtonReward = nullptr;
  platform::Button* ButtonRewardScript = nullptr;
  platform::Image* ImageButtonReward = nullptr;
  // Claimable, then not claimable.
  std::array<std::string, 2> SpriteButtonReward{"btn_green", "btn_grey"};
  // The mark on the claim button while a reached tier waits to be claimed.
  platform::GameObject* ClaimCue = nullptr;

  platform::GameObject* GetButtonReward() const { return ButtonReward; }
  void AwardShow(bool show);
  // Draws the row of achievement index `id` for the count `now`.
  void SetState(int id, int now);

  // What SetState shows for a claim record: the tier (1 to 4) and its state.
  struct Shown {
    int tier;
    int state;
  };
  static Shown TierToShow(int get1, int get2, int get3, int get4);
};

}  // namespace achievements
