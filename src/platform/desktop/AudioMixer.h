#pragma once
#include <memory>

#include "platform/Audio.h"
#include "platform/SoundSynth.h"

namespace platform {

// The desktop's sound: SDL2_mixer playing the clips of a sound bank, each rendered when first played.
// Each source has a mixer channel of its own; one-shots take any free channel, so effects
// overlap. Changing looping takes effect at the next Play.
class AudioMixer {
 public:
  // Opens the sound device. Null when there is none (no device, the device fails to open,
  // or SDL_AUDIODRIVER=dummy): the caller then installs SilentAudio and the game runs
  // silent; that is said once in the log. Release the service before SDL_Quit.
  static std::shared_ptr<IAudio> Open(const SoundBank& bank);
};

}  // namespace platform
