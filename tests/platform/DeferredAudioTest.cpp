#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "platform/DeferredAudio.h"
#include "platform/sim/SilentAudio.h"
#include "support/TestSoundBank.h"

using namespace platform;

TEST(DeferredAudio, TheGameKeepsItsSourcesAndClipsWhenTheDeviceArrives) {
  double now = 0;
  auto standIn = std::make_shared<SilentAudio>(testsupport::TestSoundBank());
  auto device = std::make_shared<SilentAudio>(testsupport::TestSoundBank());
  standIn->SetClock([&] { return now; });
  device->SetClock([&] { return now; });
  DeferredAudio audio(standIn);

  auto hum = audio.Clip("Hum"), beep = audio.Clip("Beep");
  ASSERT_TRUE(hum && beep);
  EXPECT_EQ(audio.Clip("Hum"), hum);  // one object per name
  EXPECT_EQ(audio.Clip("Nope"), nullptr);
  EXPECT_FLOAT_EQ(hum->length(), testsupport::TestSoundBank().Length("Hum"));
  auto music = audio.CreateSource(), effects = audio.CreateSource(), stopped = audio.CreateSource();
  music->SetClip(hum);
  music->SetLoop(true);
  music->SetVolume(0.4f);
  music->Play();
  effects->SetMute(true);
  effects->PlayOneShot(beep);
  stopped->SetClip(hum);
  stopped->Play();
  stopped->Stop();
  EXPECT_TRUE(music->isPlaying());
  // Two starts, from music and from stopped; the later Stop does not lower the count.
  EXPECT_EQ(standIn->CountPlayed("Hum"), 2);
  EXPECT_EQ(device->CountPlayed("Hum"), 0);

  // The 0.12 s beep is still sounding at this moment, so its absence from the device shows that
  // one-shots are not carried over, not that it had already ended.
  now = 0.05;
  audio.Switch(device);
  EXPECT_TRUE(audio.Switched());
  // The song goes on, on the device, as it was set; the effect under way and the stopped
  // source stay quiet there.
  ASSERT_EQ(device->History().size(), 1u);
  const auto& song = device->History()[0];
  EXPECT_EQ(song.clip, "Hum");
  EXPECT_TRUE(song.loop);
  EXPECT_FLOAT_EQ(song.volume, 0.4f);
  EXPECT_EQ(music->clip(), hum);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(effects->mute());
  EXPECT_FALSE(stopped->isPlaying());
  EXPECT_EQ(standIn->CountPlayed("Hum"), 2);  // nothing more went to the stand-in

  // Everything from now on is the device's, for old sources and new ones.
  effects->PlayOneShot(beep);
  audio.CreateSource()->PlayOneShot(beep);
  // One beep comes from the old source, which is still muted, and one from the new source, so the
  // muted starts must be included to reach two.
  EXPECT_EQ(device->CountPlayed("Beep", true), 2);
  EXPECT_EQ(audio.Clip("Beep"), beep);
  music->Stop();
  EXPECT_FALSE(music->isPlaying());

  audio.Switch(nullptr);  // once only, and never to nothing
  EXPECT_EQ(device->CountPlayed("Beep", true), 2);
}

TEST(DeferredAudio, WithoutADeviceTheStandInPlaysOn) {
  auto standIn = std::make_shared<SilentAudio>(testsupport::TestSoundBank());
  DeferredAudio audio(standIn);
  auto source = audio.CreateSource();
  audio.Switch(nullptr);
  EXPECT_FALSE(audio.Switched());
  source->PlayOneShot(audio.Clip("Beep"));
  EXPECT_EQ(standIn->CountPlayed("Beep"), 1);
}

TEST(DeferredAudio, ADeviceOpenedOnAWorkerTakesOverOnlyAtAPollAfterItIsOpen) {
  auto standIn = std::make_shared<SilentAudio>(testsupport::TestSoundBank());
  auto device = std::make_shared<SilentAudio>(testsupport::TestSoundBank());
  std::promise<void> release;
  // The worker gets its own copy of the shared future and blocks on it, so the test decides when
  // the device finishes opening.
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> opened{false};
  DeferredAudio audio(standIn);
  audio.OpenInBackground([&, released]() -> std::shared_ptr<IAudio> {
    released.wait();  // a device slow to open
    // Set just before the return, so seeing it true does not yet mean that the result has reached
    // the front. That is why the test loops on Poll afterwards.
    opened = true;
    return device;
  });
  auto music = audio.CreateSource();
  music->SetClip(audio.Clip("Hum"));
  music->Play();
  EXPECT_TRUE(audio.Poll()) << "still opening";
  music->PlayOneShot(audio.Clip("Beep"));
  EXPECT_EQ(standIn->CountPlayed("Beep"), 1);
  EXPECT_FALSE(audio.Switched());

  release.set_value();
  while (!opened) std::this_thread::yield();
  // Open, but nothing moves until the game's thread asks.
  EXPECT_FALSE(audio.Switched());
  EXPECT_EQ(device->History().size(), 0u);
  while (audio.Poll()) std::this_thread::yield();
  EXPECT_TRUE(audio.Switched());
  ASSERT_EQ(device->History().size(), 1u);
  EXPECT_EQ(device->History()[0].clip, "Hum");
  music->PlayOneShot(audio.Clip("Beep"));
  EXPECT_EQ(device->CountPlayed("Beep", true), 1);
  // Poll returns true only while an opening is pending, so a game can stop asking once it returns
  // false.
  EXPECT_FALSE(audio.Poll());
}

TEST(DeferredAudio, NoDeviceFromTheWorkerOrAGameEndingFirstLeavesTheStandIn) {
  auto standIn = std::make_shared<SilentAudio>(testsupport::TestSoundBank());
  {
    DeferredAudio audio(standIn);
    // An opener that yields a null pointer still ends the polling, but no switch takes place.
    audio.OpenInBackground([] { return std::shared_ptr<IAudio>(); });
    while (audio.Poll()) std::this_thread::yield();
    EXPECT_FALSE(audio.Switched());
    audio.CreateSource()->PlayOneShot(audio.Clip("Beep"));
    EXPECT_EQ(standIn->CountPlayed("Beep"), 1);
  }
  // The game closes while the device is still opening: the worker is waited for.
  std::atomic<bool> done{false};
  {
    DeferredAudio audio(standIn);
    audio.OpenInBackground([&]() -> std::shared_ptr<IAudio> {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      done = true;
      return std::make_shared<SilentAudio>(testsupport::TestSoundBank());
    });
  }
  // Poll was never called in that block, so it is the destructor that waited for the worker.
  EXPECT_TRUE(done);
}
