#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/SoundSynth.h"

namespace platform {

// Audio without a device: nothing is heard, but every source keeps time as a real one would
// (a clip plays for its length, a looping clip until stopped, one-shots overlap and end on
// their own) and every start is written down, so what the game played can be checked.
// Time is the game clock unless another clock is set.
class SilentAudio : public IAudio {
 public:
  // One start of a clip on a source.
  struct Played {
    std::string clip;
    int source = 0;     // the source's number, in creation order from 0
    double time = 0;    // clock seconds at the start
    bool oneShot = false;
    bool muted = false; // the source was muted: nothing would have been heard
    float volume = 1;
    bool loop = false;
  };

  // Knows every clip of the bank, with its true length.
  explicit SilentAudio(const SoundBank& bank);
  // Knows only these clips: name and seconds.
  explicit SilentAudio(const std::vector<std::pair<std::string, float>>& clips);

  void AddClip(const std::string& name, float seconds);
  // The clock that times clips (seconds); null restores the game clock.
  void SetClock(std::function<double()> now);
  double Now() const;

  AudioClipPtr Clip(const std::string& name) override;
  std::shared_ptr<IAudioSource> CreateSource() override;

  const std::vector<Played>& History() const { return *history_; }
  void ClearHistory() { history_->clear(); }
  // Starts of the clip, counting muted ones only when asked.
  int CountPlayed(const std::string& clip, bool includeMuted = false) const;
  int SourceCount() const { return sources_; }

 private:
  std::map<std::string, AudioClipPtr> clips_;
  std::shared_ptr<std::function<double()>> clock_;
  std::shared_ptr<std::vector<Played>> history_ = std::make_shared<std::vector<Played>>();
  int sources_ = 0;
};

}  // namespace platform
