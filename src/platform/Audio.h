#pragma once
#include <memory>
#include <string>

namespace platform {

// A loaded sound, found by name. The same name always answers the same clip object, so
// comparing pointers tells whether a source already holds a clip.
class AudioClip {
 public:
  AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}
  virtual ~AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Seconds of sound in one pass.
  float length() const { return length_; }

 private:
  std::string name_;
  float length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// One player of sound. It holds one clip that Play starts (from the beginning) and Stop ends;
// PlayOneShot sounds a clip once on top of whatever the source is doing, so effects overlap.
// Mute silences the source (its clip and its one-shots) without stopping it: a muted source
// still "plays" and finishes in its own time. Volume 0 … 1.
class IAudioSource {
 public:
  virtual ~IAudioSource() = default;

  virtual void SetClip(AudioClipPtr clip) = 0;
  virtual const AudioClipPtr& clip() const = 0;
  // Starts the clip from its beginning; nothing without a clip.
  virtual void Play() = 0;
  // Ends the clip and any one-shots still sounding.
  virtual void Stop() = 0;
  virtual void PlayOneShot(const AudioClipPtr& clip) = 0;
  // True while the clip or any one-shot is still sounding (muted or not).
  virtual bool isPlaying() const = 0;

  virtual bool loop() const = 0;
  virtual void SetLoop(bool on) = 0;
  virtual bool mute() const = 0;
  virtual void SetMute(bool on) = 0;
  virtual float volume() const = 0;
  // Clamped to 0 … 1.
  virtual void SetVolume(float v) = 0;
};

// The audio service: clips by name and new sources. Installed as
// Services::Install<IAudio>(...); game code reaches it through Services::Get<IAudio>().
class IAudio {
 public:
  virtual ~IAudio() = default;
  // Null when no clip has that name.
  virtual AudioClipPtr Clip(const std::string& name) = 0;
  virtual std::shared_ptr<IAudioSource> CreateSource() = 0;
};

}  // namespace platform
