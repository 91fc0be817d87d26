#include "state/ConfigJson.h"

namespace state {

std::optional<nlohmann::json> ParseJsonDocument(const std::string& text, std::string& error) {
  // The parser reports through exceptions; they stop here and become a message.
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    error = std::string("not valid JSON: ") + e.what();
    return std::nullopt;
  }
}

}  // namespace state
