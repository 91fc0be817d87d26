#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/SingletonMono.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/HttpClient.h"

namespace gametime {

// The game's trusted "now" for the daily reward, which must not follow the device clock the
// player can set. At creation it asks a web server once and takes the time from the answer's
// Date header; until then the time counts as not synchronised and is the device's UTC time at
// first use. The value is a snapshot: it does not advance by itself. Every time stays in UTC.
class OrvTime : public foundation::SingletonMono<OrvTime> {
 public:
  static constexpr const char* DefaultTimeSourceUrl = "http://www.debian.org/";

  static bool IsNetTimeSynced();
  static platform::DateTime NetTime();
  static platform::Event<>& OnNetworkTimeUpdate();
  static platform::DateTime UtcNow() { return NetTime(); }

  static std::int32_t HoursToSeconds(std::int32_t hours) { return hours * 3600; }
  // Less than one whole day apart, in either direction; calendar dates are not compared.
  static bool IsSameDay(platform::DateTime day1, platform::DateTime day2);

  // Where the time comes from; any web server answering plain GETs will do. Empty means none:
  // nothing is asked and the time stays unsynchronised. Kept across ProcessState resets, like
  // any other command-line setting.
  static void SetTimeSourceUrl(std::string url);
  static const std::string& TimeSourceUrl();

  // "Sun, 06 Nov 1994 08:49:37 GMT", exactly: English names, two-digit day, the literal GMT,
  // and a weekday that matches the date.
  static std::optional<platform::DateTime> ParseDateHeader(const std::string& text);

  void Awake() override;
  void Update() override;

  // Sends the one request of this component's life; the answer is taken in a later frame.
  // Nothing is sent while the player has internet time off in the options (it is sent when
  // they turn it on) or when there is no time source.
  void RequestNetTimeRoutine();
  bool IsRequestPending() const { return request_ != nullptr; }

 private:
  void OnAnswer(const platform::HttpRequest& answer);

  std::shared_ptr<platform::HttpRequest> request_;
  bool requested_ = false;
};

}  // namespace gametime
