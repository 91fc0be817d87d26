#include "platform/desktop/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SoundSynth.h"
#include "platform/desktop/LibraryLogs.h"

namespace platform {
namespace {

constexpr int kChannels = 48;
// Channels 0 … kOwnChannels-1 belong to sources, one each; one-shots use the rest.
constexpr int kOwnChannels = 16;

bool& ToldSilent() {
  static bool told = [] {
    ProcessState::OnReset([] { ToldSilent() = false; });
    return false;
  }();
  return told;
}

void RunSilent(const std::string& why) {
  if (ToldSilent()) return;
  ToldSilent() = true;
  Log::Warning("No sound device ({0}): the game runs silent", why);
}

// The open device. Clips and sources keep it alive, so chunks are freed before it closes.
struct Device {
  Device() : owner(kChannels, -1) {}
  ~Device() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  std::vector<int> owner;  // per channel: the source that last started it
  int nextSource = 0;
};

// Rendered and loaded on first use, so a clip the game never plays costs nothing.
class MixerClip : public AudioClip {
 public:
  MixerClip(std::string name, float length, std::shared_ptr<const SoundBank> bank, std::shared_ptr<Device> device)
      : AudioClip(std::move(name), length), bank_(std::move(bank)), device_(std::move(device)) {}
  ~MixerClip() override {
    if (!chunk_) return;
    for (int ch = 0; ch < kChannels; ++ch)
      if (Mix_GetChunk(ch) == chunk_) Mix_HaltChannel(ch);
    Mix_FreeChunk(chunk_);
  }
  Mix_Chunk* chunk() const {
    if (chunk_ || failed_) return chunk_;
    std::vector<std::uint8_t> wav = SoundSynth::ToWav(bank_->Render(name()));
    chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk_) {
      failed_ = true;
      Log::Warning("Sound \"{0}\" could not be loaded: {1}", name(), Mix_GetError());
    }
    return chunk_;
  }

 private:
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable bool failed_ = false;
  std::shared_ptr<const SoundBank> bank_;
  std::shared_ptr<Device> device_;
};

Mix_Chunk* ChunkOf(const AudioClipPtr& clip) {
  auto* c = dynamic_cast<const MixerClip*>(clip.get());
  return c ? c->chunk() : nullptr;
}

class MixerSource : public IAudioSource {
 public:
  explicit MixerSource(std::shared_ptr<Device> device) : device_(std::move(device)), id_(device_->nextSource++) {
    if (id_ < kOwnChannels) ownChannel_ = id_;
  }
  ~MixerSource() override { Stop(); }

  void SetClip(AudioClipPtr clip) override {
    if (clip != clip_) HaltMain();
    clip_ = std::move(clip);
  }
  const AudioClipPtr& clip() const override { return clip_; }

  void Play() override {
    Mix_Chunk* chunk = ChunkOf(clip_);
    if (!chunk) return;
    HaltMain();
    int ch = Mix_PlayChannel(ownChannel_, chunk, loop_ ? -1 : 0);
    if (ch < 0) return;
    Claim(ch, chunk);
    main_ = {ch, chunk};
  }
  void Stop() override {
    HaltMain();
    for (const auto& s : oneShots_)
      if (Ours(s)) Mix_HaltChannel(s.channel);
    oneShots_.clear();
  }
  void PlayOneShot(const AudioClipPtr& clip) override {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    Prune();
    int ch = Mix_PlayChannel(-1, chunk, 0);
    if (ch < 0) return;  // every free channel busy: the effect is dropped
    Claim(ch, chunk);
    oneShots_.push_back({ch, chunk});
  }
  bool isPlaying() const override {
    if (Ours(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Playing& s) { return Ours(s); });
  }

  bool loop() const override { return loop_; }
  void SetLoop(bool on) override { loop_ = on; }
  bool mute() const override { return mute_; }
  void SetMute(bool on) override {
    mute_ = on;
    ApplyVolume();
  }
  float volume() const override { return volume_; }
  void SetVolume(float v) override {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    ApplyVolume();
  }

 private:
  struct Playing {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
  };
  bool Ours(const Playing& p) const {
    return p.channel >= 0 && device_->owner[static_cast<std::size_t>(p.channel)] == id_ &&
           Mix_Playing(p.channel) != 0 && Mix_GetChunk(p.channel) == p.chunk;
  }
  void Claim(int ch, Mix_Chunk*) {
    if (ch >= kChannels) return;
    device_->owner[static_cast<std::size_t>(ch)] = id_;
    Mix_Volume(ch, Level());
  }
  void HaltMain() {
    if (Ours(main_)) Mix_HaltChannel(main_.channel);
    main_ = {};
  }
  void Prune() {
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [&](const Playing& s) { return !Ours(s); }),
                    oneShots_.end());
  }
  int Level() const { return mute_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)); }
  void ApplyVolume() {
    if (ownChannel_ >= 0) Mix_Volume(ownChannel_, Level());
    if (Ours(main_)) Mix_Volume(main_.channel, Level());
    for (const auto& s : oneShots_)
      if (Ours(s)) Mix_Volume(s.channel, Level());
  }

  std::shared_ptr<Device> device_;
  int id_;
  int ownChannel_ = -1;  // -1: this source borrows a free channel for its clip too
  AudioClipPtr clip_;
  Playing main_;
  std::vector<Playing> oneShots_;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1;
};

class Mixer : public IAudio {
 public:
  Mixer(SoundBank bank, std::shared_ptr<Device> device)
      : bank_(std::make_shared<const SoundBank>(std::move(bank))), device_(std::move(device)) {}

  AudioClipPtr Clip(const std::string& name) override {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    AudioClipPtr clip;
    if (bank_->Has(name)) clip = std::make_shared<MixerClip>(name, bank_->Length(name), bank_, device_);
    clips_[name] = clip;
    return clip;
  }
  std::shared_ptr<IAudioSource> CreateSource() override { return std::make_shared<MixerSource>(device_); }

 private:
  std::shared_ptr<const SoundBank> bank_;
  std::shared_ptr<Device> device_;
  std::map<std::string, AudioClipPtr> clips_;
};

}  // namespace

std::shared_ptr<IAudio> AudioMixer::Open(const SoundBank& bank) {
  RouteLibraryLogs();
  const char* wanted = std::getenv("SDL_AUDIODRIVER");
  if (wanted && std::strcmp(wanted, "dummy") == 0) {
    RunSilent("audio driver \"dummy\"");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    RunSilent(SDL_GetError());
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::strcmp(driver, "dummy") == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    RunSilent("audio driver \"dummy\"");
    return nullptr;
  }
  if (Mix_OpenAudio(SoundSynth::SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    RunSilent(why);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kOwnChannels);
  Log::Info("Sound on: audio driver \"{0}\"", driver);
  return std::make_shared<Mixer>(bank, std::make_shared<Device>());
}

}  // namespace platform
