#include "platform/desktop/AudioMixer.h"

#include <SDL.h>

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
  // The initializer runs once, so a single reset hook is registered; after a reset, the next
  // failure to open is logged again.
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

// A clip in the device's format, ready to mix.
struct Chunk {
  const Uint8* data = nullptr;
  Uint32 len = 0;
};

// The channels the device mixes, on SDL's audio thread: each plays one chunk from its start,
// once or over again, at a volume of its own. Everything here is called with the device
// locked against that thread, except the callback, which SDL calls locked.
class Channels {
 public:
  static constexpr int kMaxVolume = SDL_MIX_MAXVOLUME;

  bool Open(int freq, SDL_AudioFormat format, int channels, int samples, std::string* error) {
    SDL_AudioSpec want{}, have{};
    want.freq = freq;
    want.format = format;
    want.channels = static_cast<Uint8>(channels);
    want.samples = static_cast<Uint16>(samples);
    want.callback = &Channels::Callback;
    want.userdata = this;
    // No changes allowed: SDL converts to the device's own format, so the clips are made once
    // in the format asked for.
    dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev_ == 0) {
      if (error) *error = SDL_GetError();
      return false;
    }
    format_ = format;
    SDL_PauseAudioDevice(dev_, 0);
    return true;
  }
  void Close() {
    if (dev_ == 0) return;
    SDL_CloseAudioDevice(dev_);
    dev_ = 0;
    for (auto& c : ch_) c = {};
  }
  void Allocate(int n, int reserved) {
    Lock lock(dev_);
    ch_.assign(static_cast<std::size_t>(n), {});
    reserved_ = reserved;
  }
  // Starts `chunk` on channel `ch`, or with -1 on the first free one past the reserved; `loops`
  // -1 repeats it until halted. The channel used, or -1 when none is free.
  int Play(int ch, Chunk* chunk, int loops) {
    Lock lock(dev_);
    if (ch < 0) {
      for (int i = reserved_; i < static_cast<int>(ch_.size()); ++i)
        if (!ch_[static_cast<std::size_t>(i)].playing) {
          ch = i;
          break;
        }
      if (ch < 0) return -1;
    }
    if (ch >= static_cast<int>(ch_.size()) || !chunk) return -1;
    auto& c = ch_[static_cast<std::size_t>(ch)];
    c.chunk = chunk;
    c.pos = 0;
    c.loops = loops;
    c.playing = chunk->len > 0;
    return ch;
  }
  // Channel `ch`, or every channel with -1.
  void Halt(int ch) {
    Lock lock(dev_);
    for (std::size_t i = 0; i < ch_.size(); ++i)
      if (ch < 0 || static_cast<int>(i) == ch) ch_[i].playing = false;
  }
  // Whether channel `ch` plays; with -1 how many do.
  int Playing(int ch) {
    Lock lock(dev_);
    int n = 0;
    for (std::size_t i = 0; i < ch_.size(); ++i)
      if ((ch < 0 || static_cast<int>(i) == ch) && ch_[i].playing) ++n;
    return n;
  }
  Chunk* Current(int ch) {
    Lock lock(dev_);
    return ch >= 0 && ch < static_cast<int>(ch_.size()) ? ch_[static_cast<std::size_t>(ch)].chunk : nullptr;
  }
  void Volume(int ch, int volume) {
    Lock lock(dev_);
    if (ch >= 0 && ch < static_cast<int>(ch_.size()))
      ch_[static_cast<std::size_t>(ch)].volume = std::clamp(volume, 0, kMaxVolume);
  }
  // Halts every channel that plays `chunk` and forgets it there.
  void Forget(const Chunk* chunk) {
    Lock lock(dev_);
    for (auto& c : ch_)
      if (c.chunk == chunk) c = {nullptr, 0, 0, c.volume, false};
  }

 private:
  struct Lock {
    explicit Lock(SDL_AudioDeviceID d) : dev(d) {
      if (dev) SDL_LockAudioDevice(dev);
    }
    ~Lock() {
      if (dev) SDL_UnlockAudioDevice(dev);
    }
    SDL_AudioDeviceID dev;
  };
  struct Channel {
    Chunk* chunk = nullptr;
    Uint32 pos = 0;
    int loops = 0;
    int volume = kMaxVolume;
    bool playing = false;
  };

  static void Callback(void* self, Uint8* stream, int len) {
    auto* me = static_cast<Channels*>(self);
    std::memset(stream, 0, static_cast<std::size_t>(len));  // silence in a signed format
    for (auto& c : me->ch_) {
      Uint32 at = 0;
      const auto want = static_cast<Uint32>(len);
      while (c.playing && at < want) {
        const Uint32 n = std::min(want - at, c.chunk->len - c.pos);
        if (c.volume > 0) SDL_MixAudioFormat(stream + at, c.chunk->data + c.pos, me->format_, n, c.volume);
        at += n;
        c.pos += n;
        if (c.pos < c.chunk->len) continue;
        c.pos = 0;
        if (c.loops == 0)
          c.playing = false;
        else if (c.loops > 0)
          --c.loops;
      }
    }
  }

  SDL_AudioDeviceID dev_ = 0;
  SDL_AudioFormat format_ = AUDIO_S16SYS;
  std::vector<Channel> ch_;
  int reserved_ = 0;
};

Channels& Mix() {
  static Channels channels;
  return channels;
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
    const int need =
        SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, SoundSynth::SampleRate, format_, static_cast<Uint8>(channels_), freq_);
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
    Mix().Close();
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
    if (chunk_) Mix().Forget(chunk_.get());
  }
  // Null while the clip is still being made (it will be), or when it cannot be played.
  Chunk* chunk() const {
    if (chunk_ || failed_) return chunk_.get();
    auto made = maker_->Take(name());
    if (!made) return nullptr;
    bytes_ = std::move(made);
    if (!bytes_->bytes.empty()) {
      chunk_ = std::make_unique<Chunk>();
      chunk_->data = bytes_->bytes.data();
      chunk_->len = static_cast<Uint32>(bytes_->bytes.size());
    } else {
      failed_ = true;
      bytes_.reset();
      Log::Warning("Sound \"{0}\" could not be made", name());
    }
    return chunk_.get();
  }
  bool failed() const { return failed_; }

 private:
  mutable std::unique_ptr<Chunk> chunk_;
  mutable bool failed_ = false;
  mutable std::shared_ptr<ClipMaker::Made> bytes_;  // the chunk's samples
  std::shared_ptr<ClipMaker> maker_;
  std::shared_ptr<Device> device_;
};

Chunk* ChunkOf(const AudioClipPtr& clip) {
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
      if (Ours(s)) Mix().Halt(s.channel);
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
    Chunk* chunk = nullptr;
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
    Chunk* chunk = ChunkOf(clip_);
    if (!chunk) return;
    int ch = Mix().Play(ownChannel_, chunk, loop_ ? -1 : 0);
    if (ch < 0) return;
    Claim(ch, chunk);
    main_ = {ch, chunk};
  }
  void StartOneShot(const AudioClipPtr& clip) {
    Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    Prune();
    int ch = Mix().Play(-1, chunk, 0);
    if (ch < 0) return;  // every free channel busy: the effect is dropped
    Claim(ch, chunk);
    oneShots_.push_back({ch, chunk});
  }
  bool Ours(const Playing& p) const {
    return p.channel >= 0 && device_->owner[static_cast<std::size_t>(p.channel)] == id_ &&
           Mix().Playing(p.channel) != 0 && Mix().Current(p.channel) == p.chunk;
  }
  void Claim(int ch, Chunk*) {
    if (ch >= kChannels) return;
    device_->owner[static_cast<std::size_t>(ch)] = id_;
    Mix().Volume(ch, Level());
  }
  void HaltMain() {
    if (Ours(main_)) Mix().Halt(main_.channel);
    main_ = {};
  }
  void Prune() {
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [&](const Playing& s) { return !Ours(s); }),
                    oneShots_.end());
  }
  int Level() const { return mute_ ? 0 : static_cast<int>(std::lround(volume_ * Channels::kMaxVolume)); }
  void ApplyVolume() {
    if (ownChannel_ >= 0) Mix().Volume(ownChannel_, Level());
    if (Ours(main_)) Mix().Volume(main_.channel, Level());
    for (const auto& s : oneShots_)
      if (Ours(s)) Mix().Volume(s.channel, Level());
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
      : bank_(std::make_shared<const SoundBank>(std::move(bank))),
        device_(std::move(device)),
        maker_(std::move(maker)) {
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
  const int freq = SoundSynth::SampleRate, channels = 2;
  const Uint16 format = AUDIO_S16SYS;
  Mix().Allocate(kChannels, kOwnChannels);
  if (std::string why; !Mix().Open(freq, format, channels, 1024, &why)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    RunSilent(why);
    return nullptr;
  }
  Log::Info("Sound on: audio driver \"{0}\"", driver);
  auto shared = std::make_shared<const SoundBank>(bank);
  auto maker = std::make_shared<ClipMaker>(shared, cacheFolder, freq, format, channels);
  return std::make_shared<Mixer>(bank, std::make_shared<Device>(), std::move(maker));
}

int AudioMixer::PlayingChannels() { return Mix().Playing(-1); }

}  // namespace platform
