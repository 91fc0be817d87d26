/*
 * Puts values into the numbered places of a text: Format looks the text up by id and Fill replaces
 * {0}, {1} and so on.
 */
#include "rewards/RewardTexts.h"

#include "ui/LocaliztionManager.h"

namespace rewards {

std::string RewardTexts::Fill(std::string text, std::initializer_list<std::string> values) {
  std::size_t i = 0;
  for (const auto& v : values) {
    const std::string place = "{" + std::to_string(i++) + "}";
    // The search resumes after the inserted value, so a value holding its own place cannot loop
    // forever.
    for (auto at = text.find(place); at != std::string::npos; at = text.find(place, at + v.size()))
      text.replace(at, place.size(), v);
  }
  return text;
}

std::string RewardTexts::Format(std::uint32_t id, std::initializer_list<std::string> values) {
  return Fill(ui::LocaliztionManager::Text(id), values);
}

}  // namespace rewards
