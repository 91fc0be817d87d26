#include "time/OrvTime.h"

#include <array>

#include "platform/Log.h"
#include "platform/Services.h"
#include "state/PlayerPrefsManager.h"

namespace gametime {

using platform::DateTime;
using platform::Log;

namespace {

struct TimeState {
  bool synced = false;
  std::optional<DateTime> netTime;
  platform::Event<> onUpdate;
};

// A setting of the process (the command line's), not game state: it survives the reset that
// gives a new game start a fresh synchronisation.
std::string& Url() {
  static std::string url = OrvTime::DefaultTimeSourceUrl;
  return url;
}

TimeState& Raw() {
  static TimeState s = [] {
    platform::ProcessState::OnReset([] { Raw() = TimeState{}; });
    return TimeState{};
  }();
  return s;
}

// Any use of the class fixes the unsynchronised time at the device's UTC time of that moment.
TimeState& State() {
  auto& s = Raw();
  if (!s.netTime) s.netTime = platform::Services::Clock().UtcNow();
  return s;
}

constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool Digits(const std::string& s, std::size_t at, std::size_t n, int& out) {
  out = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

int DaysInMonth(int year, int month) {
  static constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kLength[month - 1];
}

}  // namespace

bool OrvTime::IsNetTimeSynced() { return State().synced; }

DateTime OrvTime::NetTime() { return *State().netTime; }

platform::Event<>& OrvTime::OnNetworkTimeUpdate() { return State().onUpdate; }

bool OrvTime::IsSameDay(DateTime day1, DateTime day2) { return (day2 - day1).Days() == 0; }

void OrvTime::SetTimeSourceUrl(std::string url) { Url() = std::move(url); }

const std::string& OrvTime::TimeSourceUrl() { return Url(); }

std::optional<DateTime> OrvTime::ParseDateHeader(const std::string& t) {
  // "ddd, dd MMM yyyy HH:mm:ss GMT": fixed positions, 29 characters.
  if (t.size() != 29) return std::nullopt;
  if (t.compare(3, 2, ", ") != 0 || t[7] != ' ' || t[11] != ' ' || t[16] != ' ' || t[19] != ':' ||
      t[22] != ':' || t.compare(25, 4, " GMT") != 0)
    return std::nullopt;
  int weekday = -1, month = 0;
  for (int i = 0; i < 7; ++i)
    if (t.compare(0, 3, kDays[static_cast<std::size_t>(i)]) == 0) weekday = i;
  for (int i = 0; i < 12; ++i)
    if (t.compare(8, 3, kMonths[static_cast<std::size_t>(i)]) == 0) month = i + 1;
  int day, year, hour, minute, second;
  if (weekday < 0 || month == 0 || !Digits(t, 5, 2, day) || !Digits(t, 12, 4, year) || !Digits(t, 17, 2, hour) ||
      !Digits(t, 20, 2, minute) || !Digits(t, 23, 2, second))
    return std::nullopt;
  if (year < 1 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  DateTime when(year, month, day, hour, minute, second);
  if (when.DayOfWeek() != weekday) return std::nullopt;
  return when;
}

void OrvTime::Awake() {
  State();
  RequestNetTimeRoutine();
}

void OrvTime::RequestNetTimeRoutine() {
  if (requested_) return;
  const std::string url = TimeSourceUrl();
  if (url.empty()) {
    Log::Info("No time source is set; the network time stays unsynchronised");
    return;
  }
  if (!state::PlayerPrefsManager::UseInternetTime()) {
    Log::Info("Internet time is off in the options; the network time stays unsynchronised");
    return;
  }
  requested_ = true;
  Log::Info("Starting request network time from {0}", url);
  auto* http = platform::Services::Get<platform::IHttpClient>();
  if (!http) {
    Log::Warning("No HTTP client is installed; the network time stays unsynchronised");
    return;
  }
  request_ = http->Get(url);
  if (!request_) Log::Warning("Network time request to {0} could not be sent", url);
}

// Polled once per frame: the answer arrives on the client's thread and is taken here, on the
// main thread, where the fields are written and the subscribers called.
void OrvTime::Update() {
  if (!request_ || !request_->IsDone()) return;
  auto answer = std::move(request_);
  request_.reset();
  OnAnswer(*answer);
}

void OrvTime::OnAnswer(const platform::HttpRequest& answer) {
  if (!answer.HasResponse()) {
    Log::Warning("Network time request to {0} failed: {1}", answer.Url(), answer.Error());
    return;
  }
  if (answer.Status() >= 400) {
    Log::Warning("Network time request to {0} failed: HTTP status {1}", answer.Url(), answer.Status());
    return;
  }
  auto header = answer.Header("date");
  if (!header) {
    Log::Warning("Network time answer from {0} has no Date header", answer.Url());
    return;
  }
  auto parsed = ParseDateHeader(*header);
  if (!parsed) {
    Log::Warning("Network time answer from {0} has a malformed Date header: \"{1}\"", answer.Url(), *header);
    return;
  }
  // The header is UTC and so is every time the game compares it with: it is kept as it is.
  auto& s = State();
  s.netTime = *parsed;
  s.synced = true;
  s.onUpdate.Invoke();
  Log::Info("Time:{0} - {1}", *header, s.netTime->ToIso8601());
}

}  // namespace gametime
