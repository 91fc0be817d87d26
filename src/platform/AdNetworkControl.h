#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

// How a simulated advert plays out when the player does nothing about it.
enum class AdPlayOutcome {
  Finished,  // plays to the end (in the window the player may still close it early)
  Skipped,   // closed halfway
  Failed,    // the network cannot show it
  LeaveApp,  // the player leaves the app halfway
};

const char* AdPlayOutcomeName(AdPlayOutcome outcome);
// "finished", "skipped", "failed", "leave"; nothing for any other text.
std::optional<AdPlayOutcome> ParseAdPlayOutcome(const std::string& text);

// What one simulated advert network is doing, for the debug panel and the driver.
struct AdNetworkStatus {
  std::string network;
  bool started = false;        // initialised or connected
  bool rewardedLoaded = false;
  bool interstitialLoaded = false;
  bool loading = false;
  bool showing = false;
  double fill = 1;             // chance that a load finds an advert
  float loadSeconds = 0;
  float advertSeconds = 0;
  AdPlayOutcome outcome = AdPlayOutcome::Finished;
  int loads = 0, noFills = 0, shows = 0, completed = 0;
  std::string lastEvent;       // the newest thing the network did, in words
};

// The controls of the simulated advert networks: what the debug panel and the automation
// driver turn. Networks are named as their adapters' type ids without "Ads." ("AdMob",
// "AppLovin", "Tapjoy", "Vendor"); "all" addresses every one. Installed only where the
// networks are simulated.
class IAdNetworkControl {
 public:
  virtual ~IAdNetworkControl() = default;
  virtual std::vector<std::string> Networks() const = 0;
  // False when no such network exists or the value is out of range.
  virtual bool SetFill(const std::string& network, double fill) = 0;
  virtual bool SetLoadSeconds(const std::string& network, float seconds) = 0;
  virtual bool SetAdvertSeconds(const std::string& network, float seconds) = 0;
  virtual bool SetOutcome(const std::string& network, AdPlayOutcome outcome) = 0;
  virtual std::optional<AdNetworkStatus> Status(const std::string& network) const = 0;
};

}  // namespace platform
