#pragma once
#include <map>
#include <memory>

#include "platform/TapjoySdk.h"
#include "platform/sim/SimAdNetwork.h"

namespace platform {

// Tapjoy, simulated. Connecting takes half a second (and fails when the settings say the SDK
// cannot start). A placement named "rewardVideo" plays rewarded adverts, any other
// interstitials. A content request answers with request success (with or without content),
// then content ready; a show raises content show and video start, then video complete when
// watched to the end, then content dismiss; video error when it cannot show.
class SimTapjoySdk : public ITapjoySdk {
 public:
  explicit SimTapjoySdk(std::uint64_t seed = 1);
  void SetDebugEnabled(bool on) override { debug_ = on; }
  void Connect(const std::string& sdkKey) override;
  bool IsConnected() const override { return connected_; }
  std::shared_ptr<ITapjoyPlacement> CreatePlacement(const std::string& name) override;
  void CompleteActionRequest(const std::string& requestId) override { completedRequests_.push_back(requestId); }
  void ShowDefaultEarnedCurrencyAlert() override {}
  void DispatchEvents() override;

  SimAdNetwork& Core() { return *core_; }
  const std::string& SdkKey() const { return sdkKey_; }
  bool DebugEnabled() const { return debug_; }

  static constexpr float ConnectSeconds = 0.5f;

 private:
  class Placement;
  std::shared_ptr<SimAdNetwork> core_;
  std::string sdkKey_;
  bool debug_ = true;
  bool connecting_ = false;
  bool connected_ = false;
  double connectAt_ = 0;
  std::vector<std::string> completedRequests_;
};

}  // namespace platform
