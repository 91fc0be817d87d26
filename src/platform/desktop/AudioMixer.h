#pragma once
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/SoundSynth.h"

namespace platform {

// The desktop's sound: the clips of a sound bank mixed on SDL's own audio device (the game
// synthesises its sounds, so raw samples are all there is to play). The clips are made on a
// thread of their own (the effects at once, a song when first played), read from a cache
// folder where an earlier run left them or else synthesised and kept there, so neither the
// start nor a frame waits for the synthesiser: a source asked to play a clip not made yet
// starts it as soon as it is (an effect only if that is within a moment of being asked for).
// Each source has a mixer channel of its own; one-shots take any free channel, so effects
// overlap. Changing looping takes effect at the next Play.
class AudioMixer {
 public:
  // Opens the sound device. Null when there is none (no device, the device fails to open,
  // or SDL_AUDIODRIVER=dummy): the caller then installs SilentAudio and the game runs
  // silent; that is said once in the log. Release the service before SDL_Quit.
  // `cacheFolder`: where rendered clips are kept between runs (empty: nowhere).
  static std::shared_ptr<IAudio> Open(const SoundBank& bank, const std::string& cacheFolder = {});
  // How many of the device's channels are sounding now.
  static int PlayingChannels();
};

}  // namespace platform
