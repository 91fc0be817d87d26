#pragma once
#include "foundation/SingletonMono.h"

namespace services {

// Sign-in to the leaderboard service; there is none on this platform yet.
class SocialController : public foundation::SingletonMono<SocialController> {
 public:
  void Login() {}
};

}  // namespace services
