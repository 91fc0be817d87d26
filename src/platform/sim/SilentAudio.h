#pragma once
#include <deque>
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
// their own) and every start is counted, so what the game played can be checked. Only the most
// recent starts are kept in full: the silent device runs for a whole year of play in the bot
// and on machines without a sound device, so its memory must not grow with play time.
// Time is the game clock unless another clock is set.
class SilentAudio : public IAudio {
 public:
  // One start of a clip on a source.
  struct Played {
    std::string clip;
    int source = 0;   // the source's number, in creation order from 0
    double time = 0;  // clock seconds at the start
    bool oneShot = false;
    bool muted = false;  // the source was muted: nothing would have been heard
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

  // The starts written down in full, oldest first: at most kHistoryLimit, the latest.
  static constexpr std::size_t kHistoryLimit = 256;
  struct Log {
    std::deque<Played> recent;
    struct Counts {
      long long heard = 0, muted = 0;
    };
    std::map<std::string, Counts> counts;  // one entry a clip name: as many as the bank has
    void Add(Played p);
  };
  const std::deque<Played>& History() const { return log_->recent; }
  // Forgets the recent starts and the counts.
  void ClearHistory() {
    log_->recent.clear();
    log_->counts.clear();
  }
  // Every start of the clip since the last clear, counting muted ones only when asked.
  long long CountPlayed(const std::string& clip, bool includeMuted = false) const;
  int SourceCount() const { return sources_; }

 private:
  std::map<std::string, AudioClipPtr> clips_;
  std::shared_ptr<std::function<double()>> clock_;
  std::shared_ptr<Log> log_ = std::make_shared<Log>();
  int sources_ = 0;
};

}  // namespace platform
