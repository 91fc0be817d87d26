#pragma once
#include <memory>

#include "board/EBoxType.h"
#include "monetization/AdShowResult.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Templates.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace board {
class Box;
}
namespace shop {
class Button_CostDiamonds;
}

namespace rewards {

// The slot machine that decides what a special box holds: two reels spin for half a second
// and stop on a pet and a better one. Keeping takes the first; an advert watched to the end,
// or diamonds, take the better one; only these open the box, exactly once, into exactly one
// pet, and all it pays is stored as one action. Leaving the popup any other way leaves the box
// unopened on the board (tapped again, it shows the same two pets). While an advert plays the
// choices are locked.
class PopupSlotBox : public ui::Popup {
 public:
  static constexpr float SpinSeconds = 0.5f;
  static constexpr std::uint32_t SpinningTextId = 1200011;
  static constexpr std::uint32_t AskTextId = 1200012;

  board::EBoxType BoxType = board::EBoxType::Normal;
  int Level = 1;
  int Level2 = 1;
  bool CanUpgrade = false;
  bool SlotPlay = false;
  int Stage = 1;
  board::Box* ReadyBox = nullptr;
  platform::GameObject* TargetCatSit = nullptr;
  platform::GameObject* TargetBoxSit = nullptr;

  platform::GameObject* ButtonClose = nullptr;
  platform::GameObject* ButtonUpgrade = nullptr;
  shop::Button_CostDiamonds* ButtonUpgradeByDiamonds = nullptr;
  platform::Text* TextAsk = nullptr;
  platform::Text* TextCatName = nullptr;
  platform::Text* TextCatName2 = nullptr;
  platform::Text* TextLevel = nullptr;
  platform::Text* TextLevel2 = nullptr;
  platform::Image* ImageCatIcon = nullptr;
  platform::Image* ImageCatIcon2 = nullptr;
  platform::Animator* AnimatorImageSlotCat = nullptr;
  platform::Animator* AnimatorImageSlotCat2 = nullptr;
  platform::Template CatPrefab;
  platform::Template ParticleOpenBox;

  void ShowSlotBox(board::EBoxType boxType, platform::GameObject* targetCatSit, platform::GameObject* targetBoxSit,
                   board::Box* readyBox);

  // The level rules of a special box's pet, also used when all boxes open at once.
  static int MathLevel(board::EBoxType type);
  static int MathLevelReward(int baseLevel);
  static int MathGoldenGiftLevelReward(int baseLevel);

  void OnClickEvent(platform::GameObject* clicked);
  void _RewardByUseDiamonds();
  // The box opens into a pet of `Level`.
  void CloseSlotBox();
  // An advert for the better pet is under way: every choice waits for its answer.
  bool WaitingForAdvert() const { return advertPending_; }
  // A box is in the popup and has not opened yet.
  bool Choosing() const { return choosing_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Spin(bool draw);
  void Withdraw();
  void SlotActive(bool spinning);
  void LockChoices(bool locked);
  void AfterAdvert(monetization::AdShowResult result);
  bool BoxStillThere() const;

  bool choosing_ = false;
  bool advertPending_ = false;
  std::shared_ptr<bool> boxAlive_;
  platform::TimerHandle spin_;
  std::uint64_t diamondToken_ = 0;
  std::uint64_t boxTapToken_ = 0;
};

}  // namespace rewards
