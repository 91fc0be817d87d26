/*
 * Puts a lasting wrapper around each clip and source of the current audio service, so that the
 * ones the game holds survive a change of service. Clip and CreateSource hand out the wrappers,
 * which forward to an inner object. OpenInBackground starts the opening, Poll collects its result
 * and passes it to Switch, and Switch rebinds the clips before it moves the sources. No lock
 * guards this state: only `open` runs on the worker, and its result comes back through the future.
 */
#include "platform/DeferredAudio.h"

#include <algorithm>
#include <chrono>

namespace platform {

// What the game holds as a clip: one object per name for good, whichever service plays it.
class DeferredAudio::NamedClip : public AudioClip {
 public:
  NamedClip(const AudioClip& inner, AudioClipPtr innerPtr)
      : AudioClip(inner.name(), inner.length()), inner_(std::move(innerPtr)) {}
  const AudioClipPtr& inner() const { return inner_; }
  // Const, with a mutable field, because clips are held as pointers to const and Switch must still
  // change what lies behind them.
  void Rebind(AudioClipPtr inner) const { inner_ = std::move(inner); }

 private:
  mutable AudioClipPtr inner_;
};

namespace {

// A service must be given its own clip, not the wrapper; null and clips of another class pass
// through unchanged.
AudioClipPtr InnerOf(const AudioClipPtr& clip) {
  auto* named = dynamic_cast<const DeferredAudio::NamedClip*>(clip.get());
  return named ? named->inner() : clip;
}

}  // namespace

class DeferredAudio::Source : public IAudioSource {
 public:
  explicit Source(std::shared_ptr<IAudioSource> inner) : inner_(std::move(inner)) {}

  // Takes the source's state to a source of the real service.
  void MoveTo(std::shared_ptr<IAudioSource> next) {
    // Read before Stop, which ends the playing and would lose the answer.
    bool wasPlaying = inner_->isPlaying() && clip_ && playedMain_;
    inner_->Stop();
    next->SetLoop(inner_->loop());
    next->SetMute(inner_->mute());
    next->SetVolume(inner_->volume());
    // This is the new service's clip only because Switch has already rebound the clips.
    next->SetClip(InnerOf(clip_));
    inner_ = std::move(next);
    if (wasPlaying) inner_->Play();
  }

  void SetClip(AudioClipPtr clip) override {
    // Setting the same clip again keeps the flag; a different one clears it until the next Play.
    if (clip != clip_) playedMain_ = false;
    clip_ = std::move(clip);
    inner_->SetClip(InnerOf(clip_));
  }
  const AudioClipPtr& clip() const override { return clip_; }
  void Play() override {
    playedMain_ = true;
    inner_->Play();
  }
  void Stop() override {
    playedMain_ = false;
    inner_->Stop();
  }
  void PlayOneShot(const AudioClipPtr& clip) override { inner_->PlayOneShot(InnerOf(clip)); }
  bool isPlaying() const override { return inner_->isPlaying(); }
  bool loop() const override { return inner_->loop(); }
  void SetLoop(bool on) override { inner_->SetLoop(on); }
  bool mute() const override { return inner_->mute(); }
  void SetMute(bool on) override { inner_->SetMute(on); }
  float volume() const override { return inner_->volume(); }
  void SetVolume(float v) override { inner_->SetVolume(v); }

 private:
  std::shared_ptr<IAudioSource> inner_;
  AudioClipPtr clip_;
  bool playedMain_ = false;  // Play was the last word on its clip (not Stop, not a new clip)
};

DeferredAudio::DeferredAudio(std::shared_ptr<IAudio> standIn) : inner_(std::move(standIn)) {}

DeferredAudio::~DeferredAudio() {
  // A device still opening is waited for and closed with the rest, never left to a worker
  // outliving its library.
  if (opening_.valid()) opening_.wait();
}

void DeferredAudio::OpenInBackground(std::function<std::shared_ptr<IAudio>()> open) {
  if (!open || switched_ || opening_.valid()) return;
  // The async policy is needed: a deferred task would never report ready, and Poll would return
  // true for ever.
  opening_ = std::async(std::launch::async, std::move(open));
}

bool DeferredAudio::Poll() {
  if (!opening_.valid()) return false;
  if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
  // get() leaves the future invalid, so later Polls stop at the first check. An exception thrown
  // by `open` comes out here.
  Switch(opening_.get());
  return false;
}

void DeferredAudio::Switch(std::shared_ptr<IAudio> real) {
  if (!real || switched_) return;
  switched_ = true;
  // Replaced before the loops, since both ask inner_ for the new service's objects.
  inner_ = std::move(real);
  for (auto& [name, clip] : clips_)
    if (clip) static_cast<const NamedClip&>(*clip).Rebind(inner_->Clip(name));
  for (auto& weak : sources_)
    if (auto source = weak.lock()) source->MoveTo(inner_->CreateSource());
  sources_.clear();
}

AudioClipPtr DeferredAudio::Clip(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  AudioClipPtr inner = inner_->Clip(name);
  AudioClipPtr clip = inner ? std::make_shared<const NamedClip>(*inner, inner) : nullptr;
  // Null results are cached too. One pointer per name is what lets SetClip recognise the same
  // clip.
  clips_[name] = clip;
  return clip;
}

std::shared_ptr<IAudioSource> DeferredAudio::CreateSource() {
  auto source = std::make_shared<Source>(inner_->CreateSource());
  if (!switched_) {
    // Sources made after the switch need no moving.
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(), [](const auto& w) { return w.expired(); }),
                   sources_.end());
    // Held weakly, so the list keeps no source alive that the game has dropped.
    sources_.push_back(source);
  }
  return source;
}

}  // namespace platform
