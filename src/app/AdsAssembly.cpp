#include "app/AdsAssembly.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "monetization/AdsManager.h"
#include "monetization/AdsScriptAdMobAds.h"
#include "monetization/AdsScriptAppLovinAds.h"
#include "monetization/AdsScriptChartboostAds.h"
#include "monetization/AdsScriptTapjoyAds.h"
#include "monetization/AdsScriptVendorAds.h"
#include "monetization/AdsScriptVungleAds.h"
#include "monetization/AdsSettings.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/sim/SimAdNetworks.h"

namespace app {

monetization::AdsManager* BuildAds(platform::Scene& scene) {
  auto* root = scene.CreateObject("AdsManager");
  auto* ads = root->AddComponent<monetization::AdsManager>();
  auto add = [&]<typename T>(const char* name) {
    auto* a = scene.CreateObject(name, root)->AddComponent<T>();
    ads->AdsProvider.push_back(a);
  };
  add.operator()<monetization::AdsScriptAdMobAds>("AdMobAds");
  add.operator()<monetization::AdsScriptAppLovinAds>("AppLovinAds");
  add.operator()<monetization::AdsScriptTapjoyAds>("TapjoyAds");
  add.operator()<monetization::AdsScriptVendorAds>("VendorAds");
  add.operator()<monetization::AdsScriptChartboostAds>("ChartboostAds");
  add.operator()<monetization::AdsScriptVungleAds>("VungleAds");
  return ads;
}

void InstallAdNetworks(const std::string& settingsFile) {
  auto networks = platform::SimAdNetworks::Install();
  auto settings = std::make_shared<monetization::AdsSettings>();
  platform::Services::Install(settings);
  std::error_code ec;
  if (settingsFile.empty() || !std::filesystem::exists(settingsFile, ec)) return;

  std::ifstream in(settingsFile);
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  auto file = nlohmann::json::parse(text.str(), nullptr, false);
  if (!in) {
    why = "it cannot be read";
  } else if (file.is_discarded()) {
    why = "it is not valid JSON";
  } else if (settings->Parse(file, &why)) {
    if (!file.contains("simulation") || networks->Configure(file["simulation"], &why)) return;
  }
  // All or nothing: half a file is not what anybody wrote.
  platform::Log::Error("The ads settings file {0} is not used ({1}); every advert setting keeps its default",
                       settingsFile, why);
  platform::SimAdNetworks::Install();
  platform::Services::Install(std::make_shared<monetization::AdsSettings>());
}

}  // namespace app
