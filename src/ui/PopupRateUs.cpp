#include "ui/PopupRateUs.h"

#include "monetization/VersionUpdate.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/MusicManager.h"

namespace ui {

void PopupRateUs::Start() {
  auto click = [this](platform::GameObject* o) { OnClickEvent(o); };
  AddClickEvent(ButtonSure, click);
  AddClickEvent(ButtonLater, click);
}

void PopupRateUs::OnClickEvent(platform::GameObject* clicked) {
  if (!clicked) return;
  if (clicked == ButtonSure) {
    MusicManager::Play(SoundName::Buttons);
    state::PlayerPrefsManager::SetIsRateUs(true);
    ShowRateGamePage();
    ClosePage();
  } else if (clicked == ButtonLater) {
    MusicManager::Play(SoundName::Buttons);
    ClosePage();
  }
}

std::string PopupRateUs::ApplicationId() {
  return platform::Settings::Get(AppIdSetting, "com.Orrindale.PelloHaven");
}

std::string PopupRateUs::GetRateGameURL() {
  // The id is a reverse domain name: letters, digits, dots and underscores need no escaping;
  // anything else is percent-encoded so the link stays one address.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "market://details?id=";
  for (unsigned char c : ApplicationId()) {
    if (std::isalnum(c) || c == '.' || c == '_' || c == '-') {
      url.push_back(static_cast<char>(c));
    } else {
      url.push_back('%');
      url.push_back(kHex[c >> 4]);
      url.push_back(kHex[c & 15]);
    }
  }
  return url;
}

void PopupRateUs::ShowRateGamePage() {
  services::OrvAnalytics::SendRateEvent();
  // A desktop has no review dialog of its own: the game's page opens in the browser.
  const std::string url = platform::Settings::Get(RatePageSetting, monetization::VersionUpdate::StorePageUrl());
  auto* opener = platform::Services::Get<platform::IUrlOpener>();
  if (!opener) {
    platform::Log::Warning("Nothing here opens links; the game's page is {0}", url);
    return;
  }
  opener->Open(url);
}

}  // namespace ui
