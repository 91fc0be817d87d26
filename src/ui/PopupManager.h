#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/EBoxType.h"
#include "foundation/SingletonMono.h"
#include "platform/GameObject.h"
#include "ui/kit/Screens.h"

namespace board {
class Box;
}
namespace shop {
class PopupShop;
class PopupShopTips;
}
namespace achievements {
class PopupAchievement;
}
namespace boosts {
class PopupUpgradeBox;
class PopupUpgradeBoosts;
class PopupBoosts;
}
namespace rewards {
class PopupBackEarn;
class PopupBackEarnDoubleTips;
class PopupSlotBox;
class PopupRandomRewards;
class PopupDailyRewards;
class PopupBreadMaker;
}
namespace monetization {
class Popup_DiamondShop;
class Popup_VIPShop;
}
namespace services {
class PopupCloudSync;
class PopupLeaderboard;
}

namespace ui {

class Popup;
class PopupOption;
class PopupPhotoBook;
class PopupSharePhoto;
class PopupNewCat;
class PopupLoading;
class PopupTips;
class PopupTutorial;
class PopupRewardPetTips;
class PopupRateUs;
class PopupCommonTips;
class PopupDialog;
class PopupStatistics;

// The single owner of every popup. Other code opens popups only through these operations and
// asks HasOtherPageShow() before the board reacts to a touch; the rules below the screens reach
// them through IPopups, which this installs.
class PopupManager : public foundation::SingletonMono<PopupManager>, public IPopups {
 public:
  PopupOption* PopupOptionScript = nullptr;
  PopupPhotoBook* PopupPhotoBookScript = nullptr;
  PopupSharePhoto* PopupSharePhotoScript = nullptr;
  shop::PopupShop* PopupShopScript = nullptr;
  shop::PopupShopTips* PopupShopTipsScript = nullptr;
  achievements::PopupAchievement* PopupAchievementScript = nullptr;
  boosts::PopupUpgradeBox* PopupUpgradeBoxScript = nullptr;
  PopupNewCat* PopupNewCatScript = nullptr;
  rewards::PopupBackEarn* PopupBackEarnScript = nullptr;
  rewards::PopupBackEarnDoubleTips* PopupBackEarnDoubleTipsScript = nullptr;
  rewards::PopupSlotBox* PopupSlotBoxScript = nullptr;
  PopupLoading* PopupLoadingScript = nullptr;
  PopupTips* Popup2XMoneyActiveScript = nullptr;
  PopupTips* PopupNotEnoughLandScript = nullptr;
  PopupTips* PopupNewLandScript = nullptr;
  PopupTips* PopupNoMoreMoveScript = nullptr;
  PopupTutorial* PopupTutorialScript = nullptr;
  monetization::Popup_DiamondShop* PopupDiamondShopScript = nullptr;
  services::PopupCloudSync* PopupCloudSync = nullptr;
  ::ui::PopupRewardPetTips* PopupRewardPetTips = nullptr;
  boosts::PopupUpgradeBoosts* PopupUpgradeBoosts = nullptr;
  ::ui::PopupRateUs* PopupRateUs = nullptr;
  rewards::PopupRandomRewards* PopupRandomRewards = nullptr;
  ::ui::PopupCommonTips* PopupCommonTips = nullptr;
  monetization::Popup_VIPShop* Popup_VIPShop = nullptr;
  rewards::PopupDailyRewards* PopupDailyRewards = nullptr;
  rewards::PopupBreadMaker* PopupBreadMaker = nullptr;
  boosts::PopupBoosts* PopupBoosts = nullptr;
  // The local leaderboards, drawn by the game (the service has no screen of its own here).
  services::PopupLeaderboard* PopupLeaderboard = nullptr;
  // The alert dialogs, drawn over every other popup.
  ::ui::PopupDialog* PopupDialog = nullptr;
  // The player's statistics, opened from the options.
  ::ui::PopupStatistics* PopupStatistics = nullptr;
  platform::GameObject* InGameDebugPanel = nullptr;
  platform::GameObject* DebugPanelButton = nullptr;

  // A copy of the pointers above, which may contain null. Adding a popup to this class also means
  // adding it in FillPopupList, or it will not block the board or be closed with the rest.
  std::vector<Popup*> PopupList;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowPopupShop();
  void ShowPopupShopTips();
  void ShowPopupDiamondShop();
  void ShowPopupVIPShop() {}
  void ShowPopupOption();
  void ShowPopupAchievement();
  void ShowPopupUpgradeBox();
  void ShowPopupUpgradeBoosts();
  void ShowBoosts() { ShowPopupUpgradeBoosts(); }
  void ShowPopupBoosts();
  void ShowPopupPhotoBook();
  void ShowPopupSharePhoto(int id);
  void ShowPopupBackEarn(double earn, const std::string& category);
  void ShowPopupBackEarnDoubleTips(double baseEarn, int multiply);
  void ShowPopupBreadMaker();
  void ShowPopupDailyRewards();
  void ShowPopupRandomRewards();
  void ShowPopupSlotBox(board::EBoxType boxType, platform::GameObject* targetCatSit,
                        platform::GameObject* targetBoxSit, board::Box* readyBox);
  void ShowPopupCloudSync();
  void ShowPopupLeaderboard();
  void ShowPopupStatistics();
  void ShowPopupTutorial(int step);
  void ClosePopupTutorialStep4();
  void ShowPopupNewCat(int id);
  // The notice of a new stand, with its picture (a stand type of the place data; -1: as it was).
  void ShowPopupNewLand(int standType = -1);
  void ShowPopupNoMoreMove();
  void ShowPopupNotEnoughLand();
  void ShowPopup2XMoneyActive();
  void ShowPopupTips(const std::string& icon, const std::string& title, const std::string& detail,
                     std::function<void()> afterClose);
  void ShowPopupRewardPetTips(int petLv);
  void ShowPopupRateUs();
  void ShowPopupLoading(const std::string& actionDesc);
  void ClosePopupLoading();
  void ShowPopupQuitGame() {}
  void ShowInGameDebugPanel();

  void CloseAllPage() override;
  bool HasOtherPageShow() const override { return HasOtherPageShow(nullptr); }
  bool HasOtherPageShow(const Popup* popup) const;

  // IPopups: the operations above, by name.
  void Show(PopupName popup) override;
  void Close(PopupName popup) override;
  void ShowTips(const std::string& icon, const std::string& title, const std::string& detail,
                std::function<void()> afterClose) override {
    ShowPopupTips(icon, title, detail, std::move(afterClose));
  }
  void ShowLoading(const std::string& actionDesc) override { ShowPopupLoading(actionDesc); }
  void CloseLoading() override { ClosePopupLoading(); }
  void ShowNewLand(int standType) override { ShowPopupNewLand(standType); }
  void ShowRewardPetTips(int petLevel) override { ShowPopupRewardPetTips(petLevel); }
  void ApplySettings() override;

  // The popups that count as open pages, in the order the scene registers them.
  void FillPopupList();

 private:
  std::uint64_t petLevelUpToken_ = 0, petFuseToken_ = 0;
};

}  // namespace ui
