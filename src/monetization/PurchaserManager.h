#pragma once
#include "foundation/SingletonMono.h"

namespace monetization {

// Store purchases. Nothing has been bought in this build's store yet.
class PurchaserManager : public foundation::SingletonMono<PurchaserManager> {
 public:
  static bool IsVIP() { return false; }
};

}  // namespace monetization
