#include "services/AttributionManager.h"

#include "platform/AnalyticsTrackers.h"
#include "platform/Log.h"
#include "platform/RemoteSettings.h"
#include "platform/Settings.h"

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
  platform::Log::Info("Attribution debug:{0} app:{1}", debug, androidPackageName);
  if (!sdk) return;
  sdk->SetDeveloperKey(iosKey);
  sdk->SetIsDebug(debug);
  sdk->SetAppId(androidPackageName);
  sdk->Init(androidKey);
  sdk->GetConversionData("StartUp");
}

void AttributionManager::Update() {
  if (!scene().BackKeyDown()) return;
  // The back key never ends the game. Sending the window to the background comes with the
  // desktop window service; until then the key is only kept from closing anything.
}

}  // namespace services
