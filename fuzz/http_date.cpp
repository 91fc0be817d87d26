// The trusted time's Date header. It is read exactly or not at all, so what it reads must be
// the very text of the moment it gives.
#include <cstddef>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "FuzzSupport.h"
#include "time/OrvTime.h"

namespace {

std::string Rfc1123(platform::DateTime t) {
  static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // 0001-01-01 was a Monday.
  const auto day = (t.Ticks() / platform::TimeSpan::TicksPerDay + 1) % 7;
  return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", days[day], t.Day(), months[t.Month() - 1], t.Year(),
                     t.Hour(), t.Minute(), t.Second());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto t = gametime::OrvTime::ParseDateHeader(text);
  if (t && Rfc1123(*t) != text) fuzzsupport::Broken("a Date header read as another moment");
  return 0;
}
