/*
 * Runs the result callback before ShowAds returns, and raises neither OnShowAdsBegin nor
 * OnShowAdsEnd.
 */
#include "monetization/AdsManager.h"

#include "platform/Log.h"

namespace monetization {

void AdsManager::ShowAds(AdShowOptions options) {
  platform::Log::Info("No advert is ready");
  if (options.resultCallback) options.resultCallback(AdShowResult::Failed);
}

void AdsManager::ShowInterstitialAdsDefault() {}

}  // namespace monetization
