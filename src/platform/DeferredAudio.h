#pragma once
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace platform {

// The audio service while the real one is not there yet: everything goes to a stand-in (a
// silent one that keeps time) until Switch hands over the real device, opened once the window
// shows its first frame rather than before it. Sources and clips the game already holds keep
// working across the switch: each source takes its state (clip, loop, mute, volume) to the
// real device, and a source that was playing its clip there goes on playing it (the music,
// from its start); one-shots under way are not carried over.
class DeferredAudio : public IAudio {
 public:
  explicit DeferredAudio(std::shared_ptr<IAudio> standIn);
  ~DeferredAudio() override;

  // From now on, the real service. Null: the stand-in stays (no device).
  void Switch(std::shared_ptr<IAudio> real);
  bool Switched() const { return switched_; }

  // Opens the real service on a worker thread (opening a sound device can hold its thread
  // for tens of milliseconds), and hands it over at the first Poll after it is open. Until
  // then the game plays into the stand-in as before; nothing but `open` runs on the worker,
  // so it must touch nothing the game's thread uses. Asked once only.
  void OpenInBackground(std::function<std::shared_ptr<IAudio>()> open);
  // On the game's thread, once a frame: switches over when the worker has finished. True
  // while a worker is still opening.
  bool Poll();

  AudioClipPtr Clip(const std::string& name) override;
  std::shared_ptr<IAudioSource> CreateSource() override;

  class Source;
  class NamedClip;

 private:
  std::shared_ptr<IAudio> inner_;
  bool switched_ = false;
  std::future<std::shared_ptr<IAudio>> opening_;
  std::map<std::string, AudioClipPtr> clips_;
  std::vector<std::weak_ptr<Source>> sources_;
};

}  // namespace platform
