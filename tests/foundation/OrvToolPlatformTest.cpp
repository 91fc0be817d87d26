/*
 * Checks how OrvTool passes network, dialog and vibration calls on to the platform services. A
 * test puts a simulated service into the shared registry, calls OrvTool, then reads from the
 * simulation what arrived or presses a dialog button on it. Installation has to come before the
 * call, because OrvTool looks to the registry for its service; with none there, the calls do
 * nothing and report no network.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/OrvTool.h"
#include "platform/Services.h"
#include "platform/sim/SimDialogService.h"
#include "platform/sim/SimHaptics.h"
#include "platform/sim/SimNetworkState.h"

using namespace foundation;
using platform::HapticFeedback;
using platform::NetworkReachability;
using platform::SimDialogService;

namespace {

// The local pointer ends with this function, so the returned reference relies on the registry
// keeping the object alive. Do not use it after another service has been installed for the same
// interface.
template <typename Interface, typename Sim>
Sim& InstallSim() {
  auto sim = std::make_shared<Sim>();
  platform::Services::Install<Interface>(sim);
  return *sim;
}

TEST(OrvToolPlatform, NothingInstalledMeansNoNetworkAndNoEffects) {
  EXPECT_FALSE(OrvTool::NetAvailable());
  EXPECT_FALSE(OrvTool::IsWifi());
  int ran = 0;
  OrvTool::ShowDialog("t", "c", [&] { ++ran; }, "OK");
  OrvTool::Vibrate(OrvTool::EHaptickFeedbackType::Heavy);
  // Without a dialog service the action is dropped, not run as if the player had agreed.
  EXPECT_EQ(ran, 0);
}

TEST(OrvToolPlatform, NetworkReachability) {
  auto& net = InstallSim<platform::INetworkState, platform::SimNetworkState>();
  struct Case {
    NetworkReachability r;
    bool available, wifi;
  };
  // The carrier row is the one that tells the two queries apart: it is online but not on wifi.
  for (const Case& c : {Case{NetworkReachability::NotReachable, false, false},
                        Case{NetworkReachability::ReachableViaCarrierDataNetwork, true, false},
                        Case{NetworkReachability::ReachableViaLocalAreaNetwork, true, true}}) {
    net.SetReachability(c.r);
    EXPECT_EQ(OrvTool::NetAvailable(), c.available);
    EXPECT_EQ(OrvTool::IsWifi(), c.wifi);
  }
}

TEST(OrvToolPlatform, TwoButtonDialogRunsTheChosenAction) {
  auto& dialogs = InstallSim<platform::IDialogService, SimDialogService>();
  std::vector<std::string> ran;
  OrvTool::ShowDialog("Update", "A new version is out", [&] { ran.push_back("yes"); },
                      [&] { ran.push_back("no"); }, "Update", "Later", true);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  const auto& req = dialogs.Shown()[0].request;
  EXPECT_EQ(req.title, "Update");
  EXPECT_EQ(req.content, "A new version is out");
  EXPECT_EQ(req.yesText, "Update");
  EXPECT_EQ(req.noText, "Later");
  EXPECT_TRUE(req.hasNoButton);
  EXPECT_TRUE(ran.empty());  // open until pressed

  // A dialog takes one answer. The second press returns false and runs nothing, so the list holds
  // "no" alone.
  EXPECT_TRUE(dialogs.PressNo());
  EXPECT_FALSE(dialogs.PressYes());  // already answered
  EXPECT_EQ(ran, std::vector<std::string>{"no"});

  // With an automatic answer set, the action has already run when ShowDialog returns, so the
  // result can be checked on the next line.
  dialogs.SetAutoAnswer(SimDialogService::Answer::Yes);
  OrvTool::ShowDialog("Again", "", [&] { ran.push_back("yes"); }, nullptr, "Y", "N", false);
  EXPECT_EQ(ran, (std::vector<std::string>{"no", "yes"}));
  dialogs.SetAutoAnswer(SimDialogService::Answer::No);
  OrvTool::ShowDialog("No action given", "", nullptr, nullptr, "Y", "N", false);  // nothing to run
  EXPECT_EQ(dialogs.Shown().back().answered, SimDialogService::Answer::No);
}

TEST(OrvToolPlatform, OneButtonDialogFallsBackToDefaultOK) {
  auto& dialogs = InstallSim<platform::IDialogService, SimDialogService>();
  // A null action still leaves a callable onYes in the request, so pressing the button has
  // something to run.
  OrvTool::ShowDialog("Gold", "Not enough gold", nullptr, "OK");
  ASSERT_NE(dialogs.Last(), nullptr);
  EXPECT_FALSE(dialogs.Last()->request.hasNoButton);
  EXPECT_TRUE(static_cast<bool>(dialogs.Last()->request.onYes));
  EXPECT_FALSE(dialogs.PressNo());  // there is no negative button
  EXPECT_TRUE(dialogs.PressYes());

  OrvTool::ShowDialogDebug("Signed in", "hello", nullptr, "OK");
  // The count is still one, so the debug variant put up no dialog here.
  EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST(OrvToolPlatform, VibrateMapsEveryFeedbackType) {
  auto& haptics = InstallSim<platform::IHaptics, platform::SimHaptics>();
  using T = OrvTool::EHaptickFeedbackType;
  // Names differ between the two enumerations, for example Error maps to Failure. The value 42
  // matches no enumerator and falls back to Default.
  const std::vector<std::pair<T, HapticFeedback>> cases = {
      {T::Default, HapticFeedback::Default},     {T::Light, HapticFeedback::LightImpact},
      {T::Midum, HapticFeedback::MediumImpact},  {T::Heavy, HapticFeedback::HeavyImpact},
      {T::Selection, HapticFeedback::Selection}, {T::Warning, HapticFeedback::Warning},
      {T::Error, HapticFeedback::Failure},       {T::Success, HapticFeedback::Success},
      {T::Vibrate, HapticFeedback::Vibrate},     {static_cast<T>(42), HapticFeedback::Default}};
  std::vector<HapticFeedback> expected;
  for (const auto& [type, feedback] : cases) {
    OrvTool::Vibrate(type);
    expected.push_back(feedback);
  }
  // Comparing whole lists also proves that each call plays exactly one feedback, in order.
  EXPECT_EQ(haptics.Played(), expected);
  // Pins the number itself, so inserting an enumerator before Vibrate fails here.
  EXPECT_EQ(static_cast<int>(T::Vibrate), 8);
}

}  // namespace
