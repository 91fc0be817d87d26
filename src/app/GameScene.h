#pragma once
#include <memory>

#include "app/UiBuilder.h"
#include "platform/Scene.h"

namespace board {
class CatObjectGroup;
}
namespace economy {
class GameInfo;
class GameSystem;
}
namespace ui {
class PopupManager;
class PageClick;
class PopupTutorial;
}

namespace app {

// The game scene, assembled in the order the game needs: services and managers, the HUD and
// the popups, then the board, and last the game controller, so the board has started (and
// restored its pets) before offline earnings are paid.
class GameScene {
 public:
  static constexpr int BuildIndex = 1;
  static std::unique_ptr<GameScene> Create();
  // Everything but the game's lifecycle, which AddLifecycle adds: Create() is the two in a row.
  // A test writes the save the lifecycle's start reads in between.
  static std::unique_ptr<GameScene> CreateWithoutLifecycle();
  economy::GameSystem* AddLifecycle();

  platform::Scene& scene() { return *scene_; }
  board::CatObjectGroup* Board() const { return board_; }
  economy::GameInfo* Wallet() const { return wallet_; }
  economy::GameSystem* System() const { return system_; }
  ui::PopupManager* Popups() const { return popups_; }

 private:
  GameScene();
  void BuildManagers();
  void BuildHud();
  void BuildPopups();
  void BuildNotices(ui::PopupManager& pm);
  ui::PopupTutorial* BuildTutorial();
  void WireTutorialHud();

  std::unique_ptr<platform::Scene> scene_;
  UiBuilder ui_;
  platform::GameObject* hud_ = nullptr;
  platform::GameObject* popupCanvas_ = nullptr;
  board::CatObjectGroup* board_ = nullptr;
  economy::GameInfo* wallet_ = nullptr;
  economy::GameSystem* system_ = nullptr;
  ui::PopupManager* popups_ = nullptr;
};

}  // namespace app
