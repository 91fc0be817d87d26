// The automation driver's script played on the real game scene: any line of any command, in
// any order, on a save in memory. Lines that would write files, or run the game for longer
// than a fuzzer can wait, are left out before the script runs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "app/Driver.h"
#include "platform/Audio.h"
#include "platform/MemoryStore.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sim/SilentAudio.h"
#include "ui/kit/GameSounds.h"

namespace {

constexpr int kMostLines = 48;
constexpr int kMostStarts = 2;
// Game time one input may play, over all its 'seconds' and 'frames' lines.
constexpr double kMostSeconds = 6;

// The script the driver gets: the input's lines, less those this harness cannot afford.
std::string Playable(const std::string& input) {
  std::istringstream in(input);
  std::string out, line;
  int lines = 0, starts = 0;
  double played = 0;
  while (std::getline(in, line) && lines < kMostLines) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string cmd, arg;
    words >> cmd >> arg;
    if ((cmd == "dump" && arg != "-") || cmd == "screenshot") continue;
    if (cmd == "seconds" || cmd == "frames") {
      char* end = nullptr;
      const double n = std::strtod(arg.c_str(), &end) / (cmd == "seconds" ? 1 : app::Driver::FramesPerSecond);
      // Refused numbers stay: the driver's refusal is part of what is fuzzed.
      if (n > 0 && !(played + n <= kMostSeconds)) continue;
      if (n > 0) played += n;
    }
    if (cmd == "start" && ++starts > kMostStarts) continue;
    out += line + "\n";
    ++lines;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script = Playable(std::string(reinterpret_cast<const char*>(data), size));
  platform::ProcessState::ResetAll();
  platform::Services::Reset();
  platform::Services::Install<platform::IResources>(std::make_shared<platform::FolderResources>(fuzzsupport::ResourceRoot()));
  platform::Services::Install<platform::IAudio>(std::make_shared<platform::SilentAudio>(ui::GameSounds()));
  std::ostringstream out, err;
  {
    app::Driver driver(out, err);
    std::istringstream in(script);
    driver.Run(in, "fuzz");
  }
  return 0;
}
