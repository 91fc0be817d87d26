#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace state {

// Reading the saved lists: each is a JSON object with one array field. Nothing here throws;
// a text that is not such an object is reported as missing so the caller can fall back.
class SavedList {
 public:
  // The array held in `field` of the object in `text`; an empty array when the field is
  // missing or null; nothing when the text is not a JSON object or the field is no array.
  static std::optional<nlohmann::json> ReadArray(std::string_view text, const char* field);
  // A JSON integer that fits in 32 bits.
  static std::optional<std::int32_t> ReadInt(const nlohmann::json& value);
  // `name` of `object` into `out`; a missing field reads as 0. False when it holds no integer.
  static bool ReadField(const nlohmann::json& object, const char* name, std::int32_t& out);
};

}  // namespace state
