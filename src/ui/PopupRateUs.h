#pragma once
#include <string>

#include "platform/GameObject.h"
#include "ui/kit/Popup.h"

namespace ui {

// Asks for a rating; "rate" sends the player to the game's page.
class PopupRateUs : public ui::Popup {
 public:
  // The page "rate" opens on a desktop, a setting; the game's store page by default.
  static constexpr const char* RatePageSetting = "RatePageUrl";
  static constexpr const char* AppIdSetting = "ApplicationId";

  platform::GameObject* ButtonSure = nullptr;
  platform::GameObject* ButtonLater = nullptr;

  void Start() override;
  void ShowRateUs() { MoveInScreen(); }
  void OnClickEvent(platform::GameObject* clicked);
  void ShowRateGamePage();
  // "market://details?id=" and the application's id.
  static std::string GetRateGameURL();
  static std::string ApplicationId();
};

}  // namespace ui
