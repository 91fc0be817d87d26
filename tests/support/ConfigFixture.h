#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "platform/Services.h"
#include "state/ConfigTableSet.h"
#include "state/OrvEncryption.h"

namespace configtest {

// The small but complete set of tables under tests/support/fixtures/config (readable JSON).
inline std::filesystem::path FixtureDir() {
  return std::filesystem::path(TINDLERS_SOURCE_DIR) / "tests" / "support" / "fixtures" / "config";
}

// A fixture file that is missing or unreadable fails the test that asked for it.
inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) ADD_FAILURE() << "cannot read the fixture " << path.string();
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::vector<std::uint8_t> Bytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Installs in-memory resources and returns them, so a test can put enciphered tables in.
inline platform::MemoryResources& InstallMemoryResources() {
  auto resources = std::make_shared<platform::MemoryResources>();
  platform::Services::Install<platform::IResources>(resources);
  return *resources;
}

// Stores text as the enciphered resource "Config/<name>", the way the build ships it.
inline void PutEnciphered(platform::MemoryResources& resources, const std::string& name, const std::string& text) {
  resources.Put("Config/" + name, state::OrvEncryption::SimpleEncryptBytes(Bytes(text)));
}

// Every fixture table, enciphered, as "Config/<name>".
inline platform::MemoryResources& InstallFixtureTables() {
  auto& resources = InstallMemoryResources();
  for (const char* name : state::ConfigTableSet::Names)
    PutEnciphered(resources, name, ReadText(FixtureDir() / (std::string(name) + ".json")));
  return resources;
}

}  // namespace configtest
