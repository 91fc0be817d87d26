/*
 * Turns presses on the settings controls into saved preferences and passes those preferences on to
 * the renderer, the frame limiter, the number formatter and the music. Most handlers take the same
 * path: play the button sound, write the preference, apply it, then redraw through UpdateUI. The
 * popup holds no copy of a setting; whatever it draws is read back from the store. The frame-rate
 * and accessibility appliers are static, so the saved choices can take effect without an open
 * options page. The answer to a restore comes back through a callback and is shown as a separate
 * notice.
 */
#include "ui/PopupOption.h"

#include <string>

#include "foundation/SystemTools.h"
#include "monetization/PurchaserManager.h"
#include "monetization/StoreText.h"
#include "platform/FrameRate.h"
#include "platform/Presentation.h"
#include "platform/Services.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "time/OrvTime.h"
#include "ui/PopupManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/ScreenTexts.h"
#include "ui/kit/UIIcons.h"

namespace {

// The answer to the player's restore, once the store has given it.
void ShowRestoreAnswer(const monetization::PurchaserManager::RestoreAnswer& answer) {
  // The options popup may be closed by now; the notice stands on its own.
  auto* pm = ui::PopupManager::InstanceIfExists();
  // With no popup manager there is nothing to show the notice with, so the answer is dropped.
  if (!pm) return;
  std::string detail;
  // Availability is tested first because an unavailable answer also carries an empty list, and
  // would otherwise read as "nothing to restore".
  if (!answer.available) {
    detail = ui::LocaliztionManager::Text(monetization::TextRestoreUnavailable);
  } else if (answer.restored.empty()) {
    detail = ui::LocaliztionManager::Text(monetization::TextNothingToRestore);
  } else {
    std::string names;
    // The separator goes in front of each name once the text has something in it: "A" and "B" give
    // "A, B", a single name gets no comma.
    for (const auto& name : answer.restored) names += (names.empty() ? "" : ", ") + name;
    detail = monetization::FillText(ui::LocaliztionManager::Text(monetization::TextRestored), {names});
  }
  auto* icons = ui::UIIcons::Instance();
  // A store that answered keeps the restore icon even when nothing was restored; only an
  // unavailable store gets the error icon, with a fixed sprite name when no icon set is loaded.
  const std::string icon = answer.available ? "btn_restore" : icons ? icons->ErrorInfoIcon : "icon_error";
  pm->ShowPopupTips(icon, ui::LocaliztionManager::Text(ui::ScreenTexts::RestorePurchases), detail, nullptr);
}

}  // namespace

namespace ui {

using state::PlayerPrefsManager;

// With nothing saved the level is 0, which TargetFps turns into 60.
int PopupOption::FPSLevel() { return platform::Services::Store().GetInt("FPSLevel", 0); }
void PopupOption::SetFPSLevel(int level) { platform::Services::Store().SetInt("FPSLevel", level); }

// Levels 0 and 1 share the default of 60, and so does a stored number outside 0..5, so a bad saved
// value still gives a usable rate.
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
  // The window gets its rate before the popup is looked for, so the setting holds even when there
  // is no text to write.
  int fps = TargetFps(FPSLevel());
  platform::FrameRate::SetTarget(fps);
  // "{0} FPS": the number followed by " FPS".
  constexpr std::uint32_t kFpsTextId = 1400116;
  if (auto* popup = Instance(); popup && popup->FpsText)
    popup->FpsText->text = LocaliztionManager::Format(kFpsTextId, {std::to_string(fps)});
}

void PopupOption::ToggleFPS() {
  // The remainder wraps the six levels: 4 becomes 5 (15 frames per second), then 5 becomes 0 (60
  // again). SetupFPS reads the level back from the store, so saving has to come first.
  SetFPSLevel((FPSLevel() + 1) % 6);
  SetupFPS();
  MusicManager::Play(SoundName::Buttons);
}

// Hands over every accessibility preference on each call, so a handler need not say which one it
// changed. The text size is a percentage in the store and a factor for the renderer: 125 becomes
// 1.25. The saved notation number is cast straight to the enum, so the order of the enum's values
// must match the numbers already saved.
void PopupOption::ApplyAccessibility() {
  platform::Presentation::SetTextScale(static_cast<float>(PlayerPrefsManager::TextSizePercent()) / 100.0f);
  platform::Presentation::SetReducedMotion(PlayerPrefsManager::IsReducedMotion());
  platform::Presentation::SetHighContrast(PlayerPrefsManager::IsHighContrast());
  foundation::SystemTools::SetNotation(static_cast<foundation::Notation>(PlayerPrefsManager::NumberNotation()));
  // The notice badges and the full tag, drawn as black, white and yellow.
  platform::Presentation::SetHighContrastSprites({{"badge", "badge_contrast"}, {"full", "full_contrast"}});
}

void PopupOption::CycleTextSize() {
  MusicManager::Play(SoundName::Buttons);
  const int now = PlayerPrefsManager::TextSizePercent();
  // Any value other than 100 or 125 leads to 100, which both closes the cycle after 150 and brings
  // an unexpected saved value back into it.
  PlayerPrefsManager::SetTextSizePercent(now == 100 ? 125 : now == 125 ? 150 : 100);
  ApplyAccessibility();
  UpdateUI();
}

void PopupOption::ToggleReducedMotion() {
  MusicManager::Play(SoundName::Buttons);
  PlayerPrefsManager::SetIsReducedMotion(!PlayerPrefsManager::IsReducedMotion());
  ApplyAccessibility();
  UpdateUI();
}

void PopupOption::ToggleHighContrast() {
  MusicManager::Play(SoundName::Buttons);
  PlayerPrefsManager::SetIsHighContrast(!PlayerPrefsManager::IsHighContrast());
  ApplyAccessibility();
  UpdateUI();
}

void PopupOption::CycleNotation() {
  MusicManager::Play(SoundName::Buttons);
  // Keeps the number within 0..2: 2 becomes 3 % 3 = 0. ApplyAccessibility must then run before
  // UpdateUI, because the sample amount is written in the notation the formatter currently holds.
  PlayerPrefsManager::SetNumberNotation((PlayerPrefsManager::NumberNotation() + 1) % 3);
  ApplyAccessibility();
  UpdateUI();
}

void PopupOption::ToggleInternetTime() {
  MusicManager::Play(SoundName::Buttons);
  PlayerPrefsManager::SetUseInternetTime(!PlayerPrefsManager::UseInternetTime());
  // The preference is read again after the switch, so only turning it on asks for the time;
  // turning it off sends nothing.
  if (PlayerPrefsManager::UseInternetTime())
    if (auto* time = gametime::OrvTime::InstanceIfExists()) time->RequestNetTimeRoutine();
  UpdateUI();
}

void PopupOption::Start() {
  // Music and sound react as the button goes down, the other controls on a completed click.
  // Handlers shared by several buttons tell them apart by comparing object pointers.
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
  AddClickEvent(ButtonTextSize, [this](platform::GameObject*) { CycleTextSize(); });
  AddClickEvent(ButtonReducedMotion, [this](platform::GameObject*) { ToggleReducedMotion(); });
  AddClickEvent(ButtonHighContrast, [this](platform::GameObject*) { ToggleHighContrast(); });
  AddClickEvent(ButtonInternetTime, [this](platform::GameObject*) { ToggleInternetTime(); });
  AddClickEvent(ButtonNotation, [this](platform::GameObject*) { CycleNotation(); });
  UpdateUI();
}

void PopupOption::OnDownEvent(platform::GameObject* pressed) {
  if (!pressed) return;
  auto* music = MusicManager::Instance();
  if (pressed == ButtonBGM) {
    MusicManager::Play(SoundName::Buttons);
    // The new state is the opposite of the saved one. The picture is then chosen from the
    // preference rather than from the value passed here, so without a music manager it still
    // matches what is saved.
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
    // Captures nothing, not even this popup, because the store may answer long after the page is
    // closed.
    auto answer = [](const monetization::PurchaserManager::RestoreAnswer& a) { ShowRestoreAnswer(a); };
    if (auto* iap = monetization::PurchaserManager::Instance())
      iap->RestorePurchases(answer);
    else
      answer({false, {}});  // no store answered this session: say so rather than nothing
  } else if (clicked == ButtonX) {
    ClosePage();
  }
}

void PopupOption::UpdateUI() {
  if (ImageBGM) ImageBGM->sprite = SpriteBGM[PlayerPrefsManager::IsMuteBGM() ? 1 : 0];
  if (ImageSound) ImageSound->sprite = SpriteSound[PlayerPrefsManager::IsMuteSound() ? 1 : 0];
  // The mark stands for vibration being off, hence the negation.
  if (VibrateMark) VibrateMark->SetActive(!PlayerPrefsManager::Vibrate());
  if (DebugText) DebugText->text.clear();
  // The FPS text is written by the function that sets the frame target, so every redraw also sets
  // the saved rate again.
  SetupFPS();
  if (TextSizeValue)
    TextSizeValue->text =
        LocaliztionManager::Format(ScreenTexts::PercentFmt, {std::to_string(PlayerPrefsManager::TextSizePercent())});
  // Draws an on/off setting: the same index, 0 for off and 1 for on, picks the word's colour and
  // the button's sprite. The text and the image are checked separately, so a control with only one
  // of them still shows its state.
  auto showSwitch = [this](platform::GameObject* button, platform::Text* value, bool on) {
    if (value) {
      value->text = LocaliztionManager::Text(on ? ScreenTexts::On : ScreenTexts::Off);
      value->color = SwitchInk[on ? 1 : 0];
    }
    if (auto* image = button ? button->GetComponent<platform::Image>() : nullptr)
      image->sprite = SpriteSwitch[on ? 1 : 0];
  };
  showSwitch(ButtonReducedMotion, ReducedMotionValue, PlayerPrefsManager::IsReducedMotion());
  showSwitch(ButtonHighContrast, HighContrastValue, PlayerPrefsManager::IsHighContrast());
  showSwitch(ButtonInternetTime, InternetTimeValue, PlayerPrefsManager::UseInternetTime());
  if (NotationValue) NotationValue->text = foundation::SystemTools::ToUnitString(NotationSample);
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
