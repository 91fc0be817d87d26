#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The game's sounds, made by code: sixteen effects and two music loops, rendered as mono
// 16-bit samples. Rendering is deterministic (same bytes on every run), so a clip's length is
// known without rendering it, and the silent backend can time clips exactly as the real one.
class SoundSynth {
 public:
  static constexpr int SampleRate = 44100;

  // Every clip name, the effects first in the order the game addresses them, then the music.
  static const std::vector<std::string>& Names();
  static bool Has(const std::string& name);
  // Seconds of one pass; 0 for an unknown name.
  static float Length(const std::string& name);
  // Samples of the clip at SampleRate; empty for an unknown name. Music loops seamlessly.
  static std::vector<std::int16_t> Render(const std::string& name);
  // A RIFF/WAVE file holding mono 16-bit samples.
  static std::vector<std::uint8_t> ToWav(const std::vector<std::int16_t>& samples, int sampleRate = SampleRate);
};

}  // namespace platform
