#pragma once
#include <functional>

namespace monetization {

enum class AdShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// A request for an advert; the result always comes back through the callback.
struct AdShowOptions {
  std::function<void(AdShowResult)> resultCallback;
};

}  // namespace monetization
