/*
 * Plays music on one source and effects on either a shared source or a pool of voices. Awake
 * creates the sources, fills the clip slots and applies the saved mutes; Start then builds the
 * pool and the timer that refills it. A pooled voice moves from the idle queue to the playing list
 * and returns once it has finished. The mute switches are written to the preferences, which
 * EffectClip consults before an effect sounds.
 */
#include "ui/kit/MusicManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Services.h"
#include "state/PlayerPrefsManager.h"

namespace ui {

using platform::AudioClipPtr;
using platform::IAudio;
using platform::Log;
using platform::Services;

namespace {

// A missing clip is logged and returned as null, and the caller still stores it, so the slots
// after it do not shift.
AudioClipPtr Load(IAudio& audio, const char* name) {
  AudioClipPtr clip = audio.Clip(name);
  if (!clip) Log::Warning("MusicManager: the audio service has no clip \"{0}\"", name);
  return clip;
}

}  // namespace

void MusicManager::Awake() {
  IAudio* audio = Services::Get<IAudio>();
  if (!audio) {
    Log::Warning("MusicManager: no audio service, the game runs silent");
  } else {
    if (!BGM) BGM = audio->CreateSource();
    if (!Sound) Sound = audio->CreateSource();
    // Music values count from 1, so value n lands in slot n - 1, the same offset PlayBGM uses.
    // Effects below count from 0 and match their slot directly.
    if (BGMClip.empty())
      for (std::int32_t i = 1; i <= BGMClipCount; ++i) BGMClip.push_back(Load(*audio, BGMNameText(static_cast<BGMName>(i))));
    if (SoundClip.empty())
      for (std::int32_t i = 0; i < SoundNameCount; ++i) SoundClip.push_back(Load(*audio, SoundNameText(static_cast<SoundName>(i))));
  }
  // Runs last, since the mutes can be applied only to sources that exist.
  SetMusicManager();
}

void MusicManager::Start() {
  Repeat(delay, delay, [this] { RecycleVoices(); });
  IAudio* audio = Services::Get<IAudio>();
  if (!audio) return;
  for (std::int32_t i = 0; i < MaxSoundCount; ++i) {
    auto voice = audio->CreateSource();
    voice->Stop();
    AudioSourceList.push_back(std::move(voice));
  }
}

void MusicManager::OnDestroy() {
  if (BGM) BGM->Stop();
  if (Sound) Sound->Stop();
  for (auto& v : PlayingAudioSourceList) v->Stop();
}

AudioClipPtr MusicManager::EffectClip(SoundName sound) const {
  auto index = static_cast<std::int32_t>(sound);
  // These cases are ordinary silence and go unlogged; an index past the last slot is reported as
  // an error.
  if (MuteByAds || index < 0 || state::PlayerPrefsManager::IsMuteSound()) return nullptr;
  if (index >= static_cast<std::int32_t>(SoundClip.size())) {
    Log::Error("MusicManager: no clip slot {0} for an effect ({1} slots)", index, SoundClip.size());
    return nullptr;
  }
  return SoundClip[static_cast<std::size_t>(index)];
}

void MusicManager::PlaySound(SoundName sound) {
  AudioClipPtr clip = EffectClip(sound);
  if (clip && Sound) Sound->PlayOneShot(clip);
}

void MusicManager::PlayGameSound(SoundName sound) {
  AudioClipPtr clip = EffectClip(sound);
  // The clip is settled before a voice is taken, so a muted effect uses up none. With all 8 voices
  // busy, a ninth effect is dropped.
  if (!clip || AudioSourceList.empty()) return;
  auto voice = AudioSourceList.front();
  AudioSourceList.pop_front();
  PlayingAudioSourceList.push_back(voice);
  voice->SetClip(clip);
  voice->SetLoop(false);
  // SetSoundMute may have muted this voice during an earlier effect, so the mute is lifted on
  // reuse; EffectClip has already ruled out a muted game.
  voice->SetMute(false);
  voice->Play();
}

void MusicManager::PlayBGM(BGMName bgm, bool loop) {
  std::int32_t index = static_cast<std::int32_t>(bgm) - 1;
  if (index < 0 || !BGM) return;
  // Volume and loop are set before the check for the same clip, so asking for the current music
  // again still updates both.
  BGM->SetVolume(bgm == BGMName::Stage2 ? 1.0f : 0.7f);
  BGM->SetLoop(loop);
  if (index >= static_cast<std::int32_t>(BGMClip.size())) return;
  const AudioClipPtr& clip = BGMClip[static_cast<std::size_t>(index)];
  if (!clip || BGM->clip() == clip) return;
  BGM->SetClip(clip);
  // Under mute the clip is set but not started; SetBGMMute(false) starts it later.
  if (!BGM->mute()) BGM->Play();
}

void MusicManager::SetBGMMute(bool mute) {
  if (!BGM) {
    state::PlayerPrefsManager::SetIsMuteBGM(mute);
    return;
  }
  BGM->SetMute(mute);
  // Saves what the source reports after the change; without a source the requested value is saved
  // as given.
  state::PlayerPrefsManager::SetIsMuteBGM(BGM->mute());
  if (!BGM->mute() && !BGM->isPlaying()) BGM->Play();
}

void MusicManager::SetSoundMute(bool mute) {
  if (Sound) Sound->SetMute(mute);
  state::PlayerPrefsManager::SetIsMuteSound(Sound ? Sound->mute() : mute);
  for (auto& v : PlayingAudioSourceList) v->SetMute(mute);
}

void MusicManager::SetBGMVolume(float value) {
  if (BGM) BGM->SetVolume(std::clamp(value, 0.0f, 1.0f));
}

void MusicManager::SetSoundVolume(float value) {
  if (Sound) Sound->SetVolume(std::clamp(value, 0.0f, 1.0f));
}

void MusicManager::SetMusicManager() {
  if (BGM) BGM->SetMute(state::PlayerPrefsManager::IsMuteBGM());
  if (Sound) Sound->SetMute(state::PlayerPrefsManager::IsMuteSound());
}

void MusicManager::RecycleVoices() {
  // Voices still playing move to the front in their old order. With A playing and B and C
  // finished, A stays and B, then C, join the end of the pool.
  auto finished = std::stable_partition(PlayingAudioSourceList.begin(), PlayingAudioSourceList.end(),
                                        [](const auto& v) { return v->isPlaying(); });
  for (auto it = finished; it != PlayingAudioSourceList.end(); ++it) AudioSourceList.push_back(*it);
  PlayingAudioSourceList.erase(finished, PlayingAudioSourceList.end());
}

}  // namespace ui
