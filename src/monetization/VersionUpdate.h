#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace monetization {

// Whether a newer version of the game is published, and the way to it. The installed version
// comes from the build; the published one is the remote setting "VerAndroid", so the operators
// announce a release by changing one value. Any difference counts as newer.
class VersionUpdate : public platform::Component {
 public:
  // Our id in the App Store, kept for the store link and the analytics start-up line.
  static constexpr const char* BuiltInAppID = "0000000000";
  static std::string AppID;
  // Where the store link points when no store page is configured.
  static constexpr const char* AppStoreHost = "https://apps.apple.com";

  platform::GameObject* UpdateButton = nullptr;
  platform::Text* VersionText = nullptr;

  static std::string LocalVersion();
  static std::string ServerVersion();
  static bool HasNewVersion();
  static int GetVersionCode();
  static std::string GetVersionName();
  // The store page that offers the game: the configured one, else the App Store's.
  static std::string StorePageUrl();
  static void ShowAppStoreGamePage();

  void Start() override;
  void OnUpdate();
};

}  // namespace monetization
