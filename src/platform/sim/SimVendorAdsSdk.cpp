/*
 * Maps placement ids to units of a simulated ad network and keeps those units loaded without being
 * asked. A unit is made when IsReady or Show first meets its id, and loading can start once
 * Initialize has marked the core as started. Results come back through callbacks given to the
 * core, so DispatchEvents has to be called regularly.
 */
#include "platform/sim/SimVendorAdsSdk.h"

namespace platform {

SimVendorAdsSdk::SimVendorAdsSdk(std::uint64_t seed) : core_("Vendor", seed) {}

void SimVendorAdsSdk::Initialize(const std::string& projectId) {
  projectId_ = projectId;
  core_.SetStarted(true);
  core_.Note("initialised");
  // Placements met before initialisation were turned away by Reload and get their first load here.
  // SetStarted has to come earlier, or they would be turned away again.
  for (auto& [id, unit] : placements_) Reload(unit);
}

// Const because IsReady is, although it may register a unit; hence the mutable members. The search
// is case-sensitive, so "Rewarded" gives an interstitial.
SimAdNetwork::UnitId SimVendorAdsSdk::UnitOf(const std::string& placementId) const {
  auto it = placements_.find(placementId);
  if (it != placements_.end()) return it->second;
  const bool rewarded = placementId.find("rewarded") != std::string::npos;
  auto unit = core_.AddUnit(rewarded ? AdFormat::Rewarded : AdFormat::Interstitial);
  placements_[placementId] = unit;
  return unit;
}

void SimVendorAdsSdk::Reload(SimAdNetwork::UnitId unit) {
  if (!core_.Started()) return;
  // A placement that found no advert tries again after a while, as the SDK does by itself.
  core_.Load(unit, [this, unit](bool filled, const std::string&) {
    if (!filled) core_.Post([this, unit] { Reload(unit); });
  });
}

bool SimVendorAdsSdk::IsReady(const std::string& placementId) const {
  auto unit = UnitOf(placementId);
  if (!core_.IsLoaded(unit) && !core_.IsLoading(unit)) const_cast<SimVendorAdsSdk*>(this)->Reload(unit);
  return core_.IsLoaded(unit);
}

void SimVendorAdsSdk::Show(const std::string& placementId, std::function<void(VendorAdsResult)> resultCallback) {
  auto unit = UnitOf(placementId);
  // The callbacks share this one function and the first answer empties it, so a show that both
  // reports an error and returns false still answers the caller once.
  auto cb = std::make_shared<std::function<void(VendorAdsResult)>>(std::move(resultCallback));
  auto answer = [cb](VendorAdsResult r) {
    if (*cb) (*cb)(r);
    *cb = nullptr;
  };
  bool shown = core_.Show(unit, {nullptr, [answer](const std::string&) { answer(VendorAdsResult::Failed); },
                                 [this, unit, answer](AdViewEnd how) {
                                   answer(how == AdViewEnd::Completed ? VendorAdsResult::Finished
                                                                      : VendorAdsResult::Skipped);
                                   Reload(unit);
                                 }});
  if (!shown) core_.Post([answer] { answer(VendorAdsResult::Failed); });
}

void SimVendorAdsSdk::DispatchEvents() { core_.Dispatch(); }

}  // namespace platform
