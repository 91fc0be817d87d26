#include "platform/desktop/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/ServiceLoop.h"
#include "platform/Services.h"
#include "platform/SoundCache.h"
#include "platform/SoundSynth.h"
#include "platform/desktop/LibraryLogs.h"

namespace platform {
namespace {

constexpr int kChannels = 48;
// Channels 0 … kOwnChannels-1 belong to sources, one each; one-shots use the rest.
constexpr int kOwnChannels = 16;
// Clips up to this long (the effects) are made as soon as the device opens; longer ones (the
// songs) when first played, so a song the game never plays costs nothing.
constexpr float kMadeAheadSeconds = 5;
// An effect asked for before its clip was made still plays if that is this soon after.
constexpr Uint64 kLateEffectMs = 300;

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

// Clips in the device's own format, made on a thread of their own so that neither the start
// nor a frame waits for them: each read from the cache folder, or synthesised (and kept there),
// then converted. Effects are made at once, in the bank's order; a clip that is wanted goes to
// the front of the queue.
class ClipMaker {
 public:
  struct Made {
    std::vector<Uint8> bytes;
  };

  ClipMaker(std::shared_ptr<const SoundBank> bank, std::string cacheFolder, int freq, Uint16 format, int channels)
      : bank_(std::move(bank)), cache_(std::move(cacheFolder)), freq_(freq), format_(format), channels_(channels) {
    for (const auto& r : bank_->Recipes())
      if (r.seconds <= kMadeAheadSeconds) queue_.push_back(r.name);
    thread_ = std::thread([this] { Run(); });
  }
  ~ClipMaker() {
    {
      std::lock_guard<std::mutex> lock(m_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  ClipMaker(const ClipMaker&) = delete;
  ClipMaker& operator=(const ClipMaker&) = delete;

  // The clip once made (handed over: the maker keeps no copy), else null and it is made next.
  std::shared_ptr<Made> Take(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_);
    auto it = done_.find(name);
    if (it != done_.end()) {
      auto made = std::move(it->second);
      done_.erase(it);
      return made;
    }
    if (name != making_) {
      queue_.erase(std::remove(queue_.begin(), queue_.end(), name), queue_.end());
      queue_.push_front(name);
      cv_.notify_all();
    }
    return nullptr;
  }

 private:
  void Run() {
    for (;;) {
      std::string name;
      {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        name = queue_.front();
        queue_.pop_front();
        if (done_.count(name)) continue;
        making_ = name;
      }
      auto made = Make(name);
      std::lock_guard<std::mutex> lock(m_);
      making_.clear();
      done_[name] = std::move(made);
    }
  }

  std::shared_ptr<Made> Make(const std::string& name) {
    std::vector<std::int16_t> samples = cache_.Get(*bank_, name);
    auto made = std::make_shared<Made>();
    if (samples.empty()) return made;
    SDL_AudioCVT cvt;
    const int need = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, SoundSynth::SampleRate, format_,
                                       static_cast<Uint8>(channels_), freq_);
    const auto bytes = samples.size() * sizeof(std::int16_t);
    if (need < 0) return made;
    if (need == 0) {
      made->bytes.resize(bytes);
      std::memcpy(made->bytes.data(), samples.data(), bytes);
      return made;
    }
    cvt.len = static_cast<int>(bytes);
    made->bytes.resize(bytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(made->bytes.data(), samples.data(), bytes);
    samples = {};
    cvt.buf = made->bytes.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
      made->bytes.clear();
      return made;
    }
    made->bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    made->bytes.shrink_to_fit();
    return made;
  }

  std::shared_ptr<const SoundBank> bank_;
  SoundCache cache_;
  const int freq_;
  const Uint16 format_;
  const int channels_;
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::string> queue_;
  std::map<std::string, std::shared_ptr<Made>> done_;
  std::string making_;
  bool stop_ = false;
  std::thread thread_;
};

class MixerSource;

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
  // Sources asked to play a clip that is still being made.
  std::vector<MixerSource*> waiting;
};

// Loaded on first use, so a clip the game never plays costs nothing.
class MixerClip : public AudioClip {
 public:
  MixerClip(std::string name, float length, std::shared_ptr<ClipMaker> maker, std::shared_ptr<Device> device)
      : AudioClip(std::move(name), length), maker_(std::move(maker)), device_(std::move(device)) {}
  ~MixerClip() override {
    if (!chunk_) return;
    for (int ch = 0; ch < kChannels; ++ch)
      if (Mix_GetChunk(ch) == chunk_) Mix_HaltChannel(ch);
    Mix_FreeChunk(chunk_);
  }
  // Null while the clip is still being made (it will be), or when it cannot be played.
  Mix_Chunk* chunk() const {
    if (chunk_ || failed_) return chunk_;
    auto made = maker_->Take(name());
    if (!made) return nullptr;
    bytes_ = std::move(made);
    if (!bytes_->bytes.empty())
      chunk_ = Mix_QuickLoad_RAW(bytes_->bytes.data(), static_cast<Uint32>(bytes_->bytes.size()));
    if (!chunk_) {
      failed_ = true;
      bytes_.reset();
      Log::Warning("Sound \"{0}\" could not be loaded: {1}", name(), Mix_GetError());
    }
    return chunk_;
  }
  bool failed() const { return failed_; }

 private:
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable bool failed_ = false;
  mutable std::shared_ptr<ClipMaker::Made> bytes_;  // the chunk's samples
  std::shared_ptr<ClipMaker> maker_;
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
  ~MixerSource() override {
    Stop();
    Unwait();
  }

  void SetClip(AudioClipPtr clip) override {
    if (clip != clip_) {
      HaltMain();
      mainWaiting_ = false;
    }
    clip_ = std::move(clip);
  }
  const AudioClipPtr& clip() const override { return clip_; }

  void Play() override {
    HaltMain();
    mainWaiting_ = false;
    if (Waits(clip_)) {  // it starts once made
      mainWaiting_ = true;
      Wait();
      return;
    }
    StartMain();
  }
  void Stop() override {
    HaltMain();
    mainWaiting_ = false;
    shotsWaiting_.clear();
    for (const auto& s : oneShots_)
      if (Ours(s)) Mix_HaltChannel(s.channel);
    oneShots_.clear();
  }
  void PlayOneShot(const AudioClipPtr& clip) override {
    if (Waits(clip)) {
      shotsWaiting_.push_back({clip, SDL_GetTicks64()});
      Wait();
      return;
    }
    StartOneShot(clip);
  }
  bool isPlaying() const override {
    if (mainWaiting_ || !shotsWaiting_.empty()) return true;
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

  // Starts what waited for its clip once that is made; false when nothing waits any more.
  bool StartWaiting() {
    if (mainWaiting_ && !Waits(clip_)) {
      mainWaiting_ = false;
      StartMain();
    }
    const Uint64 now = SDL_GetTicks64();
    for (auto it = shotsWaiting_.begin(); it != shotsWaiting_.end();) {
      if (now - it->askedAt > kLateEffectMs) {
        it = shotsWaiting_.erase(it);  // too late to belong to what asked for it
      } else if (!Waits(it->clip)) {
        StartOneShot(it->clip);
        it = shotsWaiting_.erase(it);
      } else {
        ++it;
      }
    }
    return mainWaiting_ || !shotsWaiting_.empty();
  }

 private:
  struct Playing {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
  };
  struct Asked {
    AudioClipPtr clip;
    Uint64 askedAt;
  };
  // Whether the clip is one of ours still being made.
  static bool Waits(const AudioClipPtr& clip) {
    auto* c = dynamic_cast<const MixerClip*>(clip.get());
    return c && !c->chunk() && !c->failed();
  }
  void Wait() {
    auto& w = device_->waiting;
    if (std::find(w.begin(), w.end(), this) == w.end()) w.push_back(this);
  }
  void Unwait() {
    auto& w = device_->waiting;
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
  }
  void StartMain() {
    Mix_Chunk* chunk = ChunkOf(clip_);
    if (!chunk) return;
    int ch = Mix_PlayChannel(ownChannel_, chunk, loop_ ? -1 : 0);
    if (ch < 0) return;
    Claim(ch, chunk);
    main_ = {ch, chunk};
  }
  void StartOneShot(const AudioClipPtr& clip) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    Prune();
    int ch = Mix_PlayChannel(-1, chunk, 0);
    if (ch < 0) return;  // every free channel busy: the effect is dropped
    Claim(ch, chunk);
    oneShots_.push_back({ch, chunk});
  }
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
  bool mainWaiting_ = false;
  std::vector<Asked> shotsWaiting_;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1;
};

class Mixer : public IAudio {
 public:
  Mixer(SoundBank bank, std::shared_ptr<Device> device, std::shared_ptr<ClipMaker> maker)
      : bank_(std::make_shared<const SoundBank>(std::move(bank))), device_(std::move(device)), maker_(std::move(maker)) {
    // Whatever waits for its clip starts as soon as the clip is made, also when nothing else
    // happens to the source.
    Device* device_raw = device_.get();
    poll_ = ServiceLoop::AddPoll([device_raw] {
      auto& w = device_raw->waiting;
      if (w.empty()) return;
      auto still = w;
      w.clear();
      for (MixerSource* s : still)
        if (s->StartWaiting()) w.push_back(s);
    });
  }
  ~Mixer() override { ServiceLoop::RemovePoll(poll_); }

  AudioClipPtr Clip(const std::string& name) override {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    AudioClipPtr clip;
    if (bank_->Has(name)) clip = std::make_shared<MixerClip>(name, bank_->Length(name), maker_, device_);
    clips_[name] = clip;
    return clip;
  }
  std::shared_ptr<IAudioSource> CreateSource() override { return std::make_shared<MixerSource>(device_); }

 private:
  std::shared_ptr<const SoundBank> bank_;
  std::shared_ptr<Device> device_;
  std::shared_ptr<ClipMaker> maker_;
  std::map<std::string, AudioClipPtr> clips_;
  ServiceLoop::Token poll_ = 0;
};

}  // namespace

std::shared_ptr<IAudio> AudioMixer::Open(const SoundBank& bank, const std::string& cacheFolder) {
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
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  Log::Info("Sound on: audio driver \"{0}\"", driver);
  auto shared = std::make_shared<const SoundBank>(bank);
  auto maker = std::make_shared<ClipMaker>(shared, cacheFolder, freq, format, channels);
  return std::make_shared<Mixer>(bank, std::make_shared<Device>(), std::move(maker));
}

}  // namespace platform
