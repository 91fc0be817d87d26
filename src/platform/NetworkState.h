#pragma once

namespace platform {

// How the device reaches the network, as the phone reports it.
enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

class INetworkState {
 public:
  virtual ~INetworkState() = default;
  virtual NetworkReachability Reachability() const = 0;
};

}  // namespace platform
