#pragma once
#include "monetization/AdsScript.h"

namespace monetization {

// Chartboost: kept in the list, never started, never ready; a show forced on it only logs.
class AdsScriptChartboostAds : public AdsScript {
 public:
  std::string GetTypeID() const override { return "Ads.Chartboost"; }
  void InitSDK() override {}
  void UninitSDK() override {}
  bool IsInited() override { return false; }
  bool IsReady() override { return false; }
  bool IsInterstitialAdsReady() override { return false; }
};

}  // namespace monetization
