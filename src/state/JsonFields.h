#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace state {

// Reads the fields of one table row from a JSON object. A missing key leaves the field as it
// is (zero, empty or false in a fresh row); a key of the wrong type is an error, and the first
// error is kept so the whole table can be refused with a message naming the field.
class JsonFields {
 public:
  explicit JsonFields(const nlohmann::json& element) : element_(element) {}

  void Read(const char* key, std::int32_t& out);
  void Read(const char* key, std::uint32_t& out);
  void Read(const char* key, double& out);
  void Read(const char* key, float& out);
  void Read(const char* key, bool& out);
  void Read(const char* key, std::string& out);

  bool Ok() const { return error_.empty(); }
  // "<field>: <what is wrong>", empty when every field read well.
  const std::string& Error() const { return error_; }

 private:
  const nlohmann::json* Find(const char* key) const;
  void Fail(const char* key, const std::string& what);

  const nlohmann::json& element_;
  std::string error_;
};

}  // namespace state
