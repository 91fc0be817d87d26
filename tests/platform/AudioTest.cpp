/*
 * Checks the sound chain from recipe to playback. Named recipes are rendered to 16-bit samples,
 * samples are wrapped as a WAV file, and a silent device keeps track of what would be sounding
 * without making any noise. The device tests in the fixture move time by assigning the clock
 * variable, so ends of clips are checked at exact instants with no waiting. The last test sets no
 * clock of its own and lets simulated frames carry the time forward instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/Audio.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/SoundSynth.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sim/SilentAudio.h"
#include "support/TestSoundBank.h"

using namespace platform;

namespace {

// Reads an unsigned little-endian number of up to four bytes, lowest byte first: 0x44 0xAC gives
// 0x44 | 0xAC << 8 = 0xAC44 = 44100. Each byte is widened before the shift so that the top one
// cannot overflow a signed int. Nothing checks the range, so the caller must know that the bytes
// exist.
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(b[at + static_cast<std::size_t>(i)]) << (8 * i);
  return v;
}

}  // namespace

TEST(SoundBank, RendersItsRecipesAtTheirLengthTheSameEveryTimeAndNothingForOtherNames) {
  const auto& bank = testsupport::TestSoundBank();
  EXPECT_EQ(bank.Names(), (std::vector<std::string>{"Beep", "Hum"}));
  auto beep = bank.Render("Beep");
  EXPECT_EQ(static_cast<long>(beep.size()), std::lround(0.12 * SoundSynth::SampleRate));
  EXPECT_FLOAT_EQ(bank.Length("Beep"), static_cast<float>(beep.size()) / SoundSynth::SampleRate);
  EXPECT_EQ(beep, bank.Render("Beep"));
  // A one-shot starts and ends on silence; a loop keeps what rings across its join.
  EXPECT_EQ(beep.front(), 0);
  EXPECT_EQ(beep.back(), 0);
  auto hum = bank.Render("Hum");
  EXPECT_NE(hum.front(), 0);
  EXPECT_TRUE(bank.Render("Nope").empty());
  EXPECT_EQ(bank.Length("Nope"), 0.0f);
  EXPECT_FALSE(bank.Has("Nope"));
  EXPECT_TRUE(bank.Has("Hum"));
}

TEST(SoundSynth, WavHoldsMono16BitSamplesAfterAStandardHeader) {
  std::vector<std::int16_t> pcm{0, 1, -1, 32767, -32768};
  auto wav = SoundSynth::ToWav(pcm, 22050);
  // A 44-byte header and five samples of two bytes each. The assertion is fatal because the reads
  // below index straight into these 54 bytes.
  ASSERT_EQ(wav.size(), 44u + 10u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  // The RIFF size leaves out its own eight-byte chunk start, so here it is 54 - 8 = 46.
  EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(Le(wav, 20, 2), 1u);  // PCM
  EXPECT_EQ(Le(wav, 22, 2), 1u);  // mono
  EXPECT_EQ(Le(wav, 24, 4), 22050u);
  EXPECT_EQ(Le(wav, 28, 4), 44100u);  // bytes per second
  EXPECT_EQ(Le(wav, 34, 2), 16u);
  EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
  EXPECT_EQ(Le(wav, 40, 4), 10u);
  EXPECT_EQ(Le(wav, 44 + 6, 2), 32767u);
  // Le does not extend the sign, so -32768 comes back as its bit pattern 0x8000.
  EXPECT_EQ(Le(wav, 44 + 8, 2), 0x8000u);
}

class SilentAudioTest : public ::testing::Test {
 protected:
  SilentAudioTest() : audio({{"Short", 0.5f}, {"Long", 2.0f}}) {
    // The clock reads the member at each call, so a test moves time just by assigning now.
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
  now = 10.49;
  EXPECT_TRUE(src->isPlaying());
  // The end is exclusive: started at 10 with a length of 0.5, the clip still plays at 10.49 and is
  // over at exactly 10.5.
  now = 10.5;
  EXPECT_FALSE(src->isPlaying());

  src->SetLoop(true);
  src->Play();
  now = 100;
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(audio.Clip("Missing"), nullptr);
  EXPECT_EQ(audio.Clip("Short"), audio.Clip("Short"));
}

TEST_F(SilentAudioTest, OneShotsOverlapAndKeepTheSourceBusyUntilTheLastEnds) {
  auto src = audio.CreateSource();
  src->PlayOneShot(audio.Clip("Long"));  // ends at 12
  now = 11.8;
  src->PlayOneShot(audio.Clip("Short"));  // ends at 12.3
  now = 12.1;
  EXPECT_TRUE(src->isPlaying());
  now = 12.3;
  EXPECT_FALSE(src->isPlaying());
  src->PlayOneShot(audio.Clip("Long"));
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  // Stop cuts the sound but does not take back the start, so both Long shots count.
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
  // Sources are numbered from zero in the order they were created.
  EXPECT_EQ(first.source, 0);
  EXPECT_EQ(first.time, 10);
  EXPECT_TRUE(first.loop);
  EXPECT_FALSE(first.muted);
  const auto& second = audio.History()[1];
  EXPECT_EQ(second.source, 1);
  EXPECT_TRUE(second.oneShot);
  EXPECT_TRUE(second.muted);
  EXPECT_EQ(second.volume, 1.0f);
  // By default only audible starts are counted; passing true adds the muted ones.
  EXPECT_EQ(audio.CountPlayed("Short"), 0);
  EXPECT_EQ(audio.CountPlayed("Short", true), 1);
}

// The silent device plays for a simulated year in the bot and headless: what it keeps must
// not grow with the sounds it has played, while every start is still counted.
TEST_F(SilentAudioTest, AYearOfSoundsKeepsTheHistoryBoundedAndEveryStartCounted) {
  auto src = audio.CreateSource();
  const int plays = 200000;
  for (int i = 0; i < plays; ++i) {
    now = 10 + i * 0.5;
    // Every fourth start is muted, and those indices are all even, so they fall on Long. Of 200000
    // starts, 100000 are Short and all heard, while 100000 are Long with 50000 of them muted.
    src->SetMute(i % 4 == 0);
    src->PlayOneShot(audio.Clip(i % 2 ? "Short" : "Long"));
  }
  EXPECT_EQ(audio.History().size(), SilentAudio::kHistoryLimit);
  EXPECT_EQ(audio.History().back().time, 10 + (plays - 1) * 0.5);  // the latest are the ones kept
  EXPECT_EQ(audio.History().front().time, 10 + (plays - SilentAudio::kHistoryLimit) * 0.5);
  EXPECT_EQ(audio.CountPlayed("Short"), plays / 2);
  EXPECT_EQ(audio.CountPlayed("Long"), plays / 4);
  EXPECT_EQ(audio.CountPlayed("Long", true), plays / 2);
  // Clearing drops the running counts together with the entries.
  audio.ClearHistory();
  EXPECT_TRUE(audio.History().empty());
  EXPECT_EQ(audio.CountPlayed("Short", true), 0);
}

TEST(SilentAudioGameClock, TimesClipsOnTheGameClockAndKnowsTheBanksClips) {
  SilentAudio audio(testsupport::TestSoundBank());
  ASSERT_NE(audio.Clip("Beep"), nullptr);
  EXPECT_EQ(audio.Clip("Beep")->length(), testsupport::TestSoundBank().Length("Beep"));
  EXPECT_EQ(audio.Clip("Nope"), nullptr);
  Scene scene{1};
  // At 50 frames a second a frame lasts 0.02 s. Five frames reach 0.10 s, inside the 0.12 s beep,
  // and two more reach 0.14 s, past its end.
  HeadlessRunner run{scene, 50};
  auto src = audio.CreateSource();
  src->SetClip(audio.Clip("Beep"));  // 0.12 s
  src->Play();
  run.Frames(5);
  EXPECT_TRUE(src->isPlaying());
  run.Frames(2);
  EXPECT_FALSE(src->isPlaying());
}
