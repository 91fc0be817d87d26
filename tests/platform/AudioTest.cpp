/*
 * Covers sound from synthesis to playback: rendered samples and their WAV form, a silent backend
 * that only keeps time and a history, and, in desktop builds, a real SDL mixer. The silent tests
 * move a clock by hand or run game frames, so no test waits for a sound to end. The mixer tests
 * choose SDL's output through environment variables, which must be set before the mixer is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/SoundSynth.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sim/SilentAudio.h"
#ifdef TINDLERS_HAS_DESKTOP
#include "platform/desktop/AudioMixer.h"
#endif

using namespace platform;

namespace {

// Largest absolute sample, or 0 for an empty clip. Working in int lets -32768 count as 32768,
// which 16 bits can't hold.
int Peak(const std::vector<std::int16_t>& s) {
  int p = 0;
  for (auto v : s) p = std::max(p, std::abs(static_cast<int>(v)));
  return p;
}

// Each clip rendered once for the whole program: the music takes a while in a debug build.
const std::vector<std::int16_t>& Rendered(const std::string& name) {
  // A map keeps its elements in place when others are added, so a reference returned earlier stays
  // valid while more clips are rendered. The loudness test relies on that.
  static std::map<std::string, std::vector<std::int16_t>> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, SoundSynth::Render(name)).first;
  return it->second;
}

// Reads an unsigned number stored low byte first, up to 4 bytes long. The bytes 0x22 0x56 give
// 0x22 + (0x56 << 8) = 22050. There is no bounds check, so callers test the size first.
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(b[at + static_cast<std::size_t>(i)]) << (8 * i);
  return v;
}

}  // namespace

TEST(SoundSynthTest, EveryClipRendersItsLengthAudiblyWithoutClippingAndRepeatsExactly) {
  const auto& names = SoundSynth::Names();
  ASSERT_EQ(names.size(), 18u);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const auto& a = Rendered(name);
    EXPECT_EQ(static_cast<long>(a.size()), std::lround(SoundSynth::Length(name) * SoundSynth::SampleRate));
    int peak = Peak(a);
    // The lower bound keeps a clip audible; the upper one stays clear of 32767, where 16-bit
    // samples would clip.
    EXPECT_GT(peak, 3000);
    EXPECT_LT(peak, 32000);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test
    // for the music loops.
    if (name.rfind("Stage", 0) != 0) {
      // One-shots start and end on silence: no click when they are cut in or out.
      EXPECT_LT(std::abs(a.front()), 200);
      EXPECT_LT(std::abs(a.back()), 200);
    }
    // Seeded noise: the same bytes every time (checked on the effects; the loops are long).
    if (name.rfind("Stage", 0) != 0) {
      // Renders anew instead of asking Rendered, which would compare the cached clip with itself.
      EXPECT_EQ(a, SoundSynth::Render(name));
    }
  }
  // An unknown name isn't an error: it gives no samples and a length of 0.
  EXPECT_TRUE(SoundSynth::Render("Nope").empty());
  EXPECT_EQ(SoundSynth::Length("Nope"), 0.0f);
  EXPECT_FALSE(SoundSynth::Has("Nope"));
}

TEST(SoundSynthTest, EarningsBlingIsShortAndQuieterThanTheOtherEffects) {
  const auto& coin = Rendered("CatEarnMoney");
  EXPECT_LE(SoundSynth::Length("CatEarnMoney"), 0.4f);
  for (const char* other : {"FuseCat", "BoxShow", "Buttons", "ShopButtons", "TapBox"})
    EXPECT_LT(Peak(coin) * 3 / 2, Peak(Rendered(other))) << other;
}

TEST(SoundSynthTest, MusicLoopsLastHalfAMinuteAndJoinWithoutASeam) {
  for (const char* name : {"Stage1", "Stage2"}) {
    SCOPED_TRACE(name);
    EXPECT_GE(SoundSynth::Length(name), 20.0f);
    EXPECT_LE(SoundSynth::Length(name), 40.0f);
    const auto& s = Rendered(name);
    // The step across the join is no bigger than the steps inside the loop.
    int biggestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) biggestStep = std::max(biggestStep, std::abs(s[i] - s[i - 1]));
    // In a loop the last sample is followed by the first, so this difference is heard as a step.
    // If the biggest inner step is 2000, the join has to stay under 500.
    EXPECT_LT(std::abs(s.front() - s.back()), biggestStep / 4);
  }
}

TEST(SoundSynthTest, WavHoldsMono16BitSamplesAfterAStandardHeader) {
  std::vector<std::int16_t> pcm{0, 1, -1, 32767, -32768};
  auto wav = SoundSynth::ToWav(pcm, 22050);
  // 44 bytes of header plus five samples of two bytes.
  ASSERT_EQ(wav.size(), 44u + 10u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  // The RIFF size leaves out the tag and the size field themselves: 54 - 8 = 46.
  EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(Le(wav, 20, 2), 1u);      // PCM
  EXPECT_EQ(Le(wav, 22, 2), 1u);      // mono
  EXPECT_EQ(Le(wav, 24, 4), 22050u);
  EXPECT_EQ(Le(wav, 28, 4), 44100u);  // bytes per second
  EXPECT_EQ(Le(wav, 34, 2), 16u);
  EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
  EXPECT_EQ(Le(wav, 40, 4), 10u);
  // The fourth sample starts 3 * 2 = 6 bytes into the data.
  EXPECT_EQ(Le(wav, 44 + 6, 2), 32767u);
  // Le doesn't extend the sign, so -32768 reads back as its bit pattern 0x8000.
  EXPECT_EQ(Le(wav, 44 + 8, 2), 0x8000u);
}

// Gives the backend two clips of known length and a clock the test sets by hand. The clock
// function reads now at each call, so assigning to now is all it takes to let time pass.
class SilentAudioTest : public ::testing::Test {
 protected:
  SilentAudioTest() : audio({{"Short", 0.5f}, {"Long", 2.0f}}) {
    audio.SetClock([this] { return now; });
  }
  double now = 10;
  SilentAudio audio;
};

TEST_F(SilentAudioTest, ClipPlaysForItsLengthUnlessLoopingAndStopEndsIt) {
  auto src = audio.CreateSource();
  src->Play();  // no clip: nothing
  EXPECT_FALSE(src->isPlaying());
  src->SetClip(audio.Clip("Short"));
  src->Play();
  // Started at 10 with a length of 0.5, the clip is still on at 10.49 and over at exactly 10.5.
  now = 10.49;
  EXPECT_TRUE(src->isPlaying());
  now = 10.5;
  EXPECT_FALSE(src->isPlaying());

  src->SetLoop(true);
  src->Play();
  // Far beyond the clip's length: a looping source is ended by Stop, not by the clock.
  now = 100;
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(audio.Clip("Missing"), nullptr);
  // Asking twice gives the same clip object.
  EXPECT_EQ(audio.Clip("Short"), audio.Clip("Short"));
}

TEST_F(SilentAudioTest, OneShotsOverlapAndKeepTheSourceBusyUntilTheLastEnds) {
  auto src = audio.CreateSource();
  src->PlayOneShot(audio.Clip("Long"));  // ends at 12
  now = 11.8;
  src->PlayOneShot(audio.Clip("Short"));  // ends at 12.3
  // The long clip ended at 12, but the short one started later and runs on, so the source is still
  // busy.
  now = 12.1;
  EXPECT_TRUE(src->isPlaying());
  now = 12.3;
  EXPECT_FALSE(src->isPlaying());
  src->PlayOneShot(audio.Clip("Long"));
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  // The stopped shot counts too, since plays are counted when they start.
  EXPECT_EQ(audio.CountPlayed("Long"), 2);
  EXPECT_EQ(audio.CountPlayed("Short"), 1);
}

TEST_F(SilentAudioTest, HistoryRecordsClipSourceTimeAndWhetherItWasHeard) {
  auto a = audio.CreateSource();
  auto b = audio.CreateSource();
  b->SetMute(true);
  b->SetVolume(3.0f);  // clamped
  a->SetClip(audio.Clip("Long"));
  a->SetLoop(true);
  a->Play();
  now = 11;
  b->PlayOneShot(audio.Clip("Short"));
  ASSERT_EQ(audio.History().size(), 2u);
  const auto& first = audio.History()[0];
  EXPECT_EQ(first.clip, "Long");
  // Sources are numbered from 0 in the order they were created.
  EXPECT_EQ(first.source, 0);
  EXPECT_EQ(first.time, 10);
  EXPECT_TRUE(first.loop);
  EXPECT_FALSE(first.muted);
  const auto& second = audio.History()[1];
  EXPECT_EQ(second.source, 1);
  EXPECT_TRUE(second.oneShot);
  EXPECT_TRUE(second.muted);
  EXPECT_EQ(second.volume, 1.0f);
  // Muted plays are left out of the count unless the second argument asks for them, yet the
  // history holds them either way.
  EXPECT_EQ(audio.CountPlayed("Short"), 0);
  EXPECT_EQ(audio.CountPlayed("Short", true), 1);
}

TEST(SilentAudioGameClock, TimesClipsOnTheGameClockAndKnowsTheGamesClips) {
  SilentAudio audio;
  ASSERT_NE(audio.Clip("CatEarnMoney"), nullptr);
  EXPECT_EQ(audio.Clip("CatEarnMoney")->length(), SoundSynth::Length("CatEarnMoney"));
  Scene scene{1};
  // No clock is set here, so the running game supplies the time. At 50 frames a second a frame
  // lasts 0.02 s: three frames make 0.06, still inside the 0.07 s clip, and the fourth passes its
  // end.
  HeadlessRunner run{scene, 50};
  auto src = audio.CreateSource();
  src->SetClip(audio.Clip("Buttons"));  // 0.07 s
  src->Play();
  run.Frames(3);
  EXPECT_TRUE(src->isPlaying());
  run.Frames(1);
  EXPECT_FALSE(src->isPlaying());
}

#ifdef TINDLERS_HAS_DESKTOP
namespace {
// Sets an environment variable for one test.
class EnvVar {
 public:
  // The old value is saved before it is overwritten. had_ tells a variable that was empty from one
  // that wasn't set, so the destructor can restore either state.
  EnvVar(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value.c_str(), 1);
  }
  ~EnvVar() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; string literals do.
  const char* name_;
  std::string old_;
  bool had_ = false;
};
}  // namespace

TEST(AudioMixerTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
  EnvVar driver("SDL_AUDIODRIVER", "dummy");
  EXPECT_EQ(AudioMixer::Open(), nullptr);
  EXPECT_EQ(AudioMixer::Open(), nullptr);
  // Both attempts fail, but the warning appears once.
  EXPECT_EQ(Log::Count(LogLevel::Warning, "the game runs silent"), 1);
}

TEST(AudioMixerTest, PlaysRenderedClipsOnARealMixer) {
  // SDL's "disk" driver is a real output that writes to a file instead of a speaker.
  auto out = std::filesystem::temp_directory_path() / "tindlers-audio-test.raw";
  EnvVar driver("SDL_AUDIODRIVER", "disk");
  // Both variables have to be in place before Open, because SDL reads them when it starts its
  // audio.
  EnvVar file("SDL_DISKAUDIOFILE", out.string());
  auto audio = AudioMixer::Open();
  if (!audio) GTEST_SKIP() << "SDL has no disk audio driver here";
  auto clip = audio->Clip("SpinStart");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->length(), SoundSynth::Length("SpinStart"));
  EXPECT_EQ(audio->Clip("Nope"), nullptr);
  auto music = audio->CreateSource();
  auto fx = audio->CreateSource();
  music->SetClip(audio->Clip("NewCat"));
  music->SetLoop(true);
  music->Play();
  // The same clip twice on one source: the shots overlap rather than replace each other.
  fx->PlayOneShot(clip);
  fx->PlayOneShot(clip);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(fx->isPlaying());
  fx->SetMute(true);
  EXPECT_TRUE(fx->isPlaying());  // muted, still running its course
  fx->Stop();
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  music->SetClip(audio->Clip("FuseCat"));  // a new clip ends the old one
  EXPECT_FALSE(music->isPlaying());
  // Sources are released before the mixer that made them, and the mixer before the file it writes
  // to is removed.
  music.reset();
  fx.reset();
  audio.reset();
  std::filesystem::remove(out);
}
#endif
