/*
 * Shows the device's progress beside the copy in the sync folder and lets the player pick, leave
 * or use that folder. Whether FolderSync has a folder decides the captions, the upper row and what
 * the buttons do. The buttons act on FolderSync, and ShowFolderData then redraws the screen from
 * its state, as it also does when FolderSync reports a change. Without a folder, upload and
 * download only show a tip.
 */
#include "services/PopupCloudSync.h"

#include <fmt/format.h>

#include "board/AllCatSprite.h"
#include "foundation/OrvTool.h"
#include "foundation/SystemTools.h"
#include "platform/AppWindow.h"
#include "platform/Button.h"
#include "platform/FolderPicker.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "services/FolderSync.h"
#include "services/ServiceTexts.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"
#include "ui/kit/TextLocalization.h"

namespace services {

// Each widget is checked on its own, so a row that lacks one still fills the others.
void ListItem_CloudData::SetCloudData(const state::CloudData& dat) {
  const auto& t = dat.SaveTime;
  if (TimeText)
    TimeText->text = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC", t.Year(), t.Month(), t.Day(), t.Hour(),
                                 t.Minute(), t.Second());
  if (GoldText) GoldText->text = foundation::SystemTools::ToUnitString(dat.Money);
  if (DiamondText) DiamondText->text = std::to_string(dat.Diamond);
  if (PetLevelText) PetLevelText->text = std::to_string(dat.MaxLevel);
  // SetNoData hides the icon, so a row that gets a snapshot afterwards has to switch it on again.
  if (PetIcon) PetIcon->gameObject().SetActive(true);
  // At a highest level of 0 no sprite is looked up and the icon keeps the picture it had.
  if (PetIcon && dat.MaxLevel > 0) {
    if (auto* sprites = board::AllCatSprite::Instance()) PetIcon->sprite = sprites->GetCatSprite(dat.MaxLevel);
  }
  if (LevelText) LevelText->text = std::to_string(dat.Level);
}

void ListItem_CloudData::SetNoData(const std::string& caption) {
  if (TimeText) TimeText->text = caption;
  if (PetIcon) PetIcon->gameObject().SetActive(false);
  for (auto* t : {GoldText, DiamondText, PetLevelText, LevelText})
    if (t) t->text = "-";
}

namespace {

// The label may sit on the object itself or on its child "Text". Comparing the ids first spares a
// caption that has not changed from being set again at every redraw.
void Relabel(platform::GameObject* o, std::uint32_t id) {
  if (!o) return;
  auto* label = o->GetComponent<ui::TextLocalization>();
  if (!label)
    if (auto* text = o->Find("Text")) label = text->GetComponent<ui::TextLocalization>();
  if (label && label->ID != id) {
    label->ID = id;
    label->SetLocalization(id);
  }
}

}  // namespace

// A folder choice still under way shares the flag and learns from it that the screen is gone. The
// change callback holds a bare pointer to this screen, so its subscription has to end here;
// OnDestroy does not end it.
PopupCloudSync::~PopupCloudSync() {
  *alive_ = false;
  if (subscribed_) FolderSync::OnChanged.Unsubscribe(changed_);
}

void PopupCloudSync::Start() {
  if (UploadButton) AddClickEvent(UploadButton, [this](platform::GameObject*) { SaveToCloud(); });
  if (DownloadButton) AddClickEvent(DownloadButton, [this](platform::GameObject*) { LoadFromCloud(); });
  if (FolderButton) AddClickEvent(FolderButton, [this](platform::GameObject*) { ToggleFolder(); });
  // A second Start must not subscribe again, because only one token is kept for the destructor to
  // give back.
  if (!subscribed_) {
    changed_ = FolderSync::OnChanged.Subscribe([this] {
      // A hidden screen skips the redraw; Show brings everything up to date before it appears.
      if (IsShow()) ShowFolderData();
    });
    subscribed_ = true;
  }
}

void PopupCloudSync::OnDestroy() { UnInitCloudStorage(); }

void PopupCloudSync::Show() {
  ShowLocalData();
  Popup::Show();
}

void PopupCloudSync::ShowLocalData() {
  if (LocalData) LocalData->SetCloudData(state::PlayerPrefsManager::ToCloudData());
  ShowFolderData();
}

// Draws everything from the current state, so it can be called after any change. Without a folder
// the download button stays enabled, since its click leads to the explanation.
void PopupCloudSync::ShowFolderData() {
  if (LocalData) LocalData->SetCloudData(state::PlayerPrefsManager::ToCloudData());
  const bool on = !FolderSync::Folder().empty();
  Relabel(CloudCaption, on ? Texts::InTheSyncFolder : Texts::InTheCloud);
  Relabel(FolderButton, on ? Texts::StopSyncing : Texts::SyncThroughFolder);
  Relabel(UploadButton, on ? Texts::KeepThisComputer : Texts::Upload);
  Relabel(DownloadButton, on ? Texts::TakeTheFolders : Texts::Download);
  auto* sync = FolderSync::InstanceIfExists();
  // With no folder set, an empty look stands in and the folder is not examined; the upper row then
  // shows that there is no copy.
  const FolderSync::Look look = on ? FolderSync::LookAtFolder() : FolderSync::Look{};
  if (CloudData) {
    if (look.copy) {
      CloudData->SetCloudData(*look.copy);
      // This has to follow SetCloudData, which has just written the snapshot's own time into the
      // same text.
      if (CloudData->TimeText) CloudData->TimeText->text = FolderSync::WhenAndWhere(look.origin);
    } else {
      CloudData->SetNoData(ui::LocaliztionManager::Text(Texts::NoCloudCopy));
    }
  }
  if (StatusText) StatusText->text = on && sync ? sync->Message() : std::string();
  // Taking the folder's copy needs one that is not this computer's own.
  if (auto* b = DownloadButton ? DownloadButton->GetComponent<platform::Button>() : nullptr)
    b->interactable = !on || (look.copy && look.origin.writer != FolderSync::Writer());
}

// With a folder set, the click stops syncing at once, without a question. Otherwise it opens the
// folder chooser, whose answer arrives in OnFolderChosen.
void PopupCloudSync::ToggleFolder() {
  ui::MusicManager::Play(ui::SoundName::Buttons);
  if (!FolderSync::Folder().empty()) {
    FolderSync::SetFolder("");
    ShowFolderData();
    return;
  }
  auto* picker = platform::Services::Get<platform::IFolderPicker>();
  // A missing chooser takes the same path as one that answers "unavailable", so the player sees
  // the same tip.
  if (!picker) {
    OnFolderChosen(false, "", true);
    return;
  }
  // The callback holds its own share of the flag, which therefore outlives the screen. It must be
  // read before any member is touched.
  picker->Pick(ui::LocaliztionManager::Text(Texts::SyncThroughFolder),
               [this, alive = alive_](platform::FolderChoice c) {
                 // The screen may be gone by the time the desktop answers; the choice is not.
                 if (!*alive) {
                   if (c.chosen) FolderSync::SetFolder(c.folder);
                   return;
                 }
                 OnFolderChosen(c.chosen, c.folder, c.unavailable);
               });
}

// There are three outcomes: a folder was chosen, no chooser was available, or neither, which means
// the player backed out. The last one changes nothing and shows no tip.
void PopupCloudSync::OnFolderChosen(bool chosen, const std::string& folder, bool unavailable) {
  if (chosen) {
    FolderSync::SetFolder(folder);
  } else if (unavailable) {
    if (auto* popups = ui::Screens::Popups())
      popups->ShowTips("icon_error", ui::LocaliztionManager::Text(Texts::SyncThroughFolder),
                       ui::LocaliztionManager::Text(Texts::NoFolderChooser), nullptr);
  }
  ShowFolderData();
}

void PopupCloudSync::SaveToCloud() {
  ui::MusicManager::Play(ui::SoundName::ShopButtons);
  // Both are needed, the sync object and a folder; if either is missing the player gets the tip
  // instead.
  if (auto* sync = FolderSync::InstanceIfExists(); sync && !FolderSync::Folder().empty()) {
    sync->KeepThisComputer();
    ShowFolderData();
  } else {
    TellNoCloudStorage();
  }
}

// Unlike SaveToCloud, this does not redraw the screen itself; a redraw comes through the OnChanged
// subscription.
void PopupCloudSync::LoadFromCloud() {
  ui::MusicManager::Play(ui::SoundName::ShopButtons);
  if (auto* sync = FolderSync::InstanceIfExists(); sync && !FolderSync::Folder().empty())
    sync->TakeFolderCopy();
  else
    TellNoCloudStorage();
}

void PopupCloudSync::TellNoCloudStorage() {
  if (auto* pm = ui::Screens::Popups())
    pm->ShowTips("btn_cloud", ui::LocaliztionManager::Text(Texts::CloudSave),
                 ui::LocaliztionManager::Text(Texts::NoCloudStorage), nullptr);
}

void PopupCloudSync::InitCloudStorage() { platform::Log::Info("[iCloud] InitCloudStorage"); }

void PopupCloudSync::UnInitCloudStorage() { platform::Log::Info("[iCloud] UnInitCloudStorage"); }

// QuitApp is static, so the dialog's button holds no pointer to this screen and still works after
// the screen is gone.
void PopupCloudSync::SyncOK() {
  foundation::OrvTool::ShowDialog("Load Cloud Data", "Load cloud data SUCCEEDED, please restart game!", &QuitApp,
                                  "Quit");
}

void PopupCloudSync::QuitApp() {
  if (auto* window = platform::Services::Get<platform::IAppWindow>()) window->Quit();
}

void PopupCloudSync::UpdateLocalData() { Run(platform::Routine().Wait(delay).LoopFrom(0)); }

}  // namespace services
