/*
 * Compares the installed version with a remotely configured one, shows the result in a label and a
 * button, and leads the player to the store page. Start settles the static AppID first, then fills
 * the label and ties the button's click to OnUpdate, which opens the link from StorePageUrl.
 * Because AppID is shared, a link built before Start has run uses the built-in id.
 */
#include "monetization/VersionUpdate.h"

#include <algorithm>
#include <cctype>

#include "foundation/AppName.h"
#include "platform/AppInfo.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/RemoteSettings.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Popup.h"

namespace monetization {

std::string VersionUpdate::AppID = BuiltInAppID;

namespace {
// The empty check is needed because all_of is true for an empty range; unsigned char keeps isdigit
// defined for bytes above 127.
bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}
}  // namespace

std::string VersionUpdate::LocalVersion() { return foundation::AppVersion(); }

// The local version is the fallback, so an unset value compares equal and announces no update.
std::string VersionUpdate::ServerVersion() { return platform::RemoteSettings::GetString("VerAndroid", LocalVersion()); }

bool VersionUpdate::HasNewVersion() { return LocalVersion() != ServerVersion(); }

int VersionUpdate::GetVersionCode() { return platform::AppInfo::VersionCode(); }

std::string VersionUpdate::GetVersionName() { return platform::AppInfo::VersionName(); }

std::string VersionUpdate::StorePageUrl() {
  const std::string& configured = platform::AppInfo::StorePage();
  // A configured page wins outright, and AppID then plays no part.
  if (!configured.empty()) return configured;
  return std::string(AppStoreHost) + "/app/id" + AppID;
}

void VersionUpdate::ShowAppStoreGamePage() {
  const std::string url = StorePageUrl();
  auto* opener = platform::Services::Get<platform::IUrlOpener>();
  if (!opener) {
    platform::Log::Warning("Nothing here opens links; the store page is {0}", url);
    return;
  }
  opener->Open(url);
}

void VersionUpdate::Start() {
  // The id becomes part of a link: anything but digits would change where the link points.
  const std::string remote = platform::RemoteSettings::GetString("AppId", BuiltInAppID);
  if (AllDigits(remote)) {
    AppID = remote;
  } else {
    platform::Log::Warning("Remote setting \"AppId\" is not a number ({0}); keeping {1}", remote, BuiltInAppID);
    // Assigned again because the static may still hold an id from an earlier Start.
    AppID = BuiltInAppID;
  }
  const bool newer = HasNewVersion();
  if (UpdateButton) UpdateButton->SetActive(newer);
  if (VersionText) {
    // Installed 1.2 and published 1.3 give "1.2 -> 1.3"; equal versions give just "1.2".
    VersionText->text = newer ? LocalVersion() + " -> " + ServerVersion() : LocalVersion();
    // Without the button beside it, the version line takes the middle of its row.
    auto* rect = platform::RectTransform::Of(&VersionText->gameObject());
    if (rect && !newer) rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
  }
  if (UpdateButton) ui::Popup::AddClickEvent(UpdateButton, [this](platform::GameObject*) { OnUpdate(); });
}

void VersionUpdate::OnUpdate() {
  ui::MusicManager::Play(ui::SoundName::Buttons);
  ShowAppStoreGamePage();
}

}  // namespace monetization
