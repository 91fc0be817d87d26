#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "foundation/SingletonMono.h"
#include "platform/Audio.h"
#include "ui/kit/BGMName.h"
#include "ui/kit/SoundName.h"

namespace ui {

// Plays the music and the effects. Effects go out on one shared source where they overlap;
// the earnings bling, which fires for every pet every few seconds, goes out on a small pool
// of voices instead, so a full board cannot pile up more than MaxSoundCount of them.
// The player's two mute switches are saved ("IsMuteBGM", "IsMuteSound"); while an advert
// plays MuteByAds drops every effect.
//
// Sources and clips not set before the object wakes are taken from the audio service, the
// clips by name in slot order. Without an audio service every call is accepted and silent.
class MusicManager : public foundation::SingletonMono<MusicManager> {
 public:
  static constexpr std::int32_t MaxSoundCount = 8;
  // An effect through the scene's manager; a scene without one (a test that builds only a part
  // of the game) stays silent.
  static void Play(SoundName sound) {
    if (auto* m = InstanceIfExists()) m->PlaySound(sound);
  }

  std::shared_ptr<platform::IAudioSource> BGM;
  std::shared_ptr<platform::IAudioSource> Sound;
  std::vector<platform::AudioClipPtr> BGMClip;
  std::vector<platform::AudioClipPtr> SoundClip;
  // Idle pooled voices, taken from the front and given back at the end.
  std::deque<std::shared_ptr<platform::IAudioSource>> AudioSourceList;
  std::vector<std::shared_ptr<platform::IAudioSource>> PlayingAudioSourceList;
  bool MuteByAds = false;
  // Seconds between checks that give finished voices back to the pool.
  float delay = 0.1f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // A one-shot effect; nothing during an advert, when effects are muted or the slot is empty.
  void PlaySound(SoundName sound);
  // The same on a pooled voice; nothing either when every voice is busy.
  void PlayGameSound(SoundName sound);
  // Starts the music unless it is already the music playing; None changes nothing.
  void PlayBGM(BGMName bgm, bool loop);
  void SetBGMMute(bool mute);
  void SetSoundMute(bool mute);
  void SetBGMVolume(float value);
  void SetSoundVolume(float value);
  // Applies the saved mute switches to the music and the effects.
  void SetMusicManager();

 private:
  // The clip for an effect, or null when it must not sound.
  platform::AudioClipPtr EffectClip(SoundName sound) const;
  void RecycleVoices();
};

}  // namespace ui
