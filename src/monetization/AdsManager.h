#pragma once
#include "foundation/SingletonMono.h"
#include "monetization/AdShowResult.h"
#include "platform/ProcessEvent.h"

namespace monetization {

// Adverts behind one manager. Until the networks are wired in, no advert is ever ready: a
// rewarded request reports Failed at once, and interstitials are skipped.
class AdsManager : public foundation::SingletonMono<AdsManager> {
 public:
  static inline platform::ProcessEvent<> OnShowAdsBegin;
  static inline platform::ProcessEvent<> OnShowAdsEnd;

  void ShowAds(AdShowOptions options);
  void ShowInterstitialAdsDefault();
};

}  // namespace monetization
