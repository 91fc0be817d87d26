#include "services/PopupCloudSync.h"

#include <fmt/format.h>

#include "board/AllCatSprite.h"
#include "foundation/OrvTool.h"
#include "foundation/SystemTools.h"
#include "platform/AppWindow.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "services/ServiceTexts.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"

namespace services {

void ListItem_CloudData::SetCloudData(const state::CloudData& dat) {
  const auto& t = dat.SaveTime;
  if (TimeText)
    TimeText->text = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC", t.Year(), t.Month(), t.Day(), t.Hour(),
                                 t.Minute(), t.Second());
  if (GoldText) GoldText->text = foundation::SystemTools::ToUnitString(dat.Money);
  if (DiamondText) DiamondText->text = std::to_string(dat.Diamond);
  if (PetLevelText) PetLevelText->text = std::to_string(dat.MaxLevel);
  if (PetIcon) PetIcon->gameObject().SetActive(true);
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

void PopupCloudSync::Start() {
  if (UploadButton) AddClickEvent(UploadButton, [this](platform::GameObject*) { SaveToCloud(); });
  if (DownloadButton) AddClickEvent(DownloadButton, [this](platform::GameObject*) { LoadFromCloud(); });
}

void PopupCloudSync::OnDestroy() { UnInitCloudStorage(); }

void PopupCloudSync::Show() {
  ShowLocalData();
  Popup::Show();
}

void PopupCloudSync::ShowLocalData() {
  if (LocalData) LocalData->SetCloudData(state::PlayerPrefsManager::ToCloudData());
  if (CloudData) CloudData->SetNoData(ui::LocaliztionManager::Text(Texts::NoCloudCopy));
}

void PopupCloudSync::SaveToCloud() { ui::MusicManager::Play(ui::SoundName::ShopButtons); }

void PopupCloudSync::LoadFromCloud() { ui::MusicManager::Play(ui::SoundName::ShopButtons); }

void PopupCloudSync::InitCloudStorage() { platform::Log::Info("[iCloud] InitCloudStorage"); }

void PopupCloudSync::UnInitCloudStorage() { platform::Log::Info("[iCloud] UnInitCloudStorage"); }

void PopupCloudSync::SyncOK() {
  foundation::OrvTool::ShowDialog("Load Cloud Data", "Load cloud data SUCCEEDED, please restart game!", &QuitApp,
                                  "Quit");
}

void PopupCloudSync::QuitApp() {
  if (auto* window = platform::Services::Get<platform::IAppWindow>()) window->Quit();
}

void PopupCloudSync::UpdateLocalData() {
  Run(platform::Routine().Wait(delay).LoopFrom(0));
}

}  // namespace services
