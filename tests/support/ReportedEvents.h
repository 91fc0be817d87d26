#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/AnalyticsTrackers.h"
#include "platform/Services.h"
#include "platform/net/EventsFile.h"
#include "platform/sim/SimTrackers.h"

namespace testsupport {

// What the game told the analytics services: the three trackers as the phone's SDKs would hear
// it, and the events file it writes, in a folder of the test's own. Installed when made.
class ReportedEvents {
 public:
  ReportedEvents()
      : folder_(std::filesystem::temp_directory_path() /
                ("tindlers-events-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(folder_);
    platform::Services::Install<platform::IAttributionTracker>(attribution);
    platform::Services::Install<platform::ITapjoyTracker>(offers);
    platform::Services::Install<platform::IAppLovinTracker>(adverts);
    platform::EventsFileOptions options;
    options.folder = folder_.string();
    file_ = std::make_shared<platform::EventsFile>(options);
    platform::Services::Install<platform::IAnalyticsLog>(file_);
  }
  ~ReportedEvents() {
    platform::Services::Remove<platform::IAnalyticsLog>();
    file_.reset();
    std::filesystem::remove_all(folder_);
  }

  // How often each tracker heard exactly this call.
  int Heard(const platform::TrackerCall& call) const {
    int n = 0;
    for (const auto* calls : {&attribution->calls, &offers->calls, &adverts->calls})
      for (const auto& c : *calls) n += c == call;
    return n;
  }
  // How often the events file holds this event of this service, with exactly these parameters.
  int Written(const std::string& service, const platform::TrackerCall& call) {
    file_->Flush();
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [k, v] : call.params) params[k] = v;
    int n = 0;
    std::ifstream in(file_->Path());
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      n += j.is_object() && j["service"] == service && j["event"] == call.name && j["params"] == params;
    }
    return n;
  }

  std::shared_ptr<platform::SimAttributionTracker> attribution = std::make_shared<platform::SimAttributionTracker>();
  std::shared_ptr<platform::SimTapjoyTracker> offers = std::make_shared<platform::SimTapjoyTracker>();
  std::shared_ptr<platform::SimAppLovinTracker> adverts = std::make_shared<platform::SimAppLovinTracker>();

 private:
  std::filesystem::path folder_;
  std::shared_ptr<platform::EventsFile> file_;
};

// The calls one SendEventHit makes: a rich event to the attribution service, a tracked event
// to the offer network.
inline platform::TrackerCall RichEvent(const std::string& category, const std::string& action, const std::string& label,
                                       long value) {
  return {"TrackRichEvent", category, {{"action", action}, {"label", label}, {"Value", std::to_string(value)}}};
}
inline platform::TrackerCall OfferEvent(const std::string& category, const std::string& action,
                                        const std::string& label, long value) {
  return {"TrackEvent",
          category,
          {{"name", action}, {"parameter1", label}, {"parameter2", ""}, {"value", std::to_string(value)}}};
}

}  // namespace testsupport
