#include "ui/PopupOption.h"

#include <string>

#include "monetization/PurchaserManager.h"
#include "platform/FrameRate.h"
#include "platform/Services.h"
#include "services/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "ui/LocaliztionManager.h"
#include "ui/MusicManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenTexts.h"
#include "ui/UIIcons.h"

namespace ui {

using state::PlayerPrefsManager;

int PopupOption::FPSLevel() { return platform::Services::Store().GetInt("FPSLevel", 0); }
void PopupOption::SetFPSLevel(int level) { platform::Services::Store().SetInt("FPSLevel", level); }

int PopupOption::TargetFps(int level) {
  switch (level) {
    case 2: return 55;
    case 3: return 40;
    case 4: return 30;
    case 5: return 15;
    default: return 60;
  }
}

void PopupOption::SetupFPS() {
  int fps = TargetFps(FPSLevel());
  platform::FrameRate::SetTarget(fps);
  // "{0} FPS": the number followed by " FPS".
  constexpr std::uint32_t kFpsTextId = 1400116;
  if (auto* popup = Instance(); popup && popup->FpsText)
    popup->FpsText->text = LocaliztionManager::Format(kFpsTextId, {std::to_string(fps)});
}

void PopupOption::ToggleFPS() {
  SetFPSLevel((FPSLevel() + 1) % 6);
  SetupFPS();
  MusicManager::Play(SoundName::Buttons);
}

void PopupOption::Start() {
  auto down = [this](platform::GameObject* o) { OnDownEvent(o); };
  AddDownEvent(ButtonBGM, down);
  AddDownEvent(ButtonSound, down);
  auto click = [this](platform::GameObject* o) { OnClickEvent(o); };
  AddClickEvent(ButtonRestorePurchase, click);
  AddClickEvent(ButtonX, click);
  if (DebugText) AddClickEvent(&DebugText->gameObject(), click);
  AddClickEvent(ButtonVibrate, [this](platform::GameObject*) { _ToggleVibrate(); });
  AddClickEvent(ButtonFps, [this](platform::GameObject*) { ToggleFPS(); });
  AddClickEvent(ButtonCloudSave, [this](platform::GameObject*) { _SyncCloudSave(); });
  UpdateUI();
}

void PopupOption::OnDownEvent(platform::GameObject* pressed) {
  if (!pressed) return;
  auto* music = MusicManager::Instance();
  if (pressed == ButtonBGM) {
    MusicManager::Play(SoundName::Buttons);
    if (music) music->SetBGMMute(!PlayerPrefsManager::IsMuteBGM());
    if (ImageBGM) ImageBGM->sprite = SpriteBGM[PlayerPrefsManager::IsMuteBGM() ? 1 : 0];
  } else if (pressed == ButtonSound) {
    // Played before the switch: heard only when the effects were on.
    MusicManager::Play(SoundName::Buttons);
    if (music) music->SetSoundMute(!PlayerPrefsManager::IsMuteSound());
    if (ImageSound) ImageSound->sprite = SpriteSound[PlayerPrefsManager::IsMuteSound() ? 1 : 0];
  }
}

void PopupOption::OnClickEvent(platform::GameObject* clicked) {
  if (!clicked) return;
  if (clicked == ButtonRestorePurchase) {
    services::OrvAnalytics::SendEventHit("IAPRestore", "Click", "Value", 0, false);
    MusicManager::Play(SoundName::ShopButtons);
    auto* iap = monetization::PurchaserManager::Instance();
    if (iap && iap->IsInitialized()) {
      iap->RestorePurchases();
    } else if (auto* pm = PopupManager::Instance()) {
      // No store answered this session: say so rather than nothing.
      pm->ShowPopupTips(UIIcons::Instance() ? UIIcons::Instance()->ErrorInfoIcon : "icon_error",
                        LocaliztionManager::Text(ScreenTexts::RestorePurchases),
                        LocaliztionManager::Text(ScreenTexts::NotAvailable), nullptr);
    }
  } else if (clicked == ButtonX) {
    ClosePage();
  }
}

void PopupOption::UpdateUI() {
  if (ImageBGM) ImageBGM->sprite = SpriteBGM[PlayerPrefsManager::IsMuteBGM() ? 1 : 0];
  if (ImageSound) ImageSound->sprite = SpriteSound[PlayerPrefsManager::IsMuteSound() ? 1 : 0];
  if (VibrateMark) VibrateMark->SetActive(!PlayerPrefsManager::Vibrate());
  if (DebugText) DebugText->text.clear();
  SetupFPS();
}

void PopupOption::_ToggleVibrate() {
  MusicManager::Play(SoundName::Buttons);
  PlayerPrefsManager::SetVibrate(!PlayerPrefsManager::Vibrate());
  UpdateUI();
}

void PopupOption::_SyncCloudSave() {
  if (auto* pm = PopupManager::Instance()) pm->ShowPopupCloudSync();
  MusicManager::Play(SoundName::Buttons);
}

void PopupOption::_RateUs() { MusicManager::Play(SoundName::Buttons); }

}  // namespace ui
