#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/ServiceLoop.h"
#include "platform/SoundCache.h"
#include "platform/desktop/AudioMixer.h"
#include "support/TestSoundBank.h"

using namespace platform;

namespace {
// Sets an environment variable for one test.
class EnvVar {
 public:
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
  const char* name_;
  std::string old_;
  bool had_ = false;
};
}  // namespace

TEST(AudioMixerTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
  EnvVar driver("SDL_AUDIODRIVER", "dummy");
  EXPECT_EQ(AudioMixer::Open(testsupport::TestSoundBank()), nullptr);
  EXPECT_EQ(AudioMixer::Open(testsupport::TestSoundBank()), nullptr);
  EXPECT_EQ(Log::Count(LogLevel::Warning, "the game runs silent"), 1);
}

// The sound library's own complaints (ALSA without a sound card prints a dozen lines) reach the
// game's log, not the terminal. Where the machine has a card there is nothing to complain about,
// and the test only shows that nothing leaked.
TEST(AudioMixerTest, TheSoundLibrarysOwnMessagesGoToTheLogNotToStandardError) {
  EnvVar driver("SDL_AUDIODRIVER", "alsa");
  EnvVar device("AUDIODEV", "tindlers-no-such-device");
  const auto file = std::filesystem::temp_directory_path() / ("tindlers-stderr-" + std::to_string(::getpid()));
  std::fflush(stderr);
  const int saved = ::dup(2);
  const int sink = ::open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
  ASSERT_GE(sink, 0);
  ::dup2(sink, 2);
  auto audio = AudioMixer::Open(testsupport::TestSoundBank());
  audio.reset();
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  ::close(sink);
  std::ifstream in(file);
  const std::string leaked((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  EXPECT_EQ(leaked.find("ALSA lib"), std::string::npos) << leaked;
  EXPECT_TRUE(leaked.empty()) << leaked;
}

TEST(AudioMixerTest, PlaysRenderedClipsOnARealMixer) {
  // SDL's "disk" driver is a real output that writes to a file instead of a speaker.
  auto out = std::filesystem::temp_directory_path() / "tindlers-audio-test.raw";
  EnvVar driver("SDL_AUDIODRIVER", "disk");
  EnvVar file("SDL_DISKAUDIOFILE", out.string());
  auto audio = AudioMixer::Open(testsupport::TestSoundBank());
  if (!audio) GTEST_SKIP() << "SDL has no disk audio driver here";
  auto clip = audio->Clip("Beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->length(), testsupport::TestSoundBank().Length("Beep"));
  EXPECT_EQ(audio->Clip("Nope"), nullptr);
  auto music = audio->CreateSource();
  auto fx = audio->CreateSource();
  music->SetClip(audio->Clip("Hum"));
  music->SetLoop(true);
  music->Play();
  fx->PlayOneShot(clip);
  fx->PlayOneShot(clip);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(fx->isPlaying());
  fx->SetMute(true);
  EXPECT_TRUE(fx->isPlaying());  // muted, still running its course
  fx->Stop();
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  music->SetClip(audio->Clip("Beep"));  // a new clip ends the old one
  EXPECT_FALSE(music->isPlaying());
  music.reset();
  fx.reset();
  audio.reset();
  std::filesystem::remove(out);
}

TEST(AudioMixerTest, ClipsAreMadeAwayFromTheGameAndKeptForTheNextStart) {
  auto out = std::filesystem::temp_directory_path() / "tindlers-audio-cache-test.raw";
  auto folder = std::filesystem::temp_directory_path() / ("tindlers-audio-cache-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  EnvVar driver("SDL_AUDIODRIVER", "disk");
  EnvVar file("SDL_DISKAUDIOFILE", out.string());
  SoundCache names(folder.string());
  // Plays as soon as the clip is made, without the caller doing anything more; a bounded
  // wait, in case the clip never comes.
  auto playsSoon = [] {
    for (int i = 0; i < 2000 && AudioMixer::PlayingChannels() == 0; ++i) {
      ServiceLoop::RunOnce();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return AudioMixer::PlayingChannels() > 0;
  };
  std::filesystem::file_time_type madeAt;
  {
    auto audio = AudioMixer::Open(testsupport::TestSoundBank(), folder.string());
    if (!audio) GTEST_SKIP() << "SDL has no disk audio driver here";
    auto music = audio->CreateSource();
    music->SetClip(audio->Clip("Hum"));
    music->SetLoop(true);
    music->Play();  // returns at once; the song is still being made
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(playsSoon());
    ASSERT_TRUE(std::filesystem::exists(names.PathOf("Hum")));
    madeAt = std::filesystem::last_write_time(names.PathOf("Hum"));
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
  }
  {
    auto audio = AudioMixer::Open(testsupport::TestSoundBank(), folder.string());
    ASSERT_TRUE(audio);
    auto fx = audio->CreateSource();
    fx->PlayOneShot(audio->Clip("Hum"));
    EXPECT_TRUE(playsSoon());
    // Read back, not rendered and written again.
    EXPECT_EQ(std::filesystem::last_write_time(names.PathOf("Hum")), madeAt);
    EXPECT_TRUE(std::filesystem::exists(names.PathOf("Beep")));  // effects are made at once
  }
  std::filesystem::remove_all(folder);
  std::filesystem::remove(out);
}
