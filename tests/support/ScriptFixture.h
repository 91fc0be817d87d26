#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "app/Driver.h"
#include "app/GameScene.h"
#include "platform/Audio.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sim/SilentAudio.h"
#include "support/BuiltTables.h"
#include "ui/kit/GameSounds.h"

namespace testsupport {

// A saved board as the save keeps it: one (state, level) pair per stand, every box a plain one.
inline std::string Stands(std::initializer_list<std::pair<int, int>> stands) {
  std::string s = R"({"StandStateList":[)";
  bool first = true;
  for (auto [state, level] : stands) {
    if (!first) s += ",";
    first = false;
    s += R"({"State":)" + std::to_string(state) + R"(,"BoxType":0,"Level":)" + std::to_string(level) + "}";
  }
  return s + "]}";
}

// The real game scene driven in-process by the automation driver, on the built data tables,
// an in-memory save and silent audio.
class ScriptFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InstallBuiltTables());
    platform::Services::Install<platform::IAudio>(std::make_shared<platform::SilentAudio>(ui::GameSounds()));
  }
  // Runs script lines; the test fails with the driver's message when a line is refused.
  void Do(const std::string& script) {
    std::istringstream in(script);
    ASSERT_EQ(driver.Run(in, "script"), 0) << err.str();
  }
  nlohmann::json Dump() {
    out.str("");
    std::istringstream in("dump -\n");
    EXPECT_EQ(driver.Run(in, "script"), 0) << err.str();
    return nlohmann::json::parse(out.str());
  }
  app::GameScene& Game() { return *driver.Game(); }

  std::ostringstream out, err;
  app::Driver driver{out, err};
};

}  // namespace testsupport
