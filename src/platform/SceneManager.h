#pragma once

namespace platform {

// Which scene is active. The game scene is build index 1; "stage" everywhere is this number.
// Before any scene runs (plain unit tests) the game scene's index is reported.
class SceneManager {
 public:
  static int ActiveBuildIndex() { return activeIndex_; }
  static void SetActiveBuildIndex(int index) { activeIndex_ = index; }

 private:
  static inline int activeIndex_ = 1;
};

}  // namespace platform
