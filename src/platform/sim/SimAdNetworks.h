#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/AdNetworkControl.h"
#include "platform/sim/SimAdMobSdk.h"
#include "platform/sim/SimAppLovinSdk.h"
#include "platform/sim/SimTapjoySdk.h"
#include "platform/sim/SimVendorAdsSdk.h"

namespace platform {

// The four simulated advert networks together, and their controls. Install() puts each SDK
// where the adapters look for it and this object where the debug panel and the driver do.
//
// Settings (the "simulation" object of the ads settings file), every field optional:
//   {"seed": 1,
//    "all":    {"fill": 1, "loadSeconds": 2, "advertSeconds": 5, "outcome": "finished"},
//    "AdMob":  {"fill": 0.5, "startFails": false}, "AppLovin": {...}, "Tapjoy": {...}, "Vendor": {...}}
class SimAdNetworks : public IAdNetworkControl {
 public:
  explicit SimAdNetworks(std::uint64_t seed = 1);

  static std::shared_ptr<SimAdNetworks> Install(std::uint64_t seed = 1);
  // The installed networks as the next launch of the game finds them: new SDKs with every
  // setting of these, and nothing loading, playing or waiting to be answered. The game clock
  // starts again at a launch, so a load or an advert left running would otherwise wait out
  // the old clock.
  static void Relaunch();

  // Applies settings; false with `error` naming the first bad field (the fields before it
  // stay applied, the rest keep their values).
  bool Configure(const nlohmann::json& simulation, std::string* error);

  std::vector<std::string> Networks() const override;
  bool SetFill(const std::string& network, double fill) override;
  bool SetLoadSeconds(const std::string& network, float seconds) override;
  bool SetAdvertSeconds(const std::string& network, float seconds) override;
  bool SetOutcome(const std::string& network, AdPlayOutcome outcome) override;
  std::optional<AdNetworkStatus> Status(const std::string& network) const override;

  SimAdMobSdk& AdMob() { return *admob_; }
  SimAppLovinSdk& AppLovin() { return *applovin_; }
  SimTapjoySdk& Tapjoy() { return *tapjoy_; }
  SimVendorAdsSdk& Vendor() { return *vendor_; }
  // By name, without regard to case, with or without the "Ads." of the adapters' ids.
  SimAdNetwork* Find(const std::string& network) const;

 private:
  std::vector<SimAdNetwork*> Select(const std::string& network) const;
  std::shared_ptr<SimAdMobSdk> admob_;
  std::shared_ptr<SimAppLovinSdk> applovin_;
  std::shared_ptr<SimTapjoySdk> tapjoy_;
  std::shared_ptr<SimVendorAdsSdk> vendor_;
  std::uint64_t seed_ = 1;
};

}  // namespace platform
