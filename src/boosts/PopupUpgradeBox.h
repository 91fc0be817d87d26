#pragma once
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace boosts {

// Store upgrades of the box: a higher level for every new pet (up to 10) and a shorter wait
// between dropped boxes (10 s, then 5, 3 and 1).
class PopupUpgradeBox : public ui::Popup {
 public:
  // Where a sold-out offer's button goes: out of sight.
  static constexpr platform::Vector2 OutOfSight{10000, 0};
  static constexpr const char* Red = "<color=#ff0000>";
  static constexpr const char* EndColor = "</color>";

  platform::GameObject* ButtonBuy1 = nullptr;
  platform::GameObject* ButtonBuy2 = nullptr;
  platform::GameObject* ButtonClose = nullptr;
  platform::RectTransform* RectTransformButtonBuy1 = nullptr;
  platform::RectTransform* RectTransformArrow1 = nullptr;
  platform::RectTransform* RectTransformButtonBuy2 = nullptr;
  platform::Text* TextTitle1 = nullptr;
  platform::Text* TextFrom1 = nullptr;
  platform::Text* TextTo1 = nullptr;
  platform::Text* TextPrice1 = nullptr;
  platform::Text* TextTitle2 = nullptr;
  platform::Text* TextContent2 = nullptr;
  platform::Text* TextPrice2 = nullptr;
  int Stage = 1;

  void Start() override;
  void ShowUpgradeBox();
  void Show() override { ShowUpgradeBox(); }
  void CheckBoxLevel();
  void CheckSpawnTime();
  // After a purchase of either upgrade has been granted: the loading notice goes, the offer
  // is redrawn.
  void UpgradeCatLevel();
  void UpgreadSpawnTime();

  // The product the level offer sells now, and the speed offer ("" when it is sold out).
  std::string LevelProductId() const;
  std::string SpeedProductId() const;
  // The speed step bought next for a spawn time: 1 while it is 10, 2 while 5, 3 while 3, else 0.
  static int SpeedStep(int spawnTime);

 private:
  void OnClickEvent(platform::GameObject* clicked);
  // Where the buttons stood before a sold-out offer moved them away.
  platform::Vector2 buy1Home_{}, arrow1Home_{}, buy2Home_{};
  bool homesKnown_ = false;
};

}  // namespace boosts
