#pragma once
#include <functional>
#include <string>

namespace platform {
class Scene;
}

namespace ui {

// The popups a rule may open by name. Each opens as the popup manager's operation of the same
// name does (Tutorial: from its first step).
enum class PopupName {
  Shop,
  DiamondShop,
  VIPShop,
  Achievement,
  UpgradeBoosts,
  Boosts,
  BreadMaker,
  DailyRewards,
  RandomRewards,
  Leaderboard,
  NoMoreMove,
  NotEnoughLand,
  QuitGame,
  Tutorial,
};

// What the game's rules may ask of the popups above them. The popup manager implements it and
// installs itself; nothing below the screens names the manager.
class IPopups {
 public:
  virtual ~IPopups() = default;
  virtual void Show(PopupName popup) = 0;
  // Closes a popup opened by name (only the tutorial is closed from below).
  virtual void Close(PopupName popup) = 0;
  virtual void ShowTips(const std::string& icon, const std::string& title, const std::string& detail,
                        std::function<void()> afterClose) = 0;
  virtual void ShowLoading(const std::string& actionDesc) = 0;
  virtual void CloseLoading() = 0;
  // The notice of a new stand, with its picture (a stand type of the place data).
  virtual void ShowNewLand(int standType) = 0;
  // The pet a slot box gave, by its level.
  virtual void ShowRewardPetTips(int petLevel) = 0;
  // Whether a page covers the board: the board ignores touches then.
  virtual bool HasOtherPageShow() const = 0;
  virtual void CloseAllPage() = 0;
  // The player's display settings of the options (frame rate, text size, motion, contrast),
  // applied as the game starts.
  virtual void ApplySettings() = 0;
};

// The marks on the HUD's buttons that a rule lights or puts out.
enum class Badge {
  Achievement,  // a tier can be claimed
  Shop,         // the free gift is ready (waits while the shop is locked)
};

// What the game's rules may ask of the HUD: its marks and the two states it works out itself.
// The HUD implements it and installs itself.
class IHud {
 public:
  virtual ~IHud() = default;
  virtual void SetBadge(Badge badge, bool on) = 0;
  // The shop button locked or open (open from pet level 5 on).
  virtual void ChangeShopState(bool unlocked) = 0;
  // Looks again whether a boost upgrade can be paid for (pets were added, removed or merged).
  virtual void CheckShowBoostUpgrade() = 0;
};

// The screens installed in the running game, the way platform::Services holds the services:
// null while there are none (a test without screens, a scene being torn down), and the caller
// then does without. A fresh start of the process begins with none.
namespace Screens {
IPopups* Popups();
IHud* Hud();
void Install(IPopups* popups);
void Install(IHud* hud);
// Removes the one given, if it is still the installed one.
void Uninstall(const IPopups* popups);
void Uninstall(const IHud* hud);

// Whether a page covers the board (false without popups).
bool HasOtherPageShow();
// Whether this frame's back-key press may send the game to the background: not when it closed
// popups (whichever of the two runs first in the frame), nor while a page is open.
bool BackKeyLeavesGame(const platform::Scene& scene);
}  // namespace Screens

}  // namespace ui
