// What the tester's debug panel costs a frame: the real game scene on a full board at 540 x 960,
// drawn with the software renderer, then the Dear ImGui panel open over it (every section of
// the panel laid out and drawn, the six advert rows live). Counters: the overlay's median and
// 99th-percentile milliseconds, the 99th percentile as a fraction of the 16.7 ms a frame has at
// 60 fps (overlay_p99_of_budget), the overlay against the scene's own drawing
// (overlay_of_scene), beside the renderer figures of RenderBench, and ImGui's own share: laying
// the panel out without drawing it (layout_median_ms). The rest is SDL's software renderer
// filling ImGui's triangles; a window on a GPU renderer draws them for next to nothing.
#if defined(TINDLERS_HAS_DESKTOP) && defined(TINDLERS_HAS_IMGUI)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "app/DebugPanelView.h"
#include "app/Driver.h"
#include "app/GameScene.h"
#include "debug/DebugTools.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/desktop/ImGuiOverlay.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/SpriteLibrary.h"
#include "platform/sim/SilentAudio.h"
#include "platform/sim/SimAdNetworks.h"
#include "state/OrvEncryption.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/GameSounds.h"

namespace {

namespace fs = std::filesystem;
constexpr double kBudgetMs = 1000.0 / 60;

void BM_DebugOverlay540(benchmark::State& state) {
  bench::FullBoardWorld();
  platform::SimAdNetworks::Install();
  debug::DebugTools::SetEnabled(true);

  std::ostringstream out, err;
  {
    app::Driver driver(out, err);
    for (const char* line : {"start", "seconds 3", "debug ShowDebugPanel", "debug ShowRewardVideoAds", "seconds 1"}) {
      std::istringstream in(line);
      std::vector<std::string> words;
      for (std::string w; in >> w;) words.push_back(w);
      std::string error;
      if (!driver.Execute(words, &error)) {
        state.SkipWithError((std::string(line) + ": " + error).c_str());
        return;
      }
    }
    auto& scene = driver.Game()->scene();
    platform::OffscreenRenderer screen(540, 960, platform::SpriteLibrary::DefaultArtDir());
    platform::ImGuiOverlay imgui(screen.renderer().sdl());
    if (!screen.ok() || !imgui.ok()) {
      state.SkipWithError("no offscreen renderer or no ImGui context");
      return;
    }
    app::DebugPanelView view;
    auto frame = [&] { view.Draw(); };
    for (int i = 0; i < 30; ++i) {  // caches, the font atlas and the window's first layout
      scene.Step(1.0f / 60);
      screen.Draw(scene);
      imgui.Frame(1.0f / 60, frame);
    }
    std::vector<double> sceneMs, overlayMs, layoutMs;
    for (auto _ : state) {
      scene.Step(1.0f / 60);
      auto t0 = std::chrono::steady_clock::now();
      screen.Draw(scene);
      auto t1 = std::chrono::steady_clock::now();
      imgui.Frame(1.0f / 60, frame);
      SDL_RenderFlush(screen.renderer().sdl());
      auto t2 = std::chrono::steady_clock::now();
      imgui.Frame(1.0f / 60, frame, false);
      auto t3 = std::chrono::steady_clock::now();
      layoutMs.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
      sceneMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
      overlayMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    const double overlayMedian = bench::Percentile(overlayMs, 0.5), overlayP99 = bench::Percentile(overlayMs, 0.99);
    state.counters["overlay_median_ms"] = overlayMedian;
    state.counters["overlay_p99_ms"] = overlayP99;
    state.counters["overlay_p99_of_budget"] = overlayP99 / kBudgetMs;  // below 1: inside a 60 Hz frame
    state.counters["overlay_of_scene"] = overlayMedian / bench::Percentile(sceneMs, 0.5);
    state.counters["layout_median_ms"] = bench::Percentile(layoutMs, 0.5);
    state.counters["panel_drawn"] = imgui.HasWindows() ? 1 : 0;
  }
  debug::DebugTools::SetEnabled(false);
}

}  // namespace

BENCHMARK(BM_DebugOverlay540)->Iterations(300)->Unit(benchmark::kMillisecond);

#endif
