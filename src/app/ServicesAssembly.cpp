#include "app/ServicesAssembly.h"

#include "app/HudLayout.h"
#include "monetization/VersionUpdate.h"
#include "platform/Services.h"
#include "services/GameNotify.h"
#include "services/PopupCloudSync.h"
#include "services/PopupLeaderboard.h"
#include "services/SaveBackupTimer.h"
#include "services/SocialController.h"
#include "ui/PopupManager.h"
#include "ui/PopupOption.h"

namespace app {
namespace {

using platform::Vector2;

constexpr platform::Color kInk{0.42f, 0.25f, 0.12f, 1};
constexpr Vector2 kRowSize{820, 330};
constexpr Vector2 kCloudRowPos{0, 230};
constexpr Vector2 kLocalRowPos{0, -140};
constexpr Vector2 kCloudButtonSize{360, 120};
constexpr float kCloudButtonsY = -440;
constexpr float kBoardFirstY = 400;
constexpr float kBoardStep = 80;
constexpr Vector2 kOptionButtonSize{380, 110};
constexpr float kOptionButtonsY = -300;
constexpr float kVersionY = -440;

platform::Text* Label(UiBuilder& ui, platform::GameObject* parent, const char* name, const std::string& text, Vector2 pos,
                      Vector2 size, int fontSize, platform::TextAlign align = platform::TextAlign::Center) {
  auto* t = ui.Text(parent, name, text, pos, size, fontSize);
  t->color = kInk;
  t->alignment = align;
  return t;
}

platform::GameObject* TextButton(UiBuilder& ui, platform::GameObject* parent, const char* name, const char* sprite,
                                 const std::string& caption, Vector2 pos, Vector2 size) {
  auto* b = ui.Button(parent, name, sprite, pos, size);
  auto* t = ui.Text(&b->gameObject(), "Text", caption, {0, 0}, size, 44);
  t->bold = true;
  return &b->gameObject();
}

services::ListItem_CloudData* CloudRow(UiBuilder& ui, platform::GameObject* parent, const char* name,
                                       const std::string& caption, Vector2 pos) {
  auto* row = ui.Image(parent, name, "panel_row", pos, kRowSize);
  row->raycastTarget = false;
  auto* go = &row->gameObject();
  auto* item = go->AddComponent<services::ListItem_CloudData>();
  Label(ui, go, "TextCaption", caption, {0, 120}, {760, 60}, 44)->bold = true;
  item->PetIcon = ui.Image(go, "PetIcon", "1", {-300, -20}, {170, 170});
  item->PetIcon->raycastTarget = false;
  item->TimeText = Label(ui, go, "TimeText", "", {70, 60}, {560, 50}, 34, platform::TextAlign::Left);
  item->LevelText = Label(ui, go, "LevelText", "", {70, 0}, {260, 50}, 38, platform::TextAlign::Left);
  item->PetLevelText = Label(ui, go, "PetLevelText", "", {300, 0}, {200, 50}, 38, platform::TextAlign::Left);
  ui.Image(go, "ImageCoin", "coin", {-170, -75}, {54, 54})->raycastTarget = false;
  item->GoldText = Label(ui, go, "GoldText", "", {20, -75}, {300, 54}, 40, platform::TextAlign::Left);
  ui.Image(go, "ImageDiamond", "diamond", {160, -75}, {54, 54})->raycastTarget = false;
  item->DiamondText = Label(ui, go, "DiamondText", "", {310, -75}, {220, 54}, 40, platform::TextAlign::Left);
  item->LoadSaveButton = go;
  return item;
}

void BuildCloudSync(UiBuilder& ui, services::PopupCloudSync* p) {
  auto* main = p->MainGroup;
  p->CloudData = CloudRow(ui, main, "CloudData", "In the cloud", kCloudRowPos);
  p->LocalData = CloudRow(ui, main, "LocalData", "On this computer", kLocalRowPos);
  p->UploadButton = TextButton(ui, main, "UploadButton", "btn_green", "Upload", {-200, kCloudButtonsY}, kCloudButtonSize);
  p->DownloadButton =
      TextButton(ui, main, "DownloadButton", "btn_blue", "Download", {200, kCloudButtonsY}, kCloudButtonSize);
}

void BuildLeaderboard(UiBuilder& ui, services::PopupLeaderboard* p) {
  auto* main = p->MainGroup;
  p->PlayerText = Label(ui, main, "TextPlayer", "", {0, kBoardFirstY + 70}, {760, 50}, 36);
  const auto& ids = services::SocialController::ReportedLeaderboards();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const float y = kBoardFirstY - kBoardStep * static_cast<float>(i);
    auto* row = ui.Rect(main, "Row" + std::to_string(i), {0, y}, {820, 70});
    auto* go = &row->gameObject();
    services::PopupLeaderboard::Row r;
    r.leaderboardId = ids[i];
    r.Name = Label(ui, go, "TextName", "", {-200, 0}, {400, 60}, 36, platform::TextAlign::Left);
    r.Score = Label(ui, go, "TextScore", "", {120, 0}, {240, 60}, 38, platform::TextAlign::Right);
    r.Score->bold = true;
    r.Date = Label(ui, go, "TextDate", "", {330, 0}, {200, 60}, 30, platform::TextAlign::Right);
    p->Rows.push_back(r);
  }
}

void BuildOptionsRow(UiBuilder& ui, ui::PopupManager& pm) {
  auto* options = pm.PopupOptionScript;
  if (!options || !options->MainGroup) return;
  auto* main = options->MainGroup;
  auto* social = main->AddComponent<services::SocialUIShow>();
  auto* boards = TextButton(ui, main, "ButtonLeaderboards", "btn_blue", "Leaderboards", {-200, kOptionButtonsY},
                            kOptionButtonSize);
  ui::Popup::AddClickEvent(boards, [social](platform::GameObject*) { social->OnShowLeaderboard(); });
  auto* cloud = TextButton(ui, main, "ButtonCloudSave", "btn_blue", "Cloud save", {200, kOptionButtonsY},
                           kOptionButtonSize);
  ui::Popup::AddClickEvent(cloud, [&pm](platform::GameObject*) { pm.ShowPopupCloudSync(); });
  auto* version = main->AddComponent<monetization::VersionUpdate>();
  version->VersionText = Label(ui, main, "TextVersion", "", {-140, kVersionY}, {520, 60}, 34);
  version->UpdateButton = TextButton(ui, main, "ButtonUpdate", "btn_green", "Update", {270, kVersionY}, {240, 100});
}

}  // namespace

void BuildServices(UiBuilder& ui, ui::PopupManager& pm) {
  auto& scene = ui.scene();
  scene.CreateObject("GameNotify")->AddComponent<services::GameNotify>();
  scene.CreateObject("SaveBackupTimer")->AddComponent<services::SaveBackupTimer>();
  if (pm.PopupCloudSync) BuildCloudSync(ui, pm.PopupCloudSync);
  if (pm.PopupLeaderboard) BuildLeaderboard(ui, pm.PopupLeaderboard);
  BuildOptionsRow(ui, pm);
  scene.CreateObject("LeaderboardScreens")->AddComponent<services::LeaderboardScreens>();
}

}  // namespace app
