#pragma once
#include "platform/SoundSynth.h"

namespace testsupport {

// A bank of two small clips made with the engine's synthesiser, for tests of the audio
// backends that must not depend on the game's own sounds: a short one-shot ("Beep", 0.12 s)
// and a loop ("Hum", 1 s) whose note rings across its join.
inline const platform::SoundBank& TestSoundBank() {
  static const platform::SoundBank bank({
      {"Beep", 0.12,
       [](platform::synth::Buffer& b) {
         platform::synth::Tone t;
         t.freq = 880;
         t.env = {0.001, 0.05, 0.8, 0.01};
         platform::synth::Play(b, 0, 0.1, t);
         platform::synth::Normalize(b, 0.5);
       }},
      {"Hum", 1.0,
       [](platform::synth::Buffer& b) {
         b.wrap = true;
         platform::synth::Tone t;
         t.freq = 223;
         t.env = {0.0, 1.0, 1.0, 0.05};
         platform::synth::Play(b, 0.9, 0.3, t);  // rings past the end: heard again at the start
       }},
  });
  return bank;
}

}  // namespace testsupport
