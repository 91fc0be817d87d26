#pragma once
#include "platform/NetworkState.h"

namespace platform {

// A network that is as reachable as it is told to be (Wi-Fi unless set otherwise).
class SimNetworkState : public INetworkState {
 public:
  explicit SimNetworkState(NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork)
      : reachability_(reachability) {}
  NetworkReachability Reachability() const override {
    ++queries_;
    return reachability_;
  }
  void SetReachability(NetworkReachability r) { reachability_ = r; }
  int Queries() const { return queries_; }

 private:
  NetworkReachability reachability_;
  mutable int queries_ = 0;
};

}  // namespace platform
