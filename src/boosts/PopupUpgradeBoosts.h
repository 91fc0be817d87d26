#pragma once
#include "monetization/AdShowResult.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "shop/Button_CostDiamonds.h"
#include "shop/BuyAfterDo.h"
#include "ui/kit/Popup.h"

namespace boosts {

class PopupBoosts;

// The timed boosts, each for an advert or for diamonds: double money and the 2x speed-up for
// two hours, the open-all-boxes and tap-to-merge buttons for BoostAddSeconds. While open it
// redraws ten times a second.
class PopupUpgradeBoosts : public ui::Popup {
 public:
  static constexpr int DayCapSeconds = 86400;

  platform::Text* Money2XTimerText = nullptr;
  platform::Slider* Money2XTimerProgress = nullptr;
  platform::Button* BtnMoney2XAds = nullptr;
  shop::Button_CostDiamonds* BtnMoney2XDiamonds = nullptr;
  platform::Text* SpeedUpTimerText = nullptr;
  platform::Slider* SpeedUpTimerProgress = nullptr;
  platform::Button* BtnSpeedUpAds = nullptr;
  shop::Button_CostDiamonds* BtnSpeedUpDiamonds = nullptr;
  platform::Text* OpenAllBoxesTimerText = nullptr;
  platform::Slider* OpenAllBoxesTimerProgress = nullptr;
  platform::Button* BtnOpenAllBoxesAds = nullptr;
  shop::Button_CostDiamonds* BtnOpenAllBoxesDiamonds = nullptr;
  platform::Text* TapAutoMergeTimerText = nullptr;
  platform::Slider* TapAutoMergeProgress = nullptr;
  platform::Button* BtnAutoMergeBoxesAds = nullptr;
  shop::Button_CostDiamonds* BtnAutoMergeDiamonds = nullptr;
  platform::Text* OpenAllBoxesDescText = nullptr;
  platform::Text* TapAutoMergeDescText = nullptr;
  platform::GameObject* ButtonClose = nullptr;
  // Opens the permanent upgrades; its mark shows when one of them can be paid now.
  platform::GameObject* ButtonPetUpgrades = nullptr;
  platform::GameObject* TipPetUpgrades = nullptr;
  // The pet upgrades, whose mark TipPetUpgrades repeats (given by the scene).
  PopupBoosts* PopupBoostsScript = nullptr;

  int BoostAddSeconds = 120;
  shop::BuyAfterDo AdsCallback;

  void Start() override;
  void OnDestroy() override;
  // Reads the boost length, redraws, and opens.
  void Show() override;

  void AdsAdd2XMoney();
  void AdsAddSpeedUp();
  void AdsAddOpenAllBoxes();
  void AdsAddTapAutoMerge();
  void _AdsAdd2XMoney();
  void _AdsAddSpeedUp();
  void _AddOpenAllBoxes();
  void _AddTapAutoMerge();
  void OnAdd2XMoney();
  void OnAddSpeedUp();
  void OnAddOpenAllBoxes();
  void OnAddTapAutoMerge();
  static void AddSpeedUpX2();
  void AdsResult(monetization::AdShowResult result);
  void UpdateButtonStatus();

 private:
  enum Row { DoubleMoneyRow, SpeedUpRow, OpenAllBoxesRow, TapAutoMergeRow, RowCount };
  void RequestAdvert(Row row, shop::BuyAfterDo grant);
  std::vector<std::pair<shop::Button_CostDiamonds*, platform::Event<>::Token>> diamondTokens_;
  // A boost whose advert has not answered yet is not asked again: both would pay.
  bool advertPending_[RowCount] = {};
};

// The older double-money offer: the double money alone, for an advert or diamonds.
class PopupDoubleMoney : public ui::Popup {
 public:
  platform::GameObject* ButtonClose = nullptr;
  platform::GameObject* ButtonDoIt = nullptr;
  platform::Button* ButtonDoItScript = nullptr;
  shop::Button_CostDiamonds* ButtonUseDiamond = nullptr;
  platform::GameObject* RectTransformLight = nullptr;
  platform::Slider* SliderTime = nullptr;
  platform::Text* TextRemainTime = nullptr;

  void Start() override;
  void OnDestroy() override;
  void ShowDoubleMoney() { MoveInScreen(); }
  void OnUseDiamondAdd();
  void AdsResult(monetization::AdShowResult result);
  void CheckButtonState(float time);
  void UpdateStatusToUI();
  void SetTextRemainTime(const std::string& text) {
    if (TextRemainTime) TextRemainTime->text = text;
  }
  void SetSliderTime(float value) {
    if (SliderTime) SliderTime->SetValue(value);
  }

 private:
  void OnClickEvent(platform::GameObject* clicked);
  platform::Event<>::Token diamondToken_ = 0;
};

// The HUD badge of the speed boosts: the combined factor, and the seconds of the 4x speed-up.
class UpdatePerksHUD_SpeedUp : public platform::Component {
 public:
  platform::GameObject* BoostSpeedUp = nullptr;
  platform::Text* text = nullptr;
  platform::Text* SpeedTimer = nullptr;
  void Start() override;
  void Refresh();
};

// The HUD badge of the money boosts: the money factor, and the time left of the money reward.
class UpdatePerksHUD_XMoney : public platform::Component {
 public:
  platform::GameObject* BoostDoubleMoney = nullptr;
  platform::Text* text = nullptr;
  platform::Text* MoneyTimer = nullptr;
  void Start() override;
  void Refresh();
};

}  // namespace boosts
