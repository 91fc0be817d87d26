#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The application's read-only resources: a text resource by path ("Config/PetData") as raw bytes.
class IResources {
 public:
  virtual ~IResources() = default;
  virtual std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path) = 0;
};

// Resources as files under a folder: "Config/PetData" is <root>/Config/PetData.
class FolderResources : public IResources {
 public:
  explicit FolderResources(std::string root) : root_(std::move(root)) {}
  std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path) override;
  const std::string& Root() const { return root_; }

 private:
  std::string root_;
};

// Resources held in memory (tests).
class MemoryResources : public IResources {
 public:
  void Put(const std::string& path, std::vector<std::uint8_t> bytes);
  void PutText(const std::string& path, const std::string& text);
  std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path) override;

 private:
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> items_;
};

}  // namespace platform
