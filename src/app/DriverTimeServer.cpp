/*
 * Lets a script decide what the trusted time's web address answers, by putting a scripted HTTP
 * client in front of the installed one. TimeServerCommand() parses the word and installs the
 * wrapper; requests for TimeSourceUrl() then get a fixed Date header or a failure, and other
 * requests pass to the wrapped client.
 */
#include "app/DriverTimeServer.h"

#include <array>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "platform/DateTime.h"
#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "time/OrvTime.h"

namespace app {
namespace {

// Answers the trusted time's address itself and hands every other request to the client it
// replaced.
class ScriptedTimeServer : public platform::IHttpClient {
 public:
  ScriptedTimeServer(std::shared_ptr<platform::IHttpClient> real, std::optional<platform::DateTime> now)
      : real_(std::move(real)), now_(now) {}

  std::shared_ptr<platform::HttpRequest> Get(const std::string& url) override {
    if (url != gametime::OrvTime::TimeSourceUrl()) {
      if (real_) return real_->Get(url);
      // With no client to pass the request to, the caller still gets a request object, already
      // failed, rather than null.
      auto failed = std::make_shared<platform::HttpRequest>(url);
      failed->Fail("no network in this run");
      return failed;
    }
    auto answer = std::make_shared<platform::HttpRequest>(url);
    if (now_)
      answer->Complete(200, {{"Date", DateHeader(*now_)}}, std::string(), false);
    else
      answer->Fail("Failed to connect: Connection refused (time-server off)");
    return answer;
  }
  const std::shared_ptr<platform::IHttpClient>& Real() const { return real_; }

 private:
  // The names come from fixed English tables, as the HTTP Date format requires. Months count from
  // 1, so month 3 reads index 2, "Mar".
  static std::string DateHeader(platform::DateTime t) {
    static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDays[static_cast<std::size_t>(t.DayOfWeek())],
                       t.Day(), kMonths[static_cast<std::size_t>(t.Month() - 1)], t.Year(), t.Hour(), t.Minute(),
                       t.Second());
  }
  std::shared_ptr<platform::IHttpClient> real_;
  std::optional<platform::DateTime> now_;
};

}  // namespace

bool TimeServerCommand(const std::vector<std::string>& words, std::string* error) {
  if (words.size() != 2) {
    *error = "'time-server' takes YYYY-MM-DDTHH:MM:SSZ, off or real";
    return false;
  }
  auto installed = platform::Services::GetShared<platform::IHttpClient>();
  std::shared_ptr<platform::IHttpClient> real = installed;
  // Unwraps an earlier scripted client, so a repeated command replaces it instead of stacking
  // wrappers, and "real" can put the wrapped client back.
  if (auto* scripted = dynamic_cast<ScriptedTimeServer*>(installed.get())) real = scripted->Real();
  const std::string& what = words[1];
  if (what == "real") {
    if (real) platform::Services::Install<platform::IHttpClient>(real);
    return true;
  }
  std::optional<platform::DateTime> now;
  if (what != "off") {
    now = platform::DateTime::ParseIso8601(what);
    // The limits keep the header's year at four digits: {:04} pads 987 to 0987 but would print
    // 10000 in full.
    if (!now || now->Year() < 1 || now->Year() > 9999) {
      *error = "'time-server' takes YYYY-MM-DDTHH:MM:SSZ, off or real, not '" + what + "'";
      return false;
    }
  }
  platform::Services::Install<platform::IHttpClient>(std::make_shared<ScriptedTimeServer>(real, now));
  return true;
}

}  // namespace app
