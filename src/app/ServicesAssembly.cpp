/*
 * Fills the cloud save, leaderboard, dialog and options popups with their widgets and hands the
 * pointers to each popup's script, which uses them from then on. BuildServices is the way in: it
 * gives the background components objects of their own, then runs a builder for each popup the
 * manager holds. The builders work on frames that must exist already, since they find Panel,
 * TextTitle and ButtonClose by name under MainGroup and move, resize or hide them. Widgets are
 * made through a few shared helpers, so ink colour, translation and button captions are each
 * settled in one place.
 */
#include "app/ServicesAssembly.h"

#include "app/HudLayout.h"
#include "app/ProgressAssembly.h"
#include "monetization/VersionUpdate.h"
#include "platform/Services.h"
#include "services/FolderSync.h"
#include "services/GameNotify.h"
#include "services/PopupCloudSync.h"
#include "services/PopupLeaderboard.h"
#include "services/SaveBackupTimer.h"
#include "services/ServiceTexts.h"
#include "services/SocialController.h"
#include "ui/PopupManager.h"
#include "ui/PopupOption.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/PopupDialog.h"
#include "ui/kit/TextLocalization.h"

namespace app {
namespace {

using platform::Vector2;

constexpr platform::Color kInk{0.42f, 0.25f, 0.12f, 1};

// The words on a purple row are light (and ringed dark, RingLightTexts); brown is for the cream.
void LightOnRow(platform::GameObject* row) {
  // Looks at direct children only; a text nested deeper, such as a button's caption, keeps its
  // colour.
  for (auto* child : row->children())
    if (auto* t = child->GetComponent<platform::Text>()) t->color = platform::Color::White();
}
// Positions are centres, so the two rows span y 215 to 545 and -145 to 185, leaving 30 between
// them. A change of height here has to be matched in both row positions.
constexpr Vector2 kRowSize{820, 330};
constexpr Vector2 kCloudRowPos{0, 380};
constexpr Vector2 kLocalRowPos{0, 20};
// With centres at x -200 and 200, a width of 360 leaves 40 between the two buttons.
constexpr Vector2 kCloudButtonSize{360, 120};
constexpr float kCloudButtonsY = -240;
// Under the buttons: how the sync folder stands, and the button that chooses it or stops.
constexpr Vector2 kSyncStatusPos{0, -365};
constexpr Vector2 kSyncStatusSize{820, 100};
constexpr Vector2 kFolderButtonPos{0, -495};
// Its lower edge is at -495 - 55 = -550, inside the panel, which ends at -700.
constexpr Vector2 kFolderButtonSize{560, 110};
// Taller than a plain popup, for the two rows and the sync folder's line and button.
constexpr Vector2 kCloudPanelSize{920, 1400};
constexpr Vector2 kCloudTitlePos{0, 630};
constexpr Vector2 kCloudClosePos{400, 650};
constexpr float kBoardFirstY = 360;
// Rows are 68 high, so this step leaves 8 between neighbours.
constexpr float kBoardStep = 76;
constexpr Vector2 kOptionButtonSize{380, 110};
constexpr float kOptionButtonsY = ProgressLayout::OptionServicesY;
constexpr float kVersionY = ProgressLayout::OptionVersionY;

namespace T = services::Texts;

// A text that code fills (numbers, times).
platform::Text* Label(UiBuilder& ui, platform::GameObject* parent, const char* name, Vector2 pos, Vector2 size,
                      int fontSize, platform::TextAlign align = platform::TextAlign::Center) {
  auto* t = ui.Text(parent, name, "", pos, size, fontSize);
  t->color = kInk;
  t->alignment = align;
  return t;
}

// A fixed label from the text table, refilled when the language changes.
platform::Text* Caption(platform::Text* t, std::uint32_t textId) {
  // The component keeps the id for later language changes; the text is also set at once, so the
  // caption is right without waiting for one.
  t->gameObject().AddComponent<ui::TextLocalization>()->ID = textId;
  t->text = ui::LocaliztionManager::Text(textId);
  return t;
}

// The argument after the name picks the overload: a text id gives a translated caption, a position
// gives an empty text for code to fill.
platform::Text* Label(UiBuilder& ui, platform::GameObject* parent, const char* name, std::uint32_t textId, Vector2 pos,
                      Vector2 size, int fontSize, platform::TextAlign align = platform::TextAlign::Center) {
  return Caption(Label(ui, parent, name, pos, size, fontSize, align), textId);
}

// A textId of 0 leaves the caption empty and without a TextLocalization, so a language change
// cannot overwrite words that code puts there. The caption object must stay named "Text", because
// BuildDialog looks it up by that name. A 360 by 120 button gives its caption a 320 by 86 box.
platform::GameObject* TextButton(UiBuilder& ui, platform::GameObject* parent, const char* name, const char* sprite,
                                 std::uint32_t textId, Vector2 pos, Vector2 size) {
  auto* b = ui.Button(parent, name, sprite, pos, size);
  // Inside the button's rounded ends and its rim, so a long or enlarged caption stays on it; a
  // size that leaves the longest ("Leaderboards") room to grow.
  auto* t = ui.Text(&b->gameObject(), "Text", "", {0, 4}, {size.x - 40, size.y - 34}, 34);
  t->bold = true;
  if (textId) Caption(t, textId);
  return &b->gameObject();
}

// Builds one save's row and stores its texts in the item, so the cloud and the local save are laid
// out alike and can be compared line by line.
services::ListItem_CloudData* CloudRow(UiBuilder& ui, platform::GameObject* parent, const char* name,
                                       std::uint32_t caption, Vector2 pos) {
  auto* row = ui.Image(parent, name, "panel_row", pos, kRowSize);
  row->raycastTarget = false;
  auto* go = &row->gameObject();
  auto* item = go->AddComponent<services::ListItem_CloudData>();
  using platform::TextAlign;
  Label(ui, go, "TextCaption", caption, {0, 125}, {760, 56}, 44)->bold = true;
  item->PetIcon = ui.Image(go, "PetIcon", "1", {-300, -20}, {170, 170});
  item->PetIcon->raycastTarget = false;
  // Texts are placed by their left edge, at x = left + width / 2.
  item->TimeText = Label(ui, go, "TimeText", {90, 58}, {560, 46}, 34, TextAlign::Left);
  // The first column starts at x = -190 in all three lines: 90 - 280 for the time, -125 - 65 here,
  // -163 - 27 for the coin. The second starts at 90: 185 - 95 for the pet caption, 117 - 27 for
  // the diamond. Changing a width means moving the centre by half as much to keep the edge.
  Label(ui, go, "TextLevelCaption", T::Level, {-125, -2}, {130, 46}, 34, TextAlign::Left);
  item->LevelText = Label(ui, go, "LevelText", {5, -2}, {120, 46}, 40, TextAlign::Left);
  item->LevelText->bold = true;
  Label(ui, go, "TextPetCaption", T::BestPet, {185, -2}, {190, 46}, 34, TextAlign::Left);
  item->PetLevelText = Label(ui, go, "PetLevelText", {335, -2}, {100, 46}, 40, TextAlign::Left);
  item->PetLevelText->bold = true;
  ui.Image(go, "ImageCoin", "coin", {-163, -70}, {54, 54})->raycastTarget = false;
  item->GoldText = Label(ui, go, "GoldText", {-20, -72}, {220, 50}, 40, TextAlign::Left);
  ui.Image(go, "ImageDiamond", "diamond", {117, -70}, {54, 54})->raycastTarget = false;
  item->DiamondText = Label(ui, go, "DiamondText", {250, -72}, {200, 50}, 40, TextAlign::Left);
  item->LoadSaveButton = go;
  // Has to come after the last Label call, since Label paints each text in kInk.
  LightOnRow(go);
  return item;
}

void BuildCloudSync(UiBuilder& ui, services::PopupCloudSync* p) {
  auto* main = p->MainGroup;
  // Each part of the frame is looked up and adjusted on its own, so a frame without one of them
  // still gets the rest.
  if (auto* panel = platform::RectTransform::Of(main->Find("Panel"))) panel->sizeDelta = kCloudPanelSize;
  if (auto* title = platform::RectTransform::Of(main->Find("TextTitle"))) title->SetAnchoredPosition(kCloudTitlePos);
  if (auto* close = platform::RectTransform::Of(main->Find("ButtonClose"))) close->SetAnchoredPosition(kCloudClosePos);
  p->CloudData = CloudRow(ui, main, "CloudData", T::InTheCloud, kCloudRowPos);
  p->LocalData = CloudRow(ui, main, "LocalData", T::OnThisComputer, kLocalRowPos);
  p->UploadButton =
      TextButton(ui, main, "UploadButton", "btn_green", T::Upload, {-200, kCloudButtonsY}, kCloudButtonSize);
  p->DownloadButton =
      TextButton(ui, main, "DownloadButton", "btn_blue", T::Download, {200, kCloudButtonsY}, kCloudButtonSize);
  // Found by the name CloudRow gave it, so the row must be built first. Only the cloud row's
  // caption is handed over; the local row's stays as built.
  p->CloudCaption = p->CloudData->gameObject().Find("TextCaption");
  p->StatusText = Label(ui, main, "TextStatus", kSyncStatusPos, kSyncStatusSize, 32);
  p->StatusText->wrap = true;
  p->FolderButton =
      TextButton(ui, main, "FolderButton", "btn_blue", T::SyncThroughFolder, kFolderButtonPos, kFolderButtonSize);
}

// Makes one row per reported leaderboard, in the order the controller lists them, so a new board
// there gets its row without a change here.
void BuildLeaderboard(UiBuilder& ui, services::PopupLeaderboard* p) {
  auto* main = p->MainGroup;
  p->PlayerText = Label(ui, main, "TextPlayer", {0, kBoardFirstY + 75}, {760, 50}, 34);
  const auto& ids = services::SocialController::ReportedLeaderboards();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Counts down from the first row: 360, 284, 208 and so on. Each further board lengthens the
    // list by 76.
    const float y = kBoardFirstY - kBoardStep * static_cast<float>(i);
    auto* row = ui.Image(main, "Row" + std::to_string(i), "panel_row", {0, y}, {800, 68});
    row->raycastTarget = false;
    auto* go = &row->gameObject();
    services::PopupLeaderboard::Row r;
    r.leaderboardId = ids[i];
    // Name and score boxes overlap between x -20 and 30; aligning one left and the other right
    // keeps their words apart.
    r.Name = Label(ui, go, "TextName", services::PopupLeaderboard::BoardName(ids[i]), {-170, 0}, {400, 56}, 34,
                   platform::TextAlign::Left);
    r.Score = Label(ui, go, "TextScore", {80, 0}, {200, 56}, 38, platform::TextAlign::Right);
    r.Score->bold = true;
    r.Date = Label(ui, go, "TextDate", {300, 0}, {160, 56}, 26, platform::TextAlign::Right);
    LightOnRow(go);
    // The row is copied into the list, so its fields have to be set before this; the copy points
    // at the same texts.
    p->Rows.push_back(r);
  }
}

// Checks for its popup itself, unlike the other builders, which are called only when theirs
// exists.
void BuildOptionsRow(UiBuilder& ui, ui::PopupManager& pm) {
  auto* options = pm.PopupOptionScript;
  if (!options || !options->MainGroup) return;
  auto* main = options->MainGroup;
  auto* social = main->AddComponent<services::SocialUIShow>();
  auto* boards = TextButton(ui, main, "ButtonLeaderboards", "btn_blue", T::Leaderboards, {-200, kOptionButtonsY},
                            kOptionButtonSize);
  // The captured component sits on the same popup as the button.
  ui::Popup::AddClickEvent(boards, [social](platform::GameObject*) { social->OnShowLeaderboard(); });
  auto* cloud =
      TextButton(ui, main, "ButtonCloudSave", "btn_blue", T::CloudSave, {200, kOptionButtonsY}, kOptionButtonSize);
  // Captures the manager by reference, so the manager must outlive this button.
  ui::Popup::AddClickEvent(cloud, [&pm](platform::GameObject*) { pm.ShowPopupCloudSync(); });
  auto* version = main->AddComponent<monetization::VersionUpdate>();
  // The version text ends at x = 120 and the update button starts at 150, so they share a line
  // without touching.
  version->VersionText = Label(ui, main, "TextVersion", {-140, kVersionY}, {520, 60}, 34);
  version->UpdateButton = TextButton(ui, main, "ButtonUpdate", "btn_green", T::Update, {270, kVersionY}, {240, 100});
}

void BuildDialog(UiBuilder& ui, ui::PopupDialog* p) {
  auto* main = p->MainGroup;
  if (auto* panel = platform::RectTransform::Of(main->Find("Panel"))) panel->sizeDelta = {880, 720};
  // With the frame's close button hidden, Yes and No are the buttons left to answer with.
  if (auto* close = main->Find("ButtonClose")) close->SetActive(false);
  if (auto* title = main->Find("TextTitle")) {
    // Reuses the frame's own title instead of making a second one.
    p->TextTitle = title->GetComponent<platform::Text>();
    platform::RectTransform::Of(title)->SetAnchoredPosition({0, 270});
  }
  p->TextContent = Label(ui, main, "TextContent", {0, 40}, {760, 360}, 40);
  p->TextContent->wrap = true;
  // Both buttons pass text id 0, as the dialog's wording changes with each question; the script
  // gets the caption texts to write into.
  p->ButtonYes = TextButton(ui, main, "ButtonYes", "btn_green", 0, {200, -250}, {340, 120});
  p->TextYes = p->ButtonYes->Find("Text")->GetComponent<platform::Text>();
  p->ButtonNo = TextButton(ui, main, "ButtonNo", "btn_blue", 0, {-200, -250}, {340, 120});
  p->TextNo = p->ButtonNo->Find("Text")->GetComponent<platform::Text>();
}

}  // namespace

// Needs the popup frames to be built already: a popup the manager does not hold yet is passed over
// without a message.
void BuildServices(UiBuilder& ui, ui::PopupManager& pm) {
  auto& scene = ui.scene();
  scene.CreateObject("GameNotify")->AddComponent<services::GameNotify>();
  scene.CreateObject("SaveBackupTimer")->AddComponent<services::SaveBackupTimer>();
  auto* sync = scene.CreateObject("FolderSync")->AddComponent<services::FolderSync>();
  // What the sync folder has to say comes up as a notice.
  sync->Notice = [&pm](const std::string& message) {
    // The title is looked up when the notice arrives, so it is in the language chosen at that
    // moment.
    pm.ShowPopupTips("btn_restore", ui::LocaliztionManager::Text(T::CloudSave), message, nullptr);
  };
  if (pm.PopupCloudSync) BuildCloudSync(ui, pm.PopupCloudSync);
  if (pm.PopupLeaderboard) BuildLeaderboard(ui, pm.PopupLeaderboard);
  if (pm.PopupDialog) BuildDialog(ui, pm.PopupDialog);
  BuildOptionsRow(ui, pm);
  scene.CreateObject("LeaderboardScreens")->AddComponent<services::LeaderboardScreens>();
}

}  // namespace app
