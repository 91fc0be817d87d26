#pragma once
#include <optional>

namespace platform {

// Which scene is active, and which one was asked to replace it. The game scene is build index 1;
// "stage" everywhere is this number. Before any scene runs (plain unit tests) the game scene's
// index is reported.
class SceneManager {
 public:
  static int ActiveBuildIndex() { return activeIndex_; }
  static void SetActiveBuildIndex(int index) { activeIndex_ = index; }

  // Asks for the scene of that build index to replace the running one. Whoever runs the scenes
  // takes the request after the frame that made it (the later of two requests wins).
  static void LoadScene(int buildIndex) { requested_ = buildIndex; }
  static std::optional<int> TakeLoadRequest() {
    auto r = requested_;
    requested_.reset();
    return r;
  }

 private:
  static inline int activeIndex_ = 1;
  static inline std::optional<int> requested_;
};

}  // namespace platform
