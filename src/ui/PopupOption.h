#pragma once
#include <array>
#include <string>

#include "foundation/TSingletonNoInit.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/Popup.h"

namespace ui {

// Settings: music, sound, vibration, frame rate, cloud save and restoring purchases.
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

  // The saved frame-rate level (0..5) and the frames per second it stands for.
  static int FPSLevel();
  static void SetFPSLevel(int level);
  static int TargetFps(int level);
  // Applies the saved frame-rate level to the window (and the FPS text when the popup exists).
  static void SetupFPS();
  void ToggleFPS();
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
