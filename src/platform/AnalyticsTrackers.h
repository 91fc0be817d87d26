#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/DateTime.h"

namespace platform {

// Parameters of one reported event, in the order they were given.
using EventParams = std::vector<std::pair<std::string, std::string>>;

// The attribution service: where installs come from, and rich in-app events with text
// parameters.
class IAttributionTracker {
 public:
  virtual ~IAttributionTracker() = default;
  virtual void SetDeveloperKey(const std::string& key) = 0;
  virtual void SetIsDebug(bool debug) = 0;
  virtual void SetAppId(const std::string& appId) = 0;
  virtual void Init(const std::string& key) = 0;
  // The service hands the install's conversion data to the scene object of that name.
  virtual void GetConversionData(const std::string& objectName) = 0;
  virtual void TrackRichEvent(const std::string& name, const EventParams& params) = 0;
};

// The offer network's event tracking: events by category and name with two text parameters
// and a value, and store purchases.
class ITapjoyTracker {
 public:
  virtual ~ITapjoyTracker() = default;
  virtual void TrackEvent(const std::string& category, const std::string& name, const std::string& parameter1,
                          const std::string& parameter2, std::int64_t value) = 0;
  virtual void TrackPurchaseInAppleStore(const std::string& productId, const std::string& currencyCode,
                                         double price, const std::string& transactionId,
                                         const std::string& campaignId) = 0;
};

// The advert network's event tracking: named events with text parameters.
class IAppLovinTracker {
 public:
  virtual ~IAppLovinTracker() = default;
  virtual void TrackEvent(const std::string& name, const EventParams& params) = 0;
};

// One event as it went out to a tracker, for the player's and the developer's own record.
struct AnalyticsRecord {
  DateTime time;
  std::string service;  // "attribution", "tapjoy" or "applovin"
  std::string event;
  EventParams params;
};

// Where every reported event is also written down. Append is called on the main thread once
// per event and must cost the frame next to nothing.
class IAnalyticsLog {
 public:
  virtual ~IAnalyticsLog() = default;
  virtual void Append(AnalyticsRecord record) = 0;
  // Write out what is waiting; returns when it is written (or given up on).
  virtual void Flush() {}
};

}  // namespace platform
