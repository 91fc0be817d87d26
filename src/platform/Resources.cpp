#include "platform/Resources.h"

#include <fstream>
#include <iterator>

namespace platform {

std::optional<std::vector<std::uint8_t>> FolderResources::LoadBytes(const std::string& path) {
  // Resource paths are fixed names chosen by the game, never player input; still refuse
  // anything that would climb out of the resource folder.
  if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/')) return std::nullopt;
  std::ifstream in(root_ + "/" + path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void MemoryResources::Put(const std::string& path, std::vector<std::uint8_t> bytes) {
  for (auto& [p, b] : items_)
    if (p == path) {
      b = std::move(bytes);
      return;
    }
  items_.emplace_back(path, std::move(bytes));
}

void MemoryResources::PutText(const std::string& path, const std::string& text) {
  Put(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<std::uint8_t>> MemoryResources::LoadBytes(const std::string& path) {
  for (auto& [p, b] : items_)
    if (p == path) return b;
  return std::nullopt;
}

}  // namespace platform
