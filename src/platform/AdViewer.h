#pragma once
#include <functional>
#include <string>

namespace platform {

// The two kinds of advert a network plays.
enum class AdFormat { Rewarded, Interstitial };

// How a shown advert ended, as the player's screen tells it.
enum class AdViewEnd {
  Completed,    // played to the end, then closed
  ClosedEarly,  // the close control was used before the end
  LeftApp,      // the player left the app from the advert
};

const char* AdFormatName(AdFormat format);
const char* AdViewEndName(AdViewEnd end);

// One advert to put in front of the game until it ends.
struct AdViewRequest {
  std::string network;  // shown in the advert's corner, e.g. "AdMob"
  AdFormat format = AdFormat::Rewarded;
  float seconds = 5;    // the advert's length on the game clock
  // A scripted viewer: when set, the advert ends this way `autoEndAt` seconds in unless the
  // player ends it first.
  bool autoEnd = false;
  AdViewEnd autoEndHow = AdViewEnd::Completed;
  float autoEndAt = 0;
  // Called exactly once, on the main thread, when the advert is gone.
  std::function<void(AdViewEnd)> onEnd;
};

// Where an advert network's SDK puts its full-screen advert. On a phone that is the network's
// own activity; on the desktop the window draws a "house advert" overlay. Without a viewer the
// simulated networks play adverts unseen, on the game clock.
class IAdViewer {
 public:
  virtual ~IAdViewer() = default;
  virtual void Present(AdViewRequest request) = 0;
  virtual bool IsPresenting() const = 0;
};

}  // namespace platform
