#pragma once
#include <vector>

#include "platform/Haptics.h"

namespace platform {

// Haptic feedback that is remembered instead of felt.
class SimHaptics : public IHaptics {
 public:
  void Play(HapticFeedback feedback) override { played_.push_back(feedback); }
  const std::vector<HapticFeedback>& Played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  std::vector<HapticFeedback> played_;
};

}  // namespace platform
