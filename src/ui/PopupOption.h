#pragma once
#include <array>
#include <string>

#include "foundation/TSingletonNoInit.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace ui {

// Settings: music, sound, vibration, frame rate, cloud save and restoring purchases, how the
// game looks and moves (text size, reduced motion, high contrast), and internet time.
class PopupOption : public foundation::TSingletonNoInit<PopupOption, Popup> {
 public:
  platform::GameObject* ButtonBGM = nullptr;
  platform::GameObject* ButtonSound = nullptr;
  platform::GameObject* ButtonRestorePurchase = nullptr;
  platform::GameObject* ButtonX = nullptr;
  platform::Image* ImageBGM = nullptr;
  platform::Image* ImageSound = nullptr;
  // On, then muted.
  std::array<std::string, 2> SpriteBGM{"btn_music", "btn_music_off"};
  std::array<std::string, 2> SpriteSound{"btn_sound", "btn_sound_off"};
  platform::GameObject* VibrateMark = nullptr;
  platform::Text* FpsText = nullptr;
  platform::Text* DebugText = nullptr;
  // Controls bound to the operations below.
  platform::GameObject* ButtonVibrate = nullptr;
  platform::GameObject* ButtonFps = nullptr;
  platform::GameObject* ButtonCloudSave = nullptr;
  // Accessibility: each button shows its setting in words (and on or off by its colour too).
  platform::GameObject* ButtonTextSize = nullptr;
  platform::GameObject* ButtonReducedMotion = nullptr;
  platform::GameObject* ButtonHighContrast = nullptr;
  // How large amounts are written: the button shows one amount in the chosen notation.
  platform::GameObject* ButtonNotation = nullptr;
  platform::Text* NotationValue = nullptr;
  platform::Text* TextSizeValue = nullptr;
  platform::Text* ReducedMotionValue = nullptr;
  platform::Text* HighContrastValue = nullptr;
  // Whether the game may ask a web server for the time the daily reward trusts.
  platform::GameObject* ButtonInternetTime = nullptr;
  platform::Text* InternetTimeValue = nullptr;
  // Off, then on.
  std::array<std::string, 2> SpriteSwitch{"btn_grey", "btn_green"};
  // Their words: dark on the pale grey, white on the green.
  std::array<platform::Color, 2> SwitchInk{platform::Color{0.42f, 0.25f, 0.12f, 1}, platform::Color{1, 1, 1, 1}};

  // The saved frame-rate level (0..5) and the frames per second it stands for.
  static int FPSLevel();
  static void SetFPSLevel(int level);
  static int TargetFps(int level);
  // Applies the saved frame-rate level to the window (and the FPS text when the popup exists).
  static void SetupFPS();
  void ToggleFPS();
  // The saved accessibility settings, handed to the renderer and the tweens: at start and on
  // every change.
  static void ApplyAccessibility();
  // 100, 125, 150, then 100 again.
  void CycleTextSize();
  void ToggleReducedMotion();
  void ToggleHighContrast();
  // Off: no request from the next start on. On: the time is asked for at once when this start
  // has not asked yet, so the daily reward comes back without a restart.
  void ToggleInternetTime();
  // Letters, scientific, engineering, then the letters again.
  void CycleNotation();
  // The amount the notation button writes out, large enough to tell the three apart.
  static constexpr double NotationSample = 1.2345e14;
  void _ToggleVibrate();
  void _SyncCloudSave();
  void _RateUs();
  void ShowSetting() { MoveInScreen(); }

  void OnDownEvent(platform::GameObject* pressed);
  void OnClickEvent(platform::GameObject* clicked);
  void UpdateUI() override;

  void Start() override;
};

}  // namespace ui
