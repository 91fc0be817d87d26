#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Resources.h"
#include "platform/Services.h"
#include "state/ConfigTableSet.h"

namespace testsupport {

// Installs the game's own data tables, as the build ships them in <build>/Config, as the
// resources. A build without them is broken, not a reason to skip: the test fails naming the
// missing tables. Use as ASSERT_TRUE(InstallBuiltTables()) so the test stops there.
inline ::testing::AssertionResult InstallBuiltTables() {
  const std::filesystem::path config = std::filesystem::path(TINDLERS_BINARY_DIR) / "Config";
  std::string missing;
  for (const char* name : state::ConfigTableSet::Names)
    if (!std::filesystem::exists(config / name)) missing += std::string(missing.empty() ? "" : ", ") + name;
  if (!missing.empty())
    return ::testing::AssertionFailure() << "the build's data tables are missing from " << config.string() << ": "
                                         << missing << " (build the config_resources target)";
  platform::Services::Install<platform::IResources>(std::make_shared<platform::FolderResources>(TINDLERS_BINARY_DIR));
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
