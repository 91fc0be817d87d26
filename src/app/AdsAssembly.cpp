/*
 * Creates the advert manager's object, hangs one child object per network adapter under it and
 * returns the manager. The order of the add calls is the order of AdsProvider, so moving a line
 * changes the rotation.
 */
#include "app/AdsAssembly.h"

#include "monetization/AdsManager.h"
#include "monetization/AdsScriptAdMobAds.h"
#include "monetization/AdsScriptAppLovinAds.h"
#include "monetization/AdsScriptChartboostAds.h"
#include "monetization/AdsScriptTapjoyAds.h"
#include "monetization/AdsScriptVendorAds.h"
#include "monetization/AdsScriptVungleAds.h"
#include "platform/Scene.h"

namespace app {

monetization::AdsManager* BuildAds(platform::Scene& scene) {
  auto* root = scene.CreateObject("AdsManager");
  auto* ads = root->AddComponent<monetization::AdsManager>();
  // No argument carries the adapter type, so it can't be deduced and each call names it through
  // operator().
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

}  // namespace app
