/*
 * Plays sound as bookkeeping: a source works out from start times and clip lengths whether it
 * would still be sounding, and writes each start to a log. The sources share the clock holder and
 * the log with the SilentAudio that made them, so a new clock reaches existing sources and a
 * source can outlive its maker.
 */
#include "platform/sim/SilentAudio.h"

#include <algorithm>

#include "platform/Services.h"
#include "platform/SoundSynth.h"

namespace platform {
namespace {

class SilentSource : public IAudioSource {
 public:
  SilentSource(int id, std::shared_ptr<std::function<double()>> clock, std::shared_ptr<SilentAudio::Log> log)
      : id_(id), clock_(std::move(clock)), log_(std::move(log)) {}

  void SetClip(AudioClipPtr clip) override {
    // A new clip ends the old one, as on a real source.
    if (clip != clip_) playing_ = false;
    clip_ = std::move(clip);
  }
  const AudioClipPtr& clip() const override { return clip_; }

  // Playing again while the clip sounds restarts its timing and counts as another start.
  void Play() override {
    if (!clip_) return;
    playing_ = true;
    startedAt_ = Now();
    Record(clip_->name(), false);
  }
  void Stop() override {
    playing_ = false;
    oneShotEnds_.clear();
  }
  void PlayOneShot(const AudioClipPtr& clip) override {
    if (!clip) return;
    double now = Now();
    // Ended one-shots are dropped here, so the list does not grow with every sound played.
    oneShotEnds_.erase(std::remove_if(oneShotEnds_.begin(), oneShotEnds_.end(), [&](double end) { return end <= now; }),
                       oneShotEnds_.end());
    oneShotEnds_.push_back(now + clip->length());
    Record(clip->name(), true);
  }
  bool isPlaying() const override {
    double now = Now();
    if (playing_ && clip_ && (loop_ || now < startedAt_ + clip_->length())) return true;
    return std::any_of(oneShotEnds_.begin(), oneShotEnds_.end(), [&](double end) { return now < end; });
  }

  bool loop() const override { return loop_; }
  void SetLoop(bool on) override {
    // Switching looping off lets the current pass finish; count from the pass now sounding.
    if (loop_ && !on && playing_ && clip_ && clip_->length() > 0) {
      // A 2 s clip started at 10 and unlooped at 15 is 5 s in: two full passes are done, the start
      // moves to 14 and the clip ends at 16. With the old start it would count as over at once.
      double into = Now() - startedAt_;
      double passes = static_cast<double>(static_cast<long long>(into / clip_->length()));
      startedAt_ += passes * clip_->length();
    }
    loop_ = on;
  }
  bool mute() const override { return mute_; }
  void SetMute(bool on) override { mute_ = on; }
  float volume() const override { return volume_; }
  void SetVolume(float v) override { volume_ = std::clamp(v, 0.0f, 1.0f); }

 private:
  double Now() const { return (*clock_) ? (*clock_)() : Services::GameTime().Time(); }
  void Record(const std::string& name, bool oneShot) {
    // A one-shot is logged as not looping even on a looping source, as it plays through once.
    log_->Add({name, id_, Now(), oneShot, mute_, volume_, oneShot ? false : loop_});
  }

  int id_;
  std::shared_ptr<std::function<double()>> clock_;
  std::shared_ptr<SilentAudio::Log> log_;
  AudioClipPtr clip_;
  bool playing_ = false;
  double startedAt_ = 0;
  std::vector<double> oneShotEnds_;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1;
};

}  // namespace

void SilentAudio::Log::Add(Played p) {
  // The count is taken before the record is moved from below; it stays when the oldest full record
  // is dropped.
  auto& c = counts[p.clip];
  ++(p.muted ? c.muted : c.heard);
  if (recent.size() >= kHistoryLimit) recent.pop_front();
  recent.push_back(std::move(p));
}

SilentAudio::SilentAudio(const SoundBank& bank) : clock_(std::make_shared<std::function<double()>>()) {
  for (const auto& name : bank.Names()) AddClip(name, bank.Length(name));
}

SilentAudio::SilentAudio(const std::vector<std::pair<std::string, float>>& clips)
    : clock_(std::make_shared<std::function<double()>>()) {
  for (const auto& [name, seconds] : clips) AddClip(name, seconds);
}

void SilentAudio::AddClip(const std::string& name, float seconds) {
  // A negative length becomes 0. Adding a known name replaces the clip for later lookups, while a
  // source keeps the clip object it already holds.
  clips_[name] = std::make_shared<AudioClip>(name, std::max(seconds, 0.0f));
}

// Writes into the shared holder rather than replacing it, which is how existing sources see the
// change.
void SilentAudio::SetClock(std::function<double()> now) { *clock_ = std::move(now); }

double SilentAudio::Now() const { return (*clock_) ? (*clock_)() : Services::GameTime().Time(); }

AudioClipPtr SilentAudio::Clip(const std::string& name) {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<IAudioSource> SilentAudio::CreateSource() {
  return std::make_shared<SilentSource>(sources_++, clock_, log_);
}

long long SilentAudio::CountPlayed(const std::string& clip, bool includeMuted) const {
  // Looked up with find, so asking about a clip that was never played adds no entry.
  auto it = log_->counts.find(clip);
  if (it == log_->counts.end()) return 0;
  return it->second.heard + (includeMuted ? it->second.muted : 0);
}

}  // namespace platform
