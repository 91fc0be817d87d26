/*
 * Collects stateless helpers for display text, dictionary reads, digests, storage paths, device
 * services and random draws. The dictionary reads share one path: Lookup finds the entry or logs
 * why it cannot, TextOf turns the entry into text, and a parser reads that text, so a number
 * stored as a string reads like a bare one. Platform services are fetched anew at each call and
 * nothing is cached here. Without a network, dialog or haptics service the helpers report no
 * connection or do nothing.
 */
#include "foundation/OrvTool.h"

#include <openssl/evp.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>
#include <pwd.h>
#include <unistd.h>

#include "foundation/AppName.h"
#include "foundation/SystemTools.h"
#include "platform/DialogService.h"
#include "platform/Haptics.h"
#include "platform/NetworkState.h"
#include "platform/Resources.h"
#include "platform/Services.h"

namespace foundation {

using nlohmann::json;
using platform::Log;
using platform::TimeSpan;

namespace {


// An integer with at least two digits, the sign in front ("05", "-05", "123").
void AppendTwoDigits(std::string& out, long long v) {
  if (v < 0) {
    out += '-';
    v = -v;
  }
  if (v < 10) out += '0';
  out += std::to_string(v);
}

// A double as .NET's default text writes it: the shortest digits that read back the same,
// positional from 10^-5 up to below 10^15, otherwise "1E+15" / "1E-05".
std::string DoubleText(double v) {
  // Handled before to_chars, which would spell these values "nan" and "inf" instead of the
  // spellings used here.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  // The scientific form yields both the shortest digits and the decimal exponent that picks the
  // layout. 1.5e15 comes out as "1.5e+15", has exponent 15 and leaves as "1.5E+15"; 123456 has
  // exponent 5 and is written positionally.
  auto sci = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string s(buf, sci.ptr);
  const auto e = s.find('e');
  const int exp = std::atoi(s.c_str() + e + 1);
  if (exp >= 15 || exp < -5) {
    std::string out = s.substr(0, e) + "E";
    out += exp < 0 ? '-' : '+';
    const int a = exp < 0 ? -exp : exp;
    if (a < 10) out += '0';
    out += std::to_string(a);
    return out;
  }
  // Large exponents have already returned, so the positional text is short and stays well inside
  // the 64 bytes.
  auto fixed = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, fixed.ptr);
}

// The text form of a dictionary value, as the game's reads convert it.
std::string TextOf(const json& v) {
  // Strings pass through without quotes, and null becomes empty text. Arrays and objects become
  // JSON text, which lets ReadDictionaryMembers parse a nested object and a string holding JSON in
  // the same way.
  switch (v.type()) {
    case json::value_t::string: return v.get_ref<const std::string&>();
    case json::value_t::boolean: return v.get<bool>() ? "True" : "False";
    case json::value_t::number_integer: return std::to_string(v.get<std::int64_t>());
    case json::value_t::number_unsigned: return std::to_string(v.get<std::uint64_t>());
    case json::value_t::number_float: return DoubleText(v.get<double>());
    case json::value_t::null:
    case json::value_t::discarded: return {};
    default: return v.dump();
  }
}

// The value under `key`, or null (after the messages) when the dictionary is null or the
// key is missing.
const json* Lookup(const std::string& key, const json* dict, bool warnMissing = true) {
  // A null dictionary is logged as an error whatever warnMissing says; the flag silences just the
  // missing-key message. A value that is not an object is treated as having no such key.
  if (!dict) {
    Log::Error("Dictionary data is null for {}", key);
    return nullptr;
  }
  if (dict->is_object()) {
    auto it = dict->find(key);
    // The pointer aims into the caller's dictionary, so it must not outlive that dictionary or the
    // entry.
    if (it != dict->end()) return &*it;
  }
  if (warnMissing) Log::Warning("Key does not exist in Dictionary data:{}", key);
  return nullptr;
}

// The default covers a missing key and a JSON null. An entry that is there but malformed or out of
// range reads as 0 instead: 300 read as a byte gives 0 even when the default is 7.
template <typename T>
T ReadInteger(const std::string& key, const json* dict, T defaultVal) {
  const json* v = Lookup(key, dict);
  if (!v || v->is_null()) return defaultVal;
  // Parsing runs in 64 bits with T's own limits as the accepted range, so the cast back to T
  // cannot lose bits.
  return static_cast<T>(ConvertEx::ParseInteger(TextOf(*v), std::numeric_limits<T>::min(),
                                                std::numeric_limits<T>::max())
                            .value_or(0));
}

// "True"/"False" in any case, with surrounding white space, as the game's texts hold them.
std::optional<bool> ParseBool(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || (s.front() >= '\t' && s.front() <= '\r'))) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || (s.back() >= '\t' && s.back() <= '\r'))) s.remove_suffix(1);
  // Lowers just the text's side, so `w` must be given in lower case. The length check comes first
  // because the loop indexes both by the same position.
  auto eq = [&](std::string_view w) {
    if (s.size() != w.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(s[i])) != w[i]) return false;
    return true;
  };
  if (eq("true")) return true;
  if (eq("false")) return false;
  return std::nullopt;
}

// Dates as the game writes them: ISO 8601, or the culture-independent general pattern
// "MM/dd/yyyy HH:mm:ss".
std::optional<platform::DateTime> ParseDate(const std::string& text) {
  // ISO 8601 is tried first; the slash pattern below is the fallback, with the month before the
  // day.
  if (auto d = platform::DateTime::ParseIso8601(text)) return d;
  int mo = 0, d = 0, y = 0, h = 0, mi = 0, s = 0;
  char tail = 0;
  // The final %c matches when something follows the seconds, making the count 7. Requiring exactly
  // 6 therefore rejects both cut-off text and trailing characters.
  const int n = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &mo, &d, &y, &h, &mi, &s, &tail);
  if (n != 6 || mo < 1 || mo > 12 || d < 1 || d > 31 || y < 1 || h > 23 || mi > 59 || s > 59 || h < 0 ||
      mi < 0 || s < 0)
    return std::nullopt;
  // The checks above let day 31 through for each month, so the day is compared again after
  // construction to catch dates that do not exist.
  platform::DateTime dt(y, mo, d, h, mi, s);
  if (dt.Day() != d) return std::nullopt;  // 31 April and the like
  return dt;
}

// Two lower-case digits per byte, high half first, so the byte 10 becomes "0a" and leading zeros
// are kept.
std::string Hex(const unsigned char* bytes, unsigned int n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (unsigned int i = 0; i < n; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0xF];
  }
  return out;
}

// The buffer has OpenSSL's largest digest size, and `n` receives the length really written: 16
// bytes for MD5, hence 32 hex characters.
std::string Digest(const EVP_MD* md, const std::string& source) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(source.data(), source.size(), out, &n, md, nullptr);
  return Hex(out, n);
}

// A non-empty HOME wins, then the password entry of the current user, then the working directory.
// The entry's text is copied into the returned string, as getpwuid's storage may be overwritten by
// a later call.
std::string HomeFolder() {
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

// DataPath uses this as its folder name, so changing AppName moves the data folder and leaves
// files in the old one behind.
std::string LowerAppName() {
  std::string s(AppName);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// ---- Numbers and durations as text ------------------------------------------------------------

std::string OrvTool::ShowDoubleInShortString(double iValue) { return SystemTools::ToUnitString(iValue); }

// Hours appear when they are above zero or when days are shown. 5 min 9 s gives "05:09", 3 h more
// gives "03:05:09", and one day with no hours gives "1d 00:05:09". The flag has no effect.
std::string OrvTool::ShowTimeSpan(TimeSpan iTimeSpan, bool /*needToShowHourAsZero*/) {
  std::string out;
  if (iTimeSpan.Days() >= 1) {
    out = std::to_string(iTimeSpan.Days()) + "d ";
    AppendTwoDigits(out, iTimeSpan.Hours());
    out += ':';
  } else if (iTimeSpan.Hours() > 0) {
    AppendTwoDigits(out, iTimeSpan.Hours());
    out += ':';
  }
  AppendTwoDigits(out, iTimeSpan.Minutes());
  out += ':';
  AppendTwoDigits(out, iTimeSpan.Seconds());
  return out;
}

// Days are folded into the hours by using the total, cut to whole hours: 1 day, 2 h and 5 min
// gives "26:05".
std::string OrvTool::ShowTimeSpanHoursMinutes(TimeSpan iTimeSpan) {
  std::string out;
  AppendTwoDigits(out, static_cast<long long>(iTimeSpan.TotalHours()));
  out += ':';
  AppendTwoDigits(out, iTimeSpan.Minutes());
  return out;
}

std::string OrvTool::ShowTimeSpanHoursMinutesSeconds(TimeSpan iTimeSpan) {
  std::string out = ShowTimeSpanHoursMinutes(iTimeSpan);
  out += ':';
  AppendTwoDigits(out, iTimeSpan.Seconds());
  return out;
}

// Takes the hour within the day, so whole days are dropped. 15:05 gives "03:05pm", and 12 stays 12
// and counts as pm.
std::string OrvTool::ShowTimeSpanHoursMinutesAMPM(TimeSpan iTimeSpan) {
  const int h = iTimeSpan.Hours();
  std::string out;
  AppendTwoDigits(out, h < 13 ? h : h - 12);
  out += ':';
  AppendTwoDigits(out, iTimeSpan.Minutes());
  out += h > 11 ? "pm" : "am";
  return out;
}

// Minutes are not carried into hours: 3725 seconds gives "62:05".
std::string OrvTool::ShowTimeMMSS(std::int32_t timeInSeconds) {
  std::string out;
  AppendTwoDigits(out, timeInSeconds / 60);
  out += ':';
  AppendTwoDigits(out, timeInSeconds % 60);
  return out;
}

// Differs from ShowTimeMMSS in leaving the minutes unpadded: 65 seconds gives "1:05", not "01:05".
std::string OrvTool::ShowTimeMSS(std::int32_t timeInSeconds) {
  std::string out = std::to_string(timeInSeconds / 60);
  out += ':';
  AppendTwoDigits(out, timeInSeconds % 60);
  return out;
}

// ---- Colour tags and numerals -------------------------------------------------------------

std::string OrvTool::FormatColorText(platform::Color clr, const std::string& text) {
  // Clamps before converting, since casting a float outside int's range is undefined. The fraction
  // is cut, so 0.5 becomes 127.5, then 127, written as 7F.
  auto channel = [](float c) {
    const float v = c * 255.0f;
    if (!(v > 0.0f)) return 0;  // also NaN
    return v >= 255.0f ? 255 : static_cast<int>(v);
  };
  // The closing "[-]" ends the colour, and alpha is not written: white around "Hi" gives
  // "[FFFFFF]Hi[-]".
  return fmt::format("[{:02X}{:02X}{:02X}]{}[-]", channel(clr.r), channel(clr.g), channel(clr.b), text);
}

// Drops every bracketed run, whatever it holds, not just colours: "[FF0000]Hi[-]" becomes "Hi",
// and "[note]" vanishes too.
std::string OrvTool::StripColorTags(const std::string& origText) {
  std::string out;
  out.reserve(origText.size());
  std::size_t i = 0;
  while (i < origText.size()) {
    if (origText[i] == '[') {
      // The shortest run up to the next "]", which may not cross a line break.
      std::size_t j = i + 1;
      while (j < origText.size() && origText[j] != ']' && origText[j] != '\n') ++j;
      if (j < origText.size() && origText[j] == ']') {
        i = j + 1;
        continue;
      }
    }
    // Ordinary characters land here, and so does a "[" with no "]" before the line or text ends;
    // it is kept as plain text.
    out += origText[i++];
  }
  Log::Info("Original: {}, stripped: {}", origText, out);
  return out;
}

std::string OrvTool::ToRoman(std::int32_t number) {
  // Standard numerals have no zero and stop at 3999, so other numbers give empty text.
  if (number < 1 || number > 3999) return {};
  // The order must stay descending, with the subtractive pairs in their places, because the loop
  // takes the largest value that still fits. 1994 goes 1000, 900, 90, 4 and gives "MCMXCIV";
  // without the pairs, 4 would come out as "IIII".
  static constexpr std::array<std::pair<int, const char*>, 13> kNumerals{{{1000, "M"},
                                                                           {900, "CM"},
                                                                           {500, "D"},
                                                                           {400, "CD"},
                                                                           {100, "C"},
                                                                           {90, "XC"},
                                                                           {50, "L"},
                                                                           {40, "XL"},
                                                                           {10, "X"},
                                                                           {9, "IX"},
                                                                           {5, "V"},
                                                                           {4, "IV"},
                                                                           {1, "I"}}};
  std::string out;
  for (const auto& [value, letters] : kNumerals) {
    while (number >= value) {
      out += letters;
      number -= value;
    }
  }
  return out;
}

// ---- Reads from a text-keyed dictionary ---------------------------------------------------

bool OrvTool::GetBoolFromDict(const std::string& key, const json* dict, bool defaultVal) {
  // The default serves a missing key or dictionary. An entry that is neither true nor false, such
  // as 1 or null, reads as false.
  const json* v = Lookup(key, dict);
  if (!v) return defaultVal;
  return ParseBool(TextOf(*v)).value_or(false);
}

std::int32_t OrvTool::GetIntFromDict(const std::string& key, const json* dict, std::int32_t defaultVal) {
  return ReadInteger<std::int32_t>(key, dict, defaultVal);
}

std::uint32_t OrvTool::GetUIntFromDict(const std::string& key, const json* dict, std::uint32_t defaultVal) {
  return ReadInteger<std::uint32_t>(key, dict, defaultVal);
}

std::uint8_t OrvTool::GetByteFromDict(const std::string& key, const json* dict, std::uint8_t defaultVal) {
  return ReadInteger<std::uint8_t>(key, dict, defaultVal);
}

// Unlike the integer reads, a JSON null does not take the default here: its empty text fails to
// parse and gives 0.
double OrvTool::GetDoubleFromDict(const std::string& key, const json* dict, double defaultValue) {
  const json* v = Lookup(key, dict);
  if (!v) return defaultValue;
  return ConvertEx::ParseDouble(TextOf(*v)).value_or(0.0);
}

float OrvTool::GetFloatFromDict(const std::string& key, const json* dict) {
  const json* v = Lookup(key, dict);
  if (!v) return 0.0f;
  return ConvertEx::ParseFloat(TextOf(*v)).value_or(0.0f);
}

// Without a default parameter, 0 can mean a missing key, unreadable text or a stored 0.
std::int64_t OrvTool::GetLongFromDict(const std::string& key, const json* dict) {
  const json* v = Lookup(key, dict);
  if (!v) return 0;
  return ConvertEx::ParseInteger(TextOf(*v), std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max())
      .value_or(0);
}

// MinValue stands for both a missing key and an unreadable date, so callers cannot tell the two
// apart.
platform::DateTime OrvTool::GetDateTimeFromDict(const std::string& key, const json* dict) {
  const json* v = Lookup(key, dict);
  if (!v) return platform::DateTime::MinValue();
  return ParseDate(TextOf(*v)).value_or(platform::DateTime::MinValue());
}

// Turning the warning off hides just the missing-key message; a null dictionary is still logged as
// an error.
std::string OrvTool::GetStringFromDict(const std::string& key, const json* dict, bool iShowWarning) {
  const json* v = Lookup(key, dict, iShowWarning);
  return v ? TextOf(*v) : std::string();
}

// Returns a view into `dict`, not a copy. Null means a missing key or a value that is not an
// array, and neither logs a warning.
const json* OrvTool::GetListFromDict(const std::string& key, const json* dict) {
  const json* v = Lookup(key, dict, /*warnMissing=*/false);
  return v && v->is_array() ? v : nullptr;
}

std::vector<std::pair<std::string, std::string>> OrvTool::ReadDictionaryMembers(const std::string& key,
                                                                               const json* dict) {
  std::vector<std::pair<std::string, std::string>> out;
  const json* v = Lookup(key, dict);
  if (!v) return out;
  // Accepts a nested object or a string that contains one, since both are JSON text after this
  // step.
  const std::string text = TextOf(*v);
  if (text.empty()) return out;
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // ends in the same warning as a list or number.
  json parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) {
    Log::Warning("Failed to Deserialize dictionary:{}", text);
    return out;
  }
  // The JSON object is sorted by key, so the pairs come out in key order, not in the order of the
  // text.
  for (auto it = parsed.begin(); it != parsed.end(); ++it) out.emplace_back(it.key(), TextOf(it.value()));
  return out;
}

// Matches the exact spelling. An empty result keeps an unknown name distinct from a value of 0.
std::optional<std::int64_t> OrvTool::GetEnum(const EnumType& type, std::string_view text) {
  for (const auto& [name, value] : type.values)
    if (name == text) return value;
  return std::nullopt;
}

// An unreadable item becomes MinValue instead of being skipped, so positions still match the
// source list.
std::vector<platform::DateTime> OrvTool::ConvertToDateTimeList(const json& list) {
  std::vector<platform::DateTime> out;
  if (!list.is_array()) return out;
  out.reserve(list.size());
  for (const auto& item : list) out.push_back(ParseDate(TextOf(item)).value_or(platform::DateTime::MinValue()));
  return out;
}

// ---- Text and digests -----------------------------------------------------------------------

std::vector<std::string> OrvTool::ParseRow(const std::string& input) {
  // Cells past this count are dropped without a message.
  constexpr std::size_t kMaxCells = 250;
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // Splits at each comma first, ignoring quotes; the second pass mends quoted cells. Empty pieces
  // are kept, so "a,,b" gives three and empty input gives one.
  while (true) {
    const std::size_t comma = input.find(',', start);
    if (comma == std::string::npos) {
      pieces.push_back(input.substr(start));
      break;
    }
    pieces.push_back(input.substr(start, comma - start));
    start = comma + 1;
  }

  std::vector<std::string> cells;
  for (std::size_t i = 0; i < pieces.size() && cells.size() < kMaxCells; ++i) {
    std::string cell = pieces[i];
    if (!cell.empty() && cell.front() == '"') {
      // A quoted cell takes in further pieces, with their commas restored, until it ends in a
      // quote: the pieces "b and c" become b,c. The size test stops a lone quote from counting as
      // both opening and closing.
      auto closed = [&] { return cell.size() >= 2 && cell.back() == '"'; };
      while (!closed() && i + 1 < pieces.size()) cell += "," + pieces[++i];
      // If no closing quote turns up, the cell has swallowed the rest of the row and loses just
      // its opening quote.
      cell = closed() ? cell.substr(1, cell.size() - 2) : cell.substr(1);
    }
    cells.push_back(std::move(cell));
  }
  return cells;
}

std::string OrvTool::ReplaceStringInString(const std::string& orig, const std::string& bracket,
                                           const std::string& by) {
  // An empty search text would be found at position 0 and put `by` in front of the original.
  // Otherwise just the first occurrence is replaced.
  if (bracket.empty()) return orig;
  const std::size_t at = orig.find(bracket);
  if (at == std::string::npos) return orig;
  std::string out = orig;
  out.replace(at, bracket.size(), by);
  return out;
}

std::string OrvTool::md5(const std::string& source) { return Digest(EVP_md5(), source); }

std::string OrvTool::SHA1Sum(const std::string& source) { return Digest(EVP_sha1(), source); }

// Returns either the hex digest or an error text. The file is hashed in 64 KB blocks, so its size
// does not affect memory use.
OrvTool::DigestResult OrvTool::md5file(const std::string& file) {
  auto fail = [](const std::string& reason) {
    return DigestResult{std::nullopt, "md5file() fail, error:" + reason};
  };
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot open '" + file + "': " + std::strerror(errno));
  // The smart pointer frees the context on every return below, the failures included.
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) return fail("digest unavailable");
  std::array<char, 64 * 1024> buf;
  while (in) {
    in.read(buf.data(), buf.size());
    // The last read usually comes up short and marks the stream as failed, so the byte count
    // decides what is hashed, not the stream state.
    const std::streamsize n = in.gcount();
    if (n > 0) EVP_DigestUpdate(ctx.get(), buf.data(), static_cast<std::size_t>(n));
  }
  // Reaching the end of the file also sets the fail bit, so just bad(), a real read error, is
  // treated as failure.
  if (in.bad()) return fail("cannot read '" + file + "'");
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_DigestFinal_ex(ctx.get(), out, &len) != 1) return fail("digest failed");
  return DigestResult{Hex(out, len), {}};
}

// ---- Storage paths --------------------------------------------------------------------------

std::string OrvTool::DataPath() {
  // The per-user data folder of the desktop: $XDG_DATA_HOME when it is an absolute path
  // (relative values are to be ignored), else ~/.local/share.
  std::string base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && x[0] == '/') base = x;
  else base = HomeFolder() + "/.local/share";
  while (!base.empty() && base.back() == '/') base.pop_back();
  // Trailing slashes were cut above, so a base of "/data/" gives "/data/tindlers/". The result
  // ends in a slash so that file names can be appended; the folder is not created here.
  return base + "/" + LowerAppName() + "/";
}

std::string OrvTool::AppContentPath() {
  // The shipped assets are where the resources are read from (the folder holding Config/).
  std::string root = ".";
  // Another kind of resource service, or none, leaves the root at the working directory.
  if (auto* folder = dynamic_cast<platform::FolderResources*>(platform::Services::Get<platform::IResources>()))
    root = folder->Root();
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(root, ec);
  // Normalising works on the text alone and does not resolve symbolic links. A root of "." can
  // leave a slash at the end, which the loop below removes while keeping a bare "/".
  std::string s = ec ? root : p.lexically_normal().generic_string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string OrvTool::GetRelativePath() {
  std::string path = AppContentPath();
  for (char& c : path)
    if (c == '\\') c = '/';
  return "file://" + path + "/";
}

// ---- Network, dialogs and haptics -------------------------------------------------------------

bool OrvTool::NetAvailable() {
  // A missing network service counts as offline.
  auto* net = platform::Services::Get<platform::INetworkState>();
  return net && net->Reachability() != platform::NetworkReachability::NotReachable;
}

bool OrvTool::IsWifi() {
  auto* net = platform::Services::Get<platform::INetworkState>();
  // False covers being offline as well as being on a mobile connection, so it does not by itself
  // mean that there is no network.
  return net && net->Reachability() == platform::NetworkReachability::ReachableViaLocalAreaNetwork;
}

void OrvTool::ShowDialog(const std::string& title, const std::string& content, DialogAction yesAct,
                         DialogAction noAct, const std::string& yesTxt, const std::string& noTxt,
                         bool /*defaultYes*/) {
  auto* dialogs = platform::Services::Get<platform::IDialogService>();
  // Without a dialog service neither action runs, so callers must not count on an answer.
  if (!dialogs) return;
  platform::DialogRequest req;
  req.title = title;
  req.content = content;
  req.yesText = yesTxt;
  req.noText = noTxt;
  req.hasNoButton = true;
  req.onYes = std::move(yesAct);
  req.onNo = std::move(noAct);
  dialogs->Show(std::move(req));
}

void OrvTool::ShowDialog(const std::string& title, const std::string& content, DialogAction yesAct,
                         const std::string& yesTxt) {
  auto* dialogs = platform::Services::Get<platform::IDialogService>();
  if (!dialogs) return;
  platform::DialogRequest req;
  req.title = title;
  req.content = content;
  req.yesText = yesTxt;
  // An empty action is replaced by DefaultOK, so the button has something to call; the two-button
  // form passes its actions on as given.
  req.onYes = yesAct ? std::move(yesAct) : DialogAction(&OrvTool::DefaultOK);
  dialogs->Show(std::move(req));
}

// Ignores its arguments and does not run the action.
void OrvTool::ShowDialogDebug(const std::string&, const std::string&, DialogAction, const std::string&) {}

void OrvTool::Vibrate(EHaptickFeedbackType fbt) {
  auto* haptics = platform::Services::Get<platform::IHaptics>();
  if (!haptics) return;
  using platform::HapticFeedback;
  HapticFeedback kind = HapticFeedback::Default;
  switch (fbt) {
    case EHaptickFeedbackType::Light: kind = HapticFeedback::LightImpact; break;
    case EHaptickFeedbackType::Midum: kind = HapticFeedback::MediumImpact; break;
    case EHaptickFeedbackType::Heavy: kind = HapticFeedback::HeavyImpact; break;
    case EHaptickFeedbackType::Selection: kind = HapticFeedback::Selection; break;
    case EHaptickFeedbackType::Warning: kind = HapticFeedback::Warning; break;
    case EHaptickFeedbackType::Error: kind = HapticFeedback::Failure; break;
    case EHaptickFeedbackType::Success: kind = HapticFeedback::Success; break;
    case EHaptickFeedbackType::Vibrate: kind = HapticFeedback::Vibrate; break;
    // Values without a case of their own play the default feedback.
    default: kind = HapticFeedback::Default; break;
  }
  haptics->Play(kind);
}

// ---- Values and randomness ------------------------------------------------------------------

float OrvTool::GetRandomGaussianFloat(float iMean, float iStdDev) {
  // Marsaglia's polar method: draws points in a square until one falls inside the unit circle. The
  // centre is rejected as well, because s = 0 would break the logarithm and the division below.
  auto& rng = platform::Services::Rng();
  float u, v, s;
  do {
    u = rng.Range(-1.0f, 1.0f);
    v = rng.Range(-1.0f, 1.0f);
    s = u * u + v * v;
  } while (s >= 1.0f || s == 0.0f);
  // With u = v = 0.5, s is 0.5 and the root about 1.665, so mean 10 and deviation 2 give about
  // 11.67. The second value the method could take from v is not used.
  return iMean + iStdDev * u * std::sqrt(-2.0f * std::log(s) / s);
}

float OrvTool::GetRandomGaussianFloatByBounds(float iMin, float iMax) {
  // Bounds given the wrong way round would leave no value to accept and draw for ever.
  if (iMin > iMax) std::swap(iMin, iMax);
  const float mean = (iMin + iMax) * 0.5f;
  // Infinite or NaN bounds give no usable centre; returning here keeps them out of the loop, which
  // might not end.
  if (!std::isfinite(mean)) return mean;
  // Puts each bound three deviations from the middle, so about 99.7% of draws are accepted at
  // once. Equal bounds give a deviation of 0 and return that value on the first pass.
  const float stdDev = (iMax - mean) / 3.0f;
  float x;
  // Draws again instead of clamping, which would pile results up at the two bounds.
  do {
    x = GetRandomGaussianFloat(mean, stdDev);
  } while (x < iMin || x > iMax);
  return x;
}

}  // namespace foundation
