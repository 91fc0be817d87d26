#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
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

  // A list of records of integer fields, each named and written in the order given.
  template <typename R>
  using IntField = std::pair<const char*, std::int32_t R::*>;

  template <typename R, std::size_t N>
  static std::string WriteRecords(const char* listField, const std::vector<R>& rows,
                                  const std::array<IntField<R>, N>& fields) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& row : rows) {
      nlohmann::ordered_json e;
      for (const auto& [name, member] : fields) e[name] = row.*member;
      list.push_back(std::move(e));
    }
    nlohmann::ordered_json doc;
    doc[listField] = std::move(list);
    return doc.dump();
  }

  // Nothing when the text is damaged: not such an object, or an element that is not an object
  // of integers.
  template <typename R, std::size_t N>
  static std::optional<std::vector<R>> ReadRecords(std::string_view text, const char* listField,
                                                   const std::array<IntField<R>, N>& fields) {
    auto array = ReadArray(text, listField);
    if (!array) return std::nullopt;
    std::vector<R> rows;
    for (const auto& e : *array) {
      if (!e.is_object()) return std::nullopt;
      R row{};
      for (const auto& [name, member] : fields)
        if (!ReadField(e, name, row.*member)) return std::nullopt;
      rows.push_back(row);
    }
    return rows;
  }
};

}  // namespace state
