#pragma once
#include <string>

#include "debug/DebugInstance.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"

namespace debug {

// A group of test buttons (a level more, a million gold, a box of a chosen level), shown only
// when IsTestMode is set; otherwise the group is parked far off the screen.
class TestMode : public DebugInstance<TestMode> {
 public:
  static constexpr float ShownHeight = 925;
  static constexpr float HiddenOffset = 10000;
  static constexpr double MoneyAdded = 1000000;

  platform::Template BoxPrefab;
  // The pet level field (SpawnCat).
  std::string InputFieldLv;
  bool IsTestMode = false;
  platform::RectTransform* TestGroupRectTransform = nullptr;

  void AddLevel();
  void AddMoney();
  void SpawnCat();

  // Whether the test group is on the screen.
  bool IsShown() const { return IsTestMode; }
  void Start() override;
};

}  // namespace debug
