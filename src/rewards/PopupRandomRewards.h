#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "monetization/AdShowResult.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace shop {
class Button_CostDiamonds;
}

namespace rewards {

// The perk the balloon brought: one offer drawn from the scene's list each time the popup
// opens, taken by watching an advert or by paying diamonds. The offers are parallel lists, one
// entry per perk.
class PopupRandomRewards : public ui::Popup {
 public:
  using PerkAction = std::function<void()>;

  std::vector<std::string> PerkSprites;
  std::vector<std::string> PerkCount;
  std::vector<std::string> PerkTitles;
  std::vector<std::string> PerkDescs;
  std::vector<int> PerkDiamondsCost;
  std::vector<std::string> PerkAdsStasticsDesc;
  std::vector<std::string> PerkDiamondsStasticsDesc;
  // What taking each perk does, in order.
  std::vector<std::vector<PerkAction>> PerkRewardAction;

  platform::Image* PerkIcon = nullptr;
  platform::Text* CountText = nullptr;
  platform::Text* PerkTitle = nullptr;
  platform::Text* PerkDesc = nullptr;
  shop::Button_CostDiamonds* BtnCostDiamonds = nullptr;
  platform::GameObject* ButtonAds = nullptr;
  int CurrentIdx = 0;

  static constexpr int SpeedUp4XSeconds = 60;
  static constexpr float SpeedUp4XTimes = 4;
  static constexpr int GoldenGiftBoxCount = 2;

  void Start() override;
  // Draws an offer and opens; with no offer in the list it stays closed.
  void Show() override;
  bool HasPerks() const { return !PerkSprites.empty(); }

  void _OnAdsDo();
  void AdsResult(monetization::AdShowResult result, int perk);
  void _OnDiamondsDo();
  bool IsWaitingForAdvert() const { return adsPending_; }

  // The two perks the game offers.
  void OnReward_SpeedUp4X();
  void OnReward_GoldenGiftBox();

  // `cnt` golden gift boxes onto the board's empty stands in board order; those that find no
  // stand wait in GoldenGiftCount for the spawner.
  static void RewardGoldenGift(int cnt);

 private:
  void FirePerk(int perk) const;
  bool adsPending_ = false;
};

}  // namespace rewards
