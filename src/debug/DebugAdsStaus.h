#pragma once
#include <memory>
#include <string>

#include "monetization/AdShowResult.h"
#include "platform/Component.h"

namespace monetization {
class AdsScript;
}

namespace debug {

// One row of the debug panel's advert list: what one network adapter is doing, refreshed every
// frame, and two buttons that ask that adapter itself for an advert, past the mediation (so no
// begin or end event, no loading popup and no reward).
class DebugAdsStaus : public platform::Component {
 public:
  monetization::AdsScript* AdsObject = nullptr;
  // Shows `adapter` from now on; the row lets go of it if it is destroyed first.
  void SetAdsObject(monetization::AdsScript* adapter);
  // The adapter while it lives, else null.
  monetization::AdsScript* Adapter() const;
  std::string AdsName;
  std::string AdsRemoteOn;
  std::string IsReady;
  std::string IsInterstitialVideoReady;
  // What the last advert asked from this row ended as ("" until one ends).
  std::string LastShown;

  void OnClickReady();
  void OnClickInterstitial();
  void ShowAds(monetization::AdShowResult result);

  // The texts from the adapter as it is now.
  void Refresh();
  void Update() override { Refresh(); }

 private:
  monetization::AdShowOptions Options();
  std::weak_ptr<bool> adsAlive_;
};

}  // namespace debug
