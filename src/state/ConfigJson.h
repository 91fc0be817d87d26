#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "state/JsonFields.h"

namespace state {

// A table parsed from its JSON text, or the reason it could not be.
template <typename Wrapper>
struct ParsedTable {
  std::optional<Wrapper> value;
  std::string error;  // empty when value is set
};

// The JSON document itself, or the parser's message.
std::optional<nlohmann::json> ParseJsonDocument(const std::string& text, std::string& error);

// Parses a table's text: one object whose array field (Wrapper::ArrayField) holds one object
// per row. A missing array field reads as an empty table; anything else that does not fit the
// shape (not JSON, not an object, a row that is not an object, a field of the wrong type)
// refuses the whole table.
template <typename Wrapper>
ParsedTable<Wrapper> ParseConfigJson(const std::string& text) {
  ParsedTable<Wrapper> result;
  auto doc = ParseJsonDocument(text, result.error);
  if (!doc) return result;
  if (!doc->is_object()) {
    result.error = "the document is not a JSON object";
    return result;
  }
  Wrapper table;
  auto it = doc->find(Wrapper::ArrayField);
  if (it != doc->end()) {
    if (!it->is_array()) {
      result.error = std::string("\"") + Wrapper::ArrayField + "\" is not an array";
      return result;
    }
    table.Rows().reserve(it->size());
    std::size_t index = 0;
    for (const auto& element : *it) {
      ++index;
      if (!element.is_object()) {
        result.error = "row " + std::to_string(index) + ": not an object";
        return result;
      }
      typename Wrapper::Row row;
      JsonFields fields(element);
      row.Read(fields);
      if (!fields.Ok()) {
        result.error = "row " + std::to_string(index) + ": " + fields.Error();
        return result;
      }
      table.Rows().push_back(std::move(row));
    }
  }
  result.value = std::move(table);
  return result;
}

}  // namespace state
