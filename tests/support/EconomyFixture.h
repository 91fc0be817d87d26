#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/PopupAssembly.h"
#include "app/UiBuilder.h"
#include "board/CatObjectGroup.h"
#include "economy/GameInfo.h"
#include "economy/lifecycle/GameSystem.h"
#include "platform/Animator.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessRunner.h"
#include "rewards/PopupBackEarn.h"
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

// A headless game scene with the wallet and its texts, the popups the lifecycle opens, the HUD
// marks it switches and a bare board. GameSystem is added by Boot(), after the test has
// written the saved state it wants the start to find.
class EconomyFixture : public ::testing::Test {
 protected:
  EconomyFixture() {
    platform::Services::Clock().SetFixed(kNow);
    auto resources = std::make_shared<platform::MemoryResources>();
    auto put = [&](const char* name, std::string t) {
      resources->Put(name, state::OrvEncryption::SimpleEncryptBytes(std::vector<std::uint8_t>(t.begin(), t.end())));
    };
    put("Config/LevelData", kLevelTable);
    put("Config/OfflineAdd", kOfflineAddTable);
    put("Config/LocalizationData", R"({"LocaliztionData": [{"ID": 1400114, "EN": "MAX"}]})");
    platform::Services::Install<platform::IResources>(resources);
    scene = std::make_unique<platform::Scene>(1);
    // Every frame is a power-of-two fraction of a second, so both clocks stay exact.
    run = std::make_unique<platform::HeadlessRunner>(*scene, 64);

    auto& s = *scene;
    ui = std::make_unique<app::UiBuilder>(s);
    popupCanvas = ui->Canvas("Popups", 10);
    popups = s.CreateObject("PopupManager")->AddComponent<ui::PopupManager>();
    popups->PopupOptionScript = MakePopup<ui::PopupOption>("PopupOption");
    popups->PopupBackEarnScript = MakePopup<rewards::PopupBackEarn>("PopupBackEarn");
    popups->PopupLoadingScript = MakePopup<ui::PopupLoading>("PopupLoading");
    popups->PopupTutorialScript = MakePopup<ui::PopupTutorial>("PopupTutorial");

    page = s.CreateObject("PageClick")->AddComponent<ui::PageClick>();
    page->ImageExclamationShop = s.CreateObject("ImageExclamationShop");
    page->ImageExclamationShop->SetActive(false);

    s.CreateObject("CatObjectGroup")->AddComponent<board::CatObjectGroup>();

    info = s.CreateObject("GameInfo")->AddComponent<economy::GameInfo>();
    auto* hud = s.CreateObject("HUD");
    view = hud->AddComponent<ui::WalletView>();
    auto text = [&](const char* name) { return s.CreateObject(name, hud)->AddComponent<platform::Text>(); };
    view->TextMoney = text("TextMoney");
    view->TextDiamond = text("TextDiamond");
    view->TextLevel = text("TextLevel");
    view->TextExpLeft = text("TextExpLeft");
    view->TextExpMid = text("TextExpMid");
    view->TextExpRight = text("TextExpRight");
    view->TextMoneyEarn = text("TextMoneyEarn");
    view->SliderExp = s.CreateObject("SliderExp", hud)->AddComponent<platform::Slider>();
    for (int i = 0; i < 4; ++i) view->TextMoneyEarnColor[static_cast<std::size_t>(i)] = {0.1f * i, 0, 0, 1};
  }

  // A popup framed as the game frames every popup.
  template <typename T>
  T* MakePopup(const std::string& name) {
    return app::MakePopup<T>(*ui, popupCanvas, name, 0);
  }

  // Creates the lifecycle (its creation runs now) and runs the first frame (its start).
  economy::GameSystem* Boot(bool startToo = true) {
    game = scene->CreateObject("GameSystem")->AddComponent<economy::GameSystem>();
    game->PopupBackEarnScript = popups->PopupBackEarnScript;
    light = scene->CreateObject("Light")->AddComponent<platform::Animator>();
    game->AnimatorLigth = light;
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

  std::unique_ptr<platform::Scene> scene;
  std::unique_ptr<app::UiBuilder> ui;
  platform::GameObject* popupCanvas = nullptr;
  std::unique_ptr<platform::HeadlessRunner> run;
  ui::PopupManager* popups = nullptr;
  ui::PageClick* page = nullptr;
  economy::GameInfo* info = nullptr;
  ui::WalletView* view = nullptr;
  economy::GameSystem* game = nullptr;
  platform::Animator* light = nullptr;
};

}  // namespace economytest
