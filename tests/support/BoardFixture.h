#pragma once
#include <functional>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/BoardAssembly.h"
#include "app/PopupAssembly.h"
#include "app/UiBuilder.h"
#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "board/SpawnBox.h"
#include "economy/GameInfo.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"
#include "state/OrvEncryption.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupNewCat.h"
#include "ui/kit/PopupTips.h"
#include "rewards/PopupSlotBox.h"

namespace boardtest {

using platform::Vector2;
using platform::Vector3;
using state::PlayerPrefsManager;
using state::StandStateStruct;

inline StandStateStruct Empty() { return {0, 0, 0}; }
inline StandStateStruct Pet(int level) { return {2, 0, level}; }
inline StandStateStruct BoxOf(int type, int level) { return {1, type, level}; }

// Pet level n earns 2.5 × n per cycle (level 4: 10).
inline double TableEarn(int level) { return 2.5 * level; }

// A small place table with every id the board asks for. The six starting stands stand in a row
// 3.58 apart on the ground; Level_3 (column 2) stands on Level_2, a type-3 place on the ground;
// Level_5 has camera size 8.
inline std::string PlaceTable() {
  nlohmann::json rows = nlohmann::json::array();
  auto row = [&](const std::string& id, int type, int x, int y, const std::string& under, float width, float cam,
                 float moveX, float moveY, bool woolGreen = false) {
    rows.push_back({{"ID", id}, {"Type", type}, {"SetX", x}, {"SetY", y}, {"UnderID", under},
                    {"BoardWidth", width}, {"CameraSize", cam}, {"MovePosX", moveX}, {"MovePosY", moveY},
                    {"ActiveBallBlue", true}, {"ActiveBallYellow", true}, {"ActiveBell", true},
                    {"ActiveStairL", true}, {"ActiveStairR", true}, {"ActiveWoolGreen", woolGreen},
                    {"ActiveWoolPurple", false}});
  };
  for (int i = 1; i <= 6; ++i) row("Default_" + std::to_string(i), 0, i - 1, 0, "None", 25, 10, 0, 0, i == 2);
  for (int n = 2; n <= 50; ++n) {
    int type = n == 2 ? 3 : n % 9;
    // Seven to a row from row 1; the last levels share row 6 with the ones before them.
    int x = (n + 6) % 7;
    int y = std::min(6, 1 + (n - 2) / 7);
    std::string under = n == 3 ? "Level_2" : "None";
    float cam = n == 5 ? 8.0f : 9.0f + static_cast<float>(n) / 10;
    row("Level_" + std::to_string(n), type, x, y, under, 25.0f + static_cast<float>(n) / 10, cam,
        static_cast<float>(n) / 10, -static_cast<float>(n) / 20, n == 40);
  }
  return nlohmann::json{{"PlaceData", rows}}.dump();
}

inline std::string PetTable() {
  nlohmann::json rows = nlohmann::json::array();
  for (int n = 1; n <= 50; ++n)
    rows.push_back({{"ID", n}, {"Name", 1000 + n}, {"Earn", TableEarn(n)}, {"Cost", 100.0 * n}});
  return nlohmann::json{{"PetData", rows}}.dump();
}

inline void PutEnciphered(platform::MemoryResources& res, const std::string& name, const std::string& text) {
  res.Put("Config/" + name, state::OrvEncryption::SimpleEncryptBytes(std::vector<std::uint8_t>(text.begin(), text.end())));
}

inline void InstallTables(const std::string& places = PlaceTable()) {
  auto res = std::make_shared<platform::MemoryResources>();
  PutEnciphered(*res, "PlaceData", places);
  PutEnciphered(*res, "PetData", PetTable());
  platform::Services::Install<platform::IResources>(res);
}

inline const platform::DateTime kNow(2026, 3, 14, 9, 0, 0);

// A headless game scene with the board, the spawner on a HUD canvas and a wallet. Popups are
// added only by the tests that need them.
class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Services::Clock().SetFixed(kNow);
    InstallTables();
  }

  // Saved state first, then Build(): the board restores on its first frame.
  void FinishTutorial() { platform::Services::Store().SetInt("IsFinishTutorial", 1); }
  void SaveStands(const std::vector<StandStateStruct>& list) { PlayerPrefsManager::SetStandState(list); }

  void Build(float fps = 60) { Build(nullptr, fps); }
  // With `setUp` given the board before it starts.
  void Build(const std::function<void(board::CatObjectGroup*)>& setUp, float fps = 60) {
    scene = std::make_unique<platform::Scene>(1);
    ui = std::make_unique<app::UiBuilder>(*scene);
    hud = ui->Canvas("HUD", 0);
    wallet = scene->CreateObject("GameInfo")->AddComponent<economy::GameInfo>();
    group = app::BuildBoard(*scene, *ui, hud);
    if (setUp) setUp(group);
    spawner = board::SpawnBox::Instance();
    run = std::make_unique<platform::HeadlessRunner>(*scene, fps);
    run->Frames(1);
  }

  // A popup framed as the game frames every popup.
  template <typename T>
  T* MakePopup(const char* name) {
    return app::MakePopup<T>(*ui, popupCanvas, name, 0);
  }

  // A popup manager with the popups the board opens, plus a plain notice that stands for
  // "some page is open".
  void AddPopups() {
    popupCanvas = ui->Canvas("Popups", 10);
    popups = scene->CreateObject("PopupManager")->AddComponent<ui::PopupManager>();
    popups->PopupNewCatScript = MakePopup<ui::PopupNewCat>("PopupNewCat");
    popups->PopupNoMoreMoveScript = MakePopup<ui::PopupTips>("PopupNoMoreMove");
    popups->PopupNewLandScript = MakePopup<ui::PopupTips>("PopupNewLand");
    popups->PopupSlotBoxScript = MakePopup<rewards::PopupSlotBox>("PopupSlotBox");
    popups->Popup2XMoneyActiveScript = MakePopup<ui::PopupTips>("Popup2XMoneyActive");
    popups->FillPopupList();
    popups->CloseAllPage();
  }

  board::CatStand* Stand(int i) const { return group->CatStandList.at(static_cast<std::size_t>(i)); }
  board::Cat* CatAt(int i) const { return board::CatObjectGroup::CatOn(Stand(i)); }
  board::Box* BoxAt(int i) const { return board::CatObjectGroup::BoxOn(Stand(i)); }

  Vector2 ScreenOf(const Vector3& world) const { return scene->mainCamera().WorldToScreenPoint(world).XY(); }
  Vector2 ScreenOf(platform::GameObject* o) const { return ScreenOf(o->transform().position()); }

  // Press a pet, drag it to a world point and let go there.
  void DragCat(board::Cat* cat, Vector3 to) {
    scene->PointerDown(&cat->gameObject(), ScreenOf(&cat->gameObject()));
    scene->PointerDrag(ScreenOf(to));
    scene->PointerUp(ScreenOf(to), nullptr);
  }
  void DragCatTo(board::Cat* cat, int stand) { DragCat(cat, Stand(stand)->CatSit->transform().position()); }

  std::vector<StandStateStruct> Saved() const { return PlayerPrefsManager::StandState(); }
  // What the board holds right now, in the saved form.
  std::vector<StandStateStruct> Contents() const {
    std::vector<StandStateStruct> out;
    for (std::size_t i = 0; i < group->CatStandList.size(); ++i) {
      if (auto* c = CatAt(static_cast<int>(i)))
        out.emplace_back(2, 0, c->Level());
      else if (auto* b = BoxAt(static_cast<int>(i)))
        out.emplace_back(1, static_cast<int>(b->BoxType()), b->SpawnLevel);
      else
        out.push_back(Empty());
    }
    return out;
  }
  int BoxCount() const {
    int n = 0;
    for (auto& s : Contents()) n += s.State == 1;
    return n;
  }

  std::unique_ptr<platform::Scene> scene;
  std::unique_ptr<app::UiBuilder> ui;
  platform::GameObject* hud = nullptr;
  platform::GameObject* popupCanvas = nullptr;
  economy::GameInfo* wallet = nullptr;
  board::CatObjectGroup* group = nullptr;
  board::SpawnBox* spawner = nullptr;
  ui::PopupManager* popups = nullptr;
  std::unique_ptr<platform::HeadlessRunner> run;
};

}  // namespace boardtest
