/*
 * Parses saved JSON text into an array and JSON numbers into 32-bit integers, reporting bad input
 * through an empty optional or false. The record templates in the header take the array from
 * ReadArray and pass each field through ReadField, which leaves the range check to ReadInt.
 */
#include "state/SavedList.h"

#include <limits>

namespace state {

std::optional<nlohmann::json> SavedList::ReadArray(std::string_view text, const char* field) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  auto it = doc.find(field);
  if (it == doc.end() || it->is_null()) return nlohmann::json::array();
  if (!it->is_array()) return std::nullopt;
  return std::move(*it);
}

std::optional<std::int32_t> SavedList::ReadInt(const nlohmann::json& value) {
  // Unsigned comes first because is_number_integer is also true for unsigned values, and 2^63 or
  // more would not fit the int64 read below.
  if (value.is_number_unsigned()) {
    auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  if (value.is_number_integer()) {
    auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  return std::nullopt;
}

bool SavedList::ReadField(const nlohmann::json& object, const char* name, std::int32_t& out) {
  auto it = object.find(name);
  if (it == object.end()) {
    out = 0;
    return true;
  }
  auto v = ReadInt(*it);
  if (!v) return false;
  out = *v;
  return true;
}

}  // namespace state
