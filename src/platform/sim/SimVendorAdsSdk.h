#pragma once
#include <map>

#include "platform/VendorAdsSdk.h"
#include "platform/sim/SimAdNetwork.h"

namespace platform {

// The engine vendor's network, simulated: once initialised it loads every placement it is
// asked about by itself, and loads it again after each show. A placement whose id contains
// "rewarded" plays rewarded adverts, any other interstitials.
class SimVendorAdsSdk : public IVendorAdsSdk {
 public:
  explicit SimVendorAdsSdk(std::uint64_t seed = 1);
  void SetDebugMode(bool on) override { debug_ = on; }
  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return core_.Started(); }
  void Initialize(const std::string& projectId) override;
  bool IsReady(const std::string& placementId) const override;
  void Show(const std::string& placementId, std::function<void(VendorAdsResult)> resultCallback) override;
  void DispatchEvents() override;

  SimAdNetwork& Core() { return core_; }
  const std::string& ProjectId() const { return projectId_; }
  bool DebugMode() const { return debug_; }

 private:
  SimAdNetwork::UnitId UnitOf(const std::string& placementId) const;
  void Reload(SimAdNetwork::UnitId unit);
  mutable SimAdNetwork core_;
  mutable std::map<std::string, SimAdNetwork::UnitId> placements_;
  std::string projectId_;
  bool debug_ = true;
};

}  // namespace platform
