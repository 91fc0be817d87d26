#pragma once
#include "foundation/SingletonMono.h"
#include "monetization/AdShowResult.h"
#include "platform/Event.h"

namespace monetization {

// Adverts behind one manager. Until the networks are wired in, no advert is ever ready: a
// rewarded request reports Failed at once, and interstitials are skipped.
class AdsManager : public foundation::SingletonMono<AdsManager> {
 public:
  static inline platform::Event<> OnShowAdsBegin;
  static inline platform::Event<> OnShowAdsEnd;

  void ShowAds(AdShowOptions options);
  void ShowInterstitialAdsDefault();
};

}  // namespace monetization
