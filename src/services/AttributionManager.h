#pragma once
#include <string>

#include "foundation/SingletonMono.h"

namespace services {

// Starts the attribution service once with the installation's keys (settings, never built
// in), and keeps the back key from closing the game: it sends the game to the background.
class AttributionManager : public foundation::SingletonMono<AttributionManager> {
 public:
  // The settings the keys come from.
  static constexpr const char* IosKeySetting = "AttributionIosKey";
  static constexpr const char* AndroidKeySetting = "AttributionAndroidKey";
  static constexpr const char* AppIdSetting = "AttributionAppId";
  // The remote switch of the service's debug mode.
  static constexpr const char* DebugSwitch = "Attribution.Debug";

  std::string iosKey;
  std::string androidKey;
  std::string androidPackageName;
  bool tokenSent = false;

  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace services
