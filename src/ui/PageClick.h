#pragma once
#include <array>
#include <string>
#include <vector>

#include "foundation/SingletonMono.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/kit/Screens.h"

namespace boosts {
// A declaration is enough here, since the list below stores pointers only.
class BoostHandler;
}

namespace ui {

// The main screen around the board: the buttons that open the main popups, their badges, the
// boost-upgrade and bread-maker markers and the two perk buttons. It holds no game state. The
// rules below the screens reach it through IHud, which this installs.
class PageClick : public foundation::SingletonMono<PageClick>, public IHud {
 public:
  platform::GameObject* ButtonShop = nullptr;
  platform::GameObject* ButtonAchievement = nullptr;
  platform::GameObject* ButtonOptions = nullptr;
  platform::GameObject* ButtonUpgrade = nullptr;
  platform::GameObject* ButtonDoubleMoney = nullptr;
  platform::GameObject* ButtonAlbum = nullptr;
  platform::GameObject* ButtonShare = nullptr;
  platform::Button* ButtonShopScript = nullptr;
  platform::Image* ImageButtonShop = nullptr;
  std::array<std::string, 2> SpriteButtonShop{"btn_shop", "btn_shop_locked"};
  platform::GameObject* ImageExclamationAchievement = nullptr;
  platform::GameObject* ImageExclamationShop = nullptr;
  platform::GameObject* ImageExclamationOptions = nullptr;
  platform::GameObject* TipBoostUpgrade = nullptr;
  std::vector<boosts::BoostHandler*> BoostHandlerList;
  platform::GameObject* BreadMakerTips = nullptr;
  platform::GameObject* OpenAllBoxButton = nullptr;
  platform::Text* OpenAllBoxTimerText = nullptr;
  platform::GameObject* TapToMergePetButton = nullptr;
  platform::Text* TapToMergePetTimerText = nullptr;
  platform::GameObject* RightButtons = nullptr;
  // On the locked shop button: the pet level that opens the shop.
  platform::Text* TextShopUnlockLevel = nullptr;
  static constexpr int ShopUnlockPetLevel = 5;
  static constexpr std::uint32_t LevelTextId = 1200003;  // "Lv.{0}"
  platform::GameObject* UIRoot = nullptr;

  void Awake() override;
  void Start() override;
  // The controller's shoulder buttons: the shop and the boosts, as a tap on their buttons.
  void Update() override;
  void OnDestroy() override;
  void OnClickEvent(platform::GameObject* clicked);
  void ChangeShopState(bool unlcok) override;
  void ShowExclamationAchievement() { SetShown(ImageExclamationAchievement, true); }
  void HideExclamationAchievement() { SetShown(ImageExclamationAchievement, false); }
  // The shop's mark (the free gift is ready) waits while the shop is locked: a mark on a button
  // that cannot be pressed only confuses. It shows as the shop opens.
  void ShowExclamationShop();
  void HideExclamationShop();
  void ShowUpdateTip() { SetShown(ImageExclamationOptions, true); }
  void HideUpdateTip() { SetShown(ImageExclamationOptions, false); }
  void ShowUpgradeBoosts();
  void CheckShowBoostUpgrade() override;
  void CheckShowBreadMakerTip();
  // The tap boosts' buttons: shown while their counter runs, with its seconds.
  void ShowTapBoosts();
  void OnAddGolds();
  void OnAddDiamonds();

  // IHud: a mark by name.
  void SetBadge(Badge badge, bool on) override;

 private:
  static void SetShown(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
  }
  std::uint64_t petCountToken_ = 0;
  std::uint64_t perksToken_ = 0;
  std::uint64_t mergedToken_ = 0, fuseToken_ = 0;
  bool shopMarkWanted_ = false;
};

}  // namespace ui
