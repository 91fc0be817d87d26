#include "services/AttributionManager.h"

#include "monetization/VersionUpdate.h"
#include "platform/AnalyticsTrackers.h"
#include "platform/AppWindow.h"
#include "platform/Log.h"
#include "platform/RemoteSettings.h"
#include "platform/Settings.h"
#include "ui/kit/Screens.h"

namespace services {

void AttributionManager::Awake() {
  if (iosKey.empty()) iosKey = platform::Settings::Get(IosKeySetting);
  if (androidKey.empty()) androidKey = platform::Settings::Get(AndroidKeySetting);
  if (androidPackageName.empty()) androidPackageName = platform::Settings::Get(AppIdSetting);
}

void AttributionManager::Start() {
  auto* sdk = platform::Services::Get<platform::IAttributionTracker>();
  const bool debug = platform::RemoteSettings::GetBool(DebugSwitch, false);
  // The keys themselves are never written to the log.
  platform::Log::Info("Attribution debug:{0} app:{1}", debug, monetization::VersionUpdate::AppID);
  if (!sdk) return;
  sdk->SetDeveloperKey(iosKey);
  sdk->SetIsDebug(debug);
  sdk->SetAppId(androidPackageName);
  sdk->Init(androidKey);
  sdk->GetConversionData("StartUp");
}

void AttributionManager::Update() {
  // The back key never ends the game: with nothing open to close, the game steps aside.
  if (!ui::Screens::BackKeyLeavesGame(scene())) return;
  if (auto* window = platform::Services::Get<platform::IAppWindow>()) window->Minimize();
}

}  // namespace services
