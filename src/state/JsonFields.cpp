/*
 * Copies values from one JSON object into typed row fields, checking the type, and the range where
 * the field is narrower, before assigning. A failed read leaves its field untouched and records a
 * message but does not stop later reads, so the caller can test the outcome once after the whole
 * row.
 */
#include "state/JsonFields.h"

#include <cmath>
#include <limits>

namespace state {

const nlohmann::json* JsonFields::Find(const char* key) const {
  auto it = element_.find(key);
  return it == element_.end() ? nullptr : &*it;
}

void JsonFields::Fail(const char* key, const std::string& what) {
  // Later failures are ignored, so the message names the first bad field in reading order.
  if (error_.empty()) error_ = std::string(key) + ": " + what;
}

void JsonFields::Read(const char* key, std::int32_t& out) {
  const auto* v = Find(key);
  if (!v) return;
  // Tested first because the library also counts unsigned values as integers; 18446744073709551615
  // fetched as a signed 64-bit value would turn into -1 and pass the range check.
  if (v->is_number_unsigned()) {
    auto u = v->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      return Fail(key, "integer " + v->dump() + " out of range");
    out = static_cast<std::int32_t>(u);
  } else if (v->is_number_integer()) {
    auto s = v->get<std::int64_t>();
    if (s < std::numeric_limits<std::int32_t>::min() || s > std::numeric_limits<std::int32_t>::max())
      return Fail(key, "integer " + v->dump() + " out of range");
    out = static_cast<std::int32_t>(s);
  } else {
    Fail(key, "expected an integer, found " + v->dump());
  }
}

void JsonFields::Read(const char* key, std::uint32_t& out) {
  const auto* v = Find(key);
  if (!v) return;
  // The parser stores negative numbers as signed, so -1 lands in the error branch, as does 1.0.
  if (v->is_number_unsigned()) {
    auto u = v->get<std::uint64_t>();
    if (u > std::numeric_limits<std::uint32_t>::max())
      return Fail(key, "integer " + v->dump() + " out of range");
    out = static_cast<std::uint32_t>(u);
  } else {
    Fail(key, "expected a non-negative integer, found " + v->dump());
  }
}

void JsonFields::Read(const char* key, double& out) {
  const auto* v = Find(key);
  if (!v) return;
  if (!v->is_number()) return Fail(key, "expected a number, found " + v->dump());
  out = v->get<double>();
}

void JsonFields::Read(const char* key, float& out) {
  const auto* v = Find(key);
  if (!v) return;
  if (!v->is_number()) return Fail(key, "expected a number, found " + v->dump());
  auto d = v->get<double>();
  // Checked before the cast, since converting a double beyond float's range is undefined; 1e39 is
  // refused here.
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    return Fail(key, "number " + v->dump() + " out of range");
  out = static_cast<float>(d);
}

void JsonFields::Read(const char* key, bool& out) {
  const auto* v = Find(key);
  if (!v) return;
  if (!v->is_boolean()) return Fail(key, "expected true or false, found " + v->dump());
  out = v->get<bool>();
}

void JsonFields::Read(const char* key, std::string& out) {
  const auto* v = Find(key);
  if (!v) return;
  if (!v->is_string()) return Fail(key, "expected a text, found " + v->dump());
  out = v->get<std::string>();
}

}  // namespace state
