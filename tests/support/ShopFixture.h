#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PopupAssembly.h"
#include "app/ShopAssembly.h"
#include "app/TextIds.h"
#include "app/UiBuilder.h"
#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "economy/GameInfo.h"
#include "economy/lifecycle/GameSystem.h"
#include "monetization/Popup_DiamondShop.h"
#include "platform/Scene.h"
#include "shop/Button_CostDiamonds.h"
#include "shop/PopupShop.h"
#include "shop/ShopElement.h"
#include "support/ConfigFixture.h"
#include "state/PetManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PopupManager.h"
#include "ui/kit/PopupTips.h"

namespace shoptest {

using state::PlayerPrefsManager;

// What stands on a stand: a box and the level it opens into, or a pet and its level.
struct Content {
  bool box = false;
  bool pet = false;
  board::EBoxType type = board::EBoxType::Normal;
  int level = 0;
};

// A scene with the shop as the game lays it out, a board of a few empty stands, a wallet, the
// lifecycle, and the two popups the shop opens. Saved values are set before Start().
class ShopFixture : public ::testing::Test {
 protected:
  static constexpr int kStands = 3;

  void SetUp() override {
    configtest::InstallFixtureTables();
    PlayerPrefsManager::SetIsFinishTutorial(true);
    PlayerPrefsManager::SetLevel(5);
    // Just back: the board drops no boxes for time away.
    PlayerPrefsManager::SetLeaveTime(platform::Services::Clock().UtcNow());
  }

  // Builds the scene of build index `stage` and runs its first frame.
  void Start(int stage = 1) {
    scene = std::make_unique<platform::Scene>(stage);
    app::UiBuilder ui(*scene);
    auto* canvas = ui.Canvas("Popups", 10);
    pm = scene->CreateObject("PopupManager")->AddComponent<ui::PopupManager>();
    shop = app::MakePopup<shop::PopupShop>(ui, canvas, "PopupShop", app::Texts::Shop);
    pm->PopupShopScript = shop;
    app::BuildShop(ui, shop);
    pm->PopupNotEnoughLandScript = app::MakePopup<ui::PopupTips>(ui, canvas, "PopupNotEnoughLand", 0);
    pm->PopupDiamondShopScript =
        app::MakePopup<monetization::Popup_DiamondShop>(ui, canvas, "PopupDiamondShop", app::Texts::Diamonds);

    board = scene->CreateObject("Board")->AddComponent<board::CatObjectGroup>();
    board->BoxPrefab = [](platform::Scene& s, platform::GameObject* parent) {
      auto* o = s.CreateObject("Box", parent);
      o->AddComponent<board::Box>()->CatPrefab = [](platform::Scene& s2, platform::GameObject* seat) {
        auto* pet = s2.CreateObject("Pet", seat);
        pet->AddComponent<board::Cat>();
        return pet;
      };
      return o;
    };
    for (int i = 0; i < kStands; ++i) {
      auto* o = scene->CreateObject("Stand" + std::to_string(i), &board->gameObject());
      auto* stand = o->AddComponent<board::CatStand>();
      stand->CatSit = scene->CreateObject("CatSit", o);
      stand->BoxSit = scene->CreateObject("BoxSit", o);
      board->CatStandList.push_back(stand);
    }
    wallet = scene->CreateObject("GameInfo")->AddComponent<economy::GameInfo>();
    system = scene->CreateObject("GameSystem")->AddComponent<economy::GameSystem>();
    scene->Step(0);
  }

  void Frame() { scene->Step(0.016f); }
  // Ends the scene and forgets what stood on the board, for the next case of a table.
  void EndScene() {
    scene.reset();
    PlayerPrefsManager::SetStandState({});
  }

  shop::ShopElement* Row(int i) const { return shop->ShopElementList.at(static_cast<std::size_t>(i)); }
  platform::GameObject* Find(const std::string& path) const { return scene->Find(path); }
  static std::string RowPath(int i, const std::string& control) {
    return "Popups/PopupShop/Main/Scroll/Content/Row_" + std::to_string(i) + "/" + control;
  }
  static constexpr const char* kGift = "Popups/PopupShop/Main/Scroll/Content/Gift/ButtonGift";
  static constexpr const char* kSpeedUp = "Popups/PopupShop/Main/Scroll/Content/Gift/ButtonSpeedUp";
  static constexpr const char* kClose = "Popups/PopupShop/Main/ButtonClose";

  // A tap on a control that is on screen.
  void Click(const std::string& path) {
    auto* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->activeInHierarchy()) << path;
    scene->Click(o);
  }

  void SetMoney(double gold) { wallet->SetMoney(gold); }
  void SetDiamonds(int n) {
    wallet->SetDiamond(n);
    PlayerPrefsManager::SetDiamond(n);
  }
  // A pet on every stand.
  void FillBoard() {
    for (auto* s : board->CatStandList) scene->CreateObject("Pet", s->CatSit)->AddComponent<board::Cat>();
  }
  bool BoardEmpty() const {
    for (int i = 0; i < kStands; ++i)
      if (On(i).box || On(i).pet) return false;
    return true;
  }

  Content On(int stand) const {
    Content c;
    auto* s = board->CatStandList.at(static_cast<std::size_t>(stand));
    for (auto* o : s->BoxSit->children())
      if (auto* b = o->GetComponent<board::Box>()) {
        c.box = true;
        c.type = b->BoxType();
        c.level = b->SpawnLevel;
      }
    for (auto* o : s->CatSit->children())
      if (auto* cat = o->GetComponent<board::Cat>()) {
        c.pet = true;
        c.level = cat->Level();
      }
    return c;
  }

  static double Base(int level) { return state::PetManager::Instance().Cost(level, 1); }

  std::unique_ptr<platform::Scene> scene;
  ui::PopupManager* pm = nullptr;
  shop::PopupShop* shop = nullptr;
  board::CatObjectGroup* board = nullptr;
  economy::GameInfo* wallet = nullptr;
  economy::GameSystem* system = nullptr;
};

}  // namespace shoptest
