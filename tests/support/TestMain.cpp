#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Services.h"

namespace {

// Every test starts from a fresh world: default services, no singletons, no captured lines.
class FreshWorld : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    platform::ProcessState::ResetAll();
    platform::Services::Reset();
    platform::Log::StartCapture();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    platform::ProcessState::ResetAll();
    platform::Log::StopCapture();
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  platform::Log::SetMinimumPrinted(platform::LogLevel::Error);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
  return RUN_ALL_TESTS();
}
