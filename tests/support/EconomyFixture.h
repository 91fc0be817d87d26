#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "economy/GameInfo.h"
#include "economy/lifecycle/GameSystem.h"
#include "platform/Animator.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"
#include "rewards/PopupBackEarn.h"
#include "state/ConfigTableSet.h"
#include "state/OrvEncryption.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PageClick.h"
#include "ui/PopupManager.h"
#include "ui/PopupOption.h"
#include "ui/PopupTutorial.h"
#include "ui/WalletView.h"
#include "ui/kit/PopupLoading.h"

namespace economytest {

// Thresholds 10 (level 1 to 2), 20 (2 to 3) and 30 (3 to 4); level 4 is the last.
inline const char* kLevelTable =
    R"({"LevelData": [{"Level": 1, "Exp": 0}, {"Level": 2, "Exp": 10}, {"Level": 3, "Exp": 20},)"
    R"( {"Level": 4, "Exp": 30}]})";

// The offline-earnings upgrade: level 1 adds half the payout again.
inline const char* kOfflineAddTable =
    R"({"CostInfos": [{"PetLevel": 0, "CostCount": 0, "VarValue": 0.0},)"
    R"( {"PetLevel": 3, "CostCount": 2, "VarValue": 0.5}]})";

inline const platform::DateTime kNow(2026, 3, 14, 12, 0, 0);

// The game scene as the game assembles it, on the game's own tables with the level and
// offline-earnings tables above in their place, and without the lifecycle: Boot() adds that,
// after the test has written the saved state it wants the start to find.
class EconomyFixture : public ::testing::Test {
 protected:
  EconomyFixture() {
    platform::Services::Clock().SetFixed(kNow);
    auto resources = std::make_shared<platform::MemoryResources>();
    const std::filesystem::path config = std::filesystem::path(TINDLERS_BINARY_DIR) / "Config";
    for (const char* name : state::ConfigTableSet::Names) {
      std::ifstream in(config / name, std::ios::binary);
      EXPECT_TRUE(in) << "the build's data table " << name << " is missing (build config_resources)";
      resources->Put(std::string("Config/") + name,
                     std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    auto put = [&](const char* name, std::string t) {
      resources->Put(name, state::OrvEncryption::SimpleEncryptBytes(std::vector<std::uint8_t>(t.begin(), t.end())));
    };
    put("Config/LevelData", kLevelTable);
    put("Config/OfflineAdd", kOfflineAddTable);
    platform::Services::Install<platform::IResources>(resources);
    game_ = app::GameScene::CreateWithoutLifecycle();
    scene = &game_->scene();
    // Every frame is a power-of-two fraction of a second, so both clocks stay exact.
    run = std::make_unique<platform::HeadlessRunner>(*scene, 64);
    popups = game_->Popups();
    page = ui::PageClick::InstanceIfExists();
    info = game_->Wallet();
    view = scene->FindObjectOfType<ui::WalletView>();
  }

  // Creates the lifecycle (its creation runs now) and runs the first frame (its start).
  economy::GameSystem* Boot(bool startToo = true) {
    game = game_->AddLifecycle();
    light = game->AnimatorLigth;
    if (startToo) run->Frames(1);
    return game;
  }

  // The saved game of a player past the tutorial who left `secondsAgo` ago.
  static void SavedAway(int secondsAgo) {
    state::PlayerPrefsManager::SetIsFinishTutorial(true);
    auto when = kNow - platform::TimeSpan::FromSeconds(secondsAgo);
    state::PlayerPrefsManager::SetLeaveTime(when);
    state::PlayerPrefsManager::SetCloseTime(when);
  }

  bool ShopMarkShown() const { return page->ImageExclamationShop->activeSelf(); }

  std::unique_ptr<app::GameScene> game_;
  platform::Scene* scene = nullptr;
  std::unique_ptr<platform::HeadlessRunner> run;
  ui::PopupManager* popups = nullptr;
  ui::PageClick* page = nullptr;
  economy::GameInfo* info = nullptr;
  ui::WalletView* view = nullptr;
  economy::GameSystem* game = nullptr;
  platform::Animator* light = nullptr;
};

}  // namespace economytest
