#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ConvertEx.h"
#include "foundation/EModifyAlgorithmType.h"
#include "foundation/EnumNames.h"
#include "foundation/OrvToolScene.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/TimeSpan.h"

namespace foundation {

// The general utility class. Everything is static. Its scene operations live in OrvToolScene;
// the groups below are kept apart so new members go into their own group.
class OrvTool : public OrvToolScene {
 public:
  // ---- Numbers and durations as text ----------------------------------------------------

  // Unit notation, the same as SystemTools::ToUnitString.
  static std::string ShowDoubleInShortString(double iValue);
  // "2d 03:04:05", "01:02:03" or "59:59": days only when there are any, hours only when above 0.
  // The flag does not change the choice; every caller passes it set.
  static std::string ShowTimeSpan(platform::TimeSpan iTimeSpan, bool needToShowHourAsZero);
  // "HH:MM" of whole total hours (not limited to 23) and the minutes part.
  static std::string ShowTimeSpanHoursMinutes(platform::TimeSpan iTimeSpan);
  // "HH:MM:SS" of whole total hours, the minutes part and the seconds part.
  static std::string ShowTimeSpanHoursMinutesSeconds(platform::TimeSpan iTimeSpan);
  // A clock time from the hours and minutes parts: "00:05am", "12:30pm", "01:00pm".
  static std::string ShowTimeSpanHoursMinutesAMPM(platform::TimeSpan iTimeSpan);
  // "MM:SS" (minutes not limited to 59) and "M:SS".
  static std::string ShowTimeMMSS(std::int32_t timeInSeconds);
  static std::string ShowTimeMSS(std::int32_t timeInSeconds);

  // ---- Colour tags and numerals -----------------------------------------------------------

  // "[RRGGBB]text[-]"; alpha is not written.
  static std::string FormatColorText(platform::Color clr, const std::string& text);
  // The text without any "[...]" run (shortest match, not across lines).
  static std::string StripColorTags(const std::string& origText);
  // 1..3999 as a Roman numeral; the empty text for anything else.
  static std::string ToRoman(std::int32_t number);

  // ---- Reads from a text-keyed dictionary -------------------------------------------------
  // The dictionary is a JSON object; a null pointer is a null dictionary (logged as an error).
  // Values are read through their text form. A missing key gives the default and logs a
  // warning; a value whose text does not parse gives the type's zero.

  static bool GetBoolFromDict(const std::string& key, const nlohmann::json* dict, bool defaultVal);
  static std::int32_t GetIntFromDict(const std::string& key, const nlohmann::json* dict,
                                     std::int32_t defaultVal);
  static std::uint32_t GetUIntFromDict(const std::string& key, const nlohmann::json* dict,
                                       std::uint32_t defaultVal);
  static std::uint8_t GetByteFromDict(const std::string& key, const nlohmann::json* dict,
                                      std::uint8_t defaultVal);
  static double GetDoubleFromDict(const std::string& key, const nlohmann::json* dict, double defaultValue);
  static float GetFloatFromDict(const std::string& key, const nlohmann::json* dict);
  static std::int64_t GetLongFromDict(const std::string& key, const nlohmann::json* dict);
  // DateTime::MinValue() when missing or unparsable.
  static platform::DateTime GetDateTimeFromDict(const std::string& key, const nlohmann::json* dict);
  // The empty text when missing or null; the warning only when asked.
  static std::string GetStringFromDict(const std::string& key, const nlohmann::json* dict,
                                       bool iShowWarning = true);
  // The list stored under the key (pointing into `dict`), or null when it is not a list.
  static const nlohmann::json* GetListFromDict(const std::string& key, const nlohmann::json* dict);

  // The value is the JSON text of an object whose member names are names of E; each maps to
  // its value read as an unsigned integer (0 when unparsable). Other names are logged.
  template <NamedEnum E>
  static std::map<E, std::uint32_t> GetDictionaryEnumKeyFromDict(const std::string& key,
                                                                 const nlohmann::json* dict) {
    std::map<E, std::uint32_t> out;
    for (const auto& [name, valueText] : ReadDictionaryMembers(key, dict)) {
      if (auto e = EnumFromName<E>(name)) {
        out[*e] = static_cast<std::uint32_t>(ConvertEx::ParseInteger(valueText, 0, UINT32_MAX).value_or(0));
      } else {
        platform::Log::Error("{} is not a valid enum value type:{}", name, EnumNames<E>::TypeName);
      }
    }
    return out;
  }

  // The enumeration value named `text`, or nothing.
  template <NamedEnum E>
  static std::optional<E> GetEnum(std::string_view text) {
    return EnumFromName<E>(text);
  }
  static std::optional<std::int64_t> GetEnum(const EnumType& type, std::string_view text);

  // Each element's text as a date and time (DateTime::MinValue() when unparsable), in order.
  static std::vector<platform::DateTime> ConvertToDateTimeList(const nlohmann::json& list);

  // ---- Text and digests -------------------------------------------------------------------

  // One comma-separated line into at most 250 cells; a quoted cell may hold commas.
  static std::vector<std::string> ParseRow(const std::string& input);
  // `orig` with the first occurrence of `bracket` replaced by `by`; `orig` when there is none.
  static std::string ReplaceStringInString(const std::string& orig, const std::string& bracket,
                                           const std::string& by);
  // Lower-case hexadecimal digests of the text's bytes (UTF-8).
  static std::string md5(const std::string& source);
  static std::string SHA1Sum(const std::string& source);

  // A digest of a file, or why there is none.
  struct DigestResult {
    std::optional<std::string> digest;
    std::string error;  // "md5file() fail, error:" + the reason, when there is no digest
    explicit operator bool() const { return digest.has_value(); }
  };
  static DigestResult md5file(const std::string& file);

  // ---- Storage paths ------------------------------------------------------------------------

  // The folder of the player's own files, ending in "/": $XDG_DATA_HOME (else ~/.local/share)
  // followed by the lower-case application name.
  static std::string DataPath();
  // "file://" URL of the shipped read-only assets, ending in "/".
  static std::string GetRelativePath();
  // Where the shipped read-only assets are.
  static std::string AppContentPath();

  // ---- Network, dialogs and haptics (platform services; silent when none is installed) ------

  static bool NetAvailable();
  static bool IsWifi();

  using DialogAction = std::function<void()>;
  // A native alert with a positive and a negative button; `defaultYes` has no effect.
  static void ShowDialog(const std::string& title, const std::string& content, DialogAction yesAct,
                         DialogAction noAct, const std::string& yesTxt, const std::string& noTxt,
                         bool defaultYes);
  // A native alert with only the positive button; no action becomes DefaultOK.
  static void ShowDialog(const std::string& title, const std::string& content, DialogAction yesAct,
                         const std::string& yesTxt);
  static void DefaultOK() {}
  // Deliberately shows nothing.
  static void ShowDialogDebug(const std::string& title, const std::string& content,
                              DialogAction yesAct, const std::string& yesTxt);

  enum class EHaptickFeedbackType {
    Default = 0,
    Light = 1,
    Midum = 2,
    Heavy = 3,
    Selection = 4,
    Warning = 5,
    Error = 6,
    Success = 7,
    Vibrate = 8,
  };
  static void Vibrate(EHaptickFeedbackType fbt);

  // ---- Values and randomness ------------------------------------------------------------------

  template <typename T>
  static T ModifyValue(T srcVal, T refVal, EModifyAlgorithmType algo) {
    switch (algo) {
      case EModifyAlgorithmType::Replace: return refVal;
      case EModifyAlgorithmType::Multiply: return srcVal * refVal;
      case EModifyAlgorithmType::Add: return srcVal + refVal;
    }
    return srcVal;
  }

  // Normal distribution (Marsaglia's polar method) from the game's random source.
  static float GetRandomGaussianFloat(float iMean, float iStdDev);
  // Normal around the middle of [iMin, iMax] with three deviations to each bound, redrawn
  // until it falls inside.
  static float GetRandomGaussianFloatByBounds(float iMin, float iMax);

 private:
  // The members of the JSON object text stored under `key`, as (name, value text); logs
  // and gives nothing for a null dictionary, a missing key or text that is not an object.
  static std::vector<std::pair<std::string, std::string>> ReadDictionaryMembers(const std::string& key,
                                                                               const nlohmann::json* dict);
};

}  // namespace foundation
