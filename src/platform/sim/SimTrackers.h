#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/AnalyticsTrackers.h"

namespace platform {

// The three trackers, remembering every call instead of sending it anywhere. Each call is kept
// as a name and its values in the order given, so a test can compare it against a table.
struct TrackerCall {
  std::string call;  // the operation, e.g. "TrackRichEvent"
  std::string name;  // the event's name or category, where it has one
  EventParams params;
  bool operator==(const TrackerCall&) const = default;
};

// How a test failure shows a call: Init("key") or TrackEvent Game {name=..., value=...}.
inline void PrintTo(const TrackerCall& c, std::ostream* os) {
  *os << c.call << " " << c.name << " {";
  for (std::size_t i = 0; i < c.params.size(); ++i) *os << (i ? ", " : "") << c.params[i].first << "=" << c.params[i].second;
  *os << "}";
}

class SimAttributionTracker : public IAttributionTracker {
 public:
  void SetDeveloperKey(const std::string& key) override { Add("SetDeveloperKey", key, {}); }
  void SetIsDebug(bool debug) override { Add("SetIsDebug", debug ? "true" : "false", {}); }
  void SetAppId(const std::string& appId) override { Add("SetAppId", appId, {}); }
  void Init(const std::string& key) override { Add("Init", key, {}); }
  void GetConversionData(const std::string& objectName) override { Add("GetConversionData", objectName, {}); }
  void TrackRichEvent(const std::string& name, const EventParams& params) override {
    Add("TrackRichEvent", name, params);
  }
  std::vector<TrackerCall> calls;

 private:
  void Add(const char* call, std::string name, EventParams params) {
    calls.push_back({call, std::move(name), std::move(params)});
  }
};

class SimTapjoyTracker : public ITapjoyTracker {
 public:
  void TrackEvent(const std::string& category, const std::string& name, const std::string& parameter1,
                  const std::string& parameter2, std::int64_t value) override {
    calls.push_back({"TrackEvent", category,
                     {{"name", name}, {"parameter1", parameter1}, {"parameter2", parameter2},
                      {"value", std::to_string(value)}}});
  }
  void TrackPurchaseInAppleStore(const std::string& productId, const std::string& currencyCode, double price,
                                 const std::string& transactionId, const std::string& campaignId) override {
    calls.push_back({"TrackPurchaseInAppleStore", productId,
                     {{"currencyCode", currencyCode}, {"price", std::to_string(price)},
                      {"transactionId", transactionId}, {"campaignId", campaignId}}});
    prices.push_back(price);
  }
  std::vector<TrackerCall> calls;
  std::vector<double> prices;  // the purchase prices exactly as given
};

class SimAppLovinTracker : public IAppLovinTracker {
 public:
  void TrackEvent(const std::string& name, const EventParams& params) override {
    calls.push_back({"TrackEvent", name, params});
  }
  std::vector<TrackerCall> calls;
};

// The events file, kept in memory.
class MemoryAnalyticsLog : public IAnalyticsLog {
 public:
  void Append(AnalyticsRecord record) override { records.push_back(std::move(record)); }
  std::vector<AnalyticsRecord> records;
};

}  // namespace platform
