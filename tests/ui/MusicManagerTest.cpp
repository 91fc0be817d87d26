/*
 * Drives the music manager against a silent audio service that records what is played, and checks
 * sounds by clip name in that history. Short effects go out either through the single effects
 * source or through a pool of eight voices, which move from the idle list to the playing list and
 * back once their clip has ended. The mute switches live both in the sources and in the saved
 * preferences, so many tests check the two together. Time passes only when the runner advances the
 * scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sim/SilentAudio.h"
#include "ui/kit/GameSounds.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/MusicManager.h"

using namespace platform;
using state::PlayerPrefsManager;
using ui::BGMName;
using ui::MusicManager;
using ui::SoundName;

namespace {

// The constructor installs the audio service before a test calls Make, so the manager finds it
// when it starts. The scene is declared before the runner because the runner is built from it.
class MusicManagerTest : public ::testing::Test {
 protected:
  MusicManagerTest() : audio(std::make_shared<SilentAudio>(ui::GameSounds())) { Services::Install<IAudio>(audio); }

  // The manager as the game scene makes it, after its first frame (Start has run).
  MusicManager* Make() {
    auto* m = scene.CreateObject("MusicManager")->AddComponent<MusicManager>();
    run.Frames(1);
    return m;
  }
  int Heard(const char* clip) const { return audio->CountPlayed(clip); }

  // The same object that is installed as the service, kept here so that tests can read its play
  // history.
  std::shared_ptr<SilentAudio> audio;
  Scene scene{1};
  HeadlessRunner run{scene, 60};
};

}  // namespace

TEST_F(MusicManagerTest, WakesWithTheGamesClipsInSlotOrderEightIdleVoicesAndTheSavedSwitches) {
  // Saved before the manager is made, because the mute state checked below is taken from the
  // preferences while it starts.
  PlayerPrefsManager::SetIsMuteBGM(true);
  auto* m = Make();
  EXPECT_EQ(MusicManager::Instance(), m);
  ASSERT_EQ(m->SoundClip.size(), 16u);
  // Slot i must hold the clip named after enum value i, since effects are picked by using the enum
  // value as the slot. Reordering only one side would play the wrong sounds.
  for (int i = 0; i < 16; ++i) {
    ASSERT_NE(m->SoundClip[static_cast<std::size_t>(i)], nullptr) << i;
    EXPECT_EQ(m->SoundClip[static_cast<std::size_t>(i)]->name(), ui::SoundNameText(static_cast<SoundName>(i)));
  }
  EXPECT_EQ(m->SoundClip[15]->name(), "BallnoonExplode");
  ASSERT_EQ(m->BGMClip.size(), 2u);
  EXPECT_EQ(m->BGMClip[0]->name(), "Stage1");
  EXPECT_EQ(m->BGMClip[1]->name(), "Stage2");
  EXPECT_EQ(m->AudioSourceList.size(), 8u);
  EXPECT_TRUE(m->PlayingAudioSourceList.empty());
  EXPECT_TRUE(m->BGM->mute());
  EXPECT_FALSE(m->Sound->mute());
}

TEST_F(MusicManagerTest, MutedEffectsPlayNothingAndUnmutingMakesLaterEffectsAudible) {
  PlayerPrefsManager::SetIsMuteSound(true);
  auto* m = Make();
  m->PlaySound(SoundName::FuseCat);
  m->PlayGameSound(SoundName::CatEarnMoney);
  EXPECT_TRUE(audio->History().empty());

  m->SetSoundMute(false);
  EXPECT_FALSE(PlayerPrefsManager::IsMuteSound());
  m->PlaySound(SoundName::FuseCat);
  m->PlaySound(SoundName::FuseCat);  // overlapping one-shots on the one effects source
  m->PlayGameSound(SoundName::CatEarnMoney);
  EXPECT_EQ(Heard("FuseCat"), 2);
  EXPECT_EQ(Heard("CatEarnMoney"), 1);

  // Muting again silences the voice already sounding too, and is saved.
  m->SetSoundMute(true);
  EXPECT_TRUE(PlayerPrefsManager::IsMuteSound());
  // One voice, not three: both FuseCat plays went through the Sound source, and only PlayGameSound
  // takes a voice from the pool.
  ASSERT_EQ(m->PlayingAudioSourceList.size(), 1u);
  EXPECT_TRUE(m->PlayingAudioSourceList[0]->mute());
  EXPECT_TRUE(m->Sound->mute());
}

TEST_F(MusicManagerTest, PlayBGMSetsVolumeAndLoopingAndNeverRestartsTheSameMusic) {
  auto* m = Make();
  m->PlayBGM(BGMName::Stage1, true);
  run.Seconds(1);
  m->PlayBGM(BGMName::Stage1, true);
  EXPECT_EQ(Heard("Stage1"), 1);
  // The volume depends on the piece: Stage1 plays at 0.7 and Stage2, below, at 1.0.
  EXPECT_EQ(m->BGM->volume(), 0.7f);
  EXPECT_TRUE(m->BGM->loop());
  EXPECT_TRUE(m->BGM->isPlaying());

  // None changes nothing: volume, looping and music stay.
  m->PlayBGM(BGMName::None, false);
  EXPECT_EQ(m->BGM->volume(), 0.7f);
  EXPECT_TRUE(m->BGM->loop());
  EXPECT_EQ(m->BGM->clip()->name(), "Stage1");

  m->PlayBGM(BGMName::Stage2, true);
  EXPECT_EQ(m->BGM->volume(), 1.0f);
  EXPECT_EQ(m->BGM->clip()->name(), "Stage2");
  EXPECT_EQ(Heard("Stage2"), 1);
  // Two full clip lengths go by, so music that did not loop would have stopped by now.
  run.Seconds(ui::GameSounds().Length("Stage2") * 2);
  EXPECT_TRUE(m->BGM->isPlaying());  // looping
}

TEST_F(MusicManagerTest, MutedMusicWaitsAndStartsWhenUnmuted) {
  PlayerPrefsManager::SetIsMuteBGM(true);
  auto* m = Make();
  m->SetBGMMute(false);  // no clip yet: nothing to start
  EXPECT_TRUE(audio->History().empty());
  EXPECT_FALSE(PlayerPrefsManager::IsMuteBGM());

  m->SetBGMMute(true);
  m->PlayBGM(BGMName::Stage1, true);
  // While muted, the request is remembered as the source's clip without being started; unmuting
  // then starts that clip.
  EXPECT_EQ(m->BGM->clip()->name(), "Stage1");
  EXPECT_FALSE(m->BGM->isPlaying());
  m->SetBGMMute(false);
  EXPECT_TRUE(m->BGM->isPlaying());
  EXPECT_EQ(Heard("Stage1"), 1);
  // Muting and unmuting running music neither stops nor restarts it.
  m->SetBGMMute(true);
  EXPECT_TRUE(PlayerPrefsManager::IsMuteBGM());
  EXPECT_TRUE(m->BGM->isPlaying());
  m->SetBGMMute(false);
  EXPECT_EQ(Heard("Stage1"), 1);
}

TEST_F(MusicManagerTest, NinthEarningsSoundIsDroppedAndVoicesComeBackWhenTheirClipEnds) {
  auto* m = Make();
  // Nine requests meet eight voices: the first eight each take one and the ninth finds none idle,
  // so it is dropped, not queued.
  for (int i = 0; i < 9; ++i) m->PlayGameSound(SoundName::CatEarnMoney);
  EXPECT_EQ(Heard("CatEarnMoney"), 8);
  std::set<int> voices;
  // The set of source numbers proves that the eight plays came from eight different voices.
  for (const auto& p : audio->History()) voices.insert(p.source);
  EXPECT_EQ(voices.size(), 8u);
  EXPECT_TRUE(m->AudioSourceList.empty());
  auto first = m->PlayingAudioSourceList.front();

  // Still sounding at the first check after the clip's start: nothing comes back yet.
  run.Seconds(0.15);
  EXPECT_TRUE(m->AudioSourceList.empty());
  m->PlayGameSound(SoundName::CatEarnMoney);
  EXPECT_EQ(Heard("CatEarnMoney"), 8);

  // Within one check of the clip's end every voice is idle again, in the order it was used.
  run.Seconds(ui::GameSounds().Length("CatEarnMoney") + m->delay);
  EXPECT_EQ(m->AudioSourceList.size(), 8u);
  EXPECT_TRUE(m->PlayingAudioSourceList.empty());
  EXPECT_EQ(m->AudioSourceList.front(), first);
  m->PlayGameSound(SoundName::CatEarnMoney);
  // Eight plays from the first burst plus this one; the two dropped requests were not made up for
  // later.
  EXPECT_EQ(Heard("CatEarnMoney"), 9);
}

TEST_F(MusicManagerTest, DuringAnAdvertNoEffectSoundsAndTheMusicMuteIsThePlayersAfterwards) {
  // Both passes share the scene and the audio service, so each one makes its own manager and
  // destroys it at the end.
  for (bool playerMutedMusic : {false, true}) {
    SCOPED_TRACE(playerMutedMusic);
    PlayerPrefsManager::SetIsMuteBGM(playerMutedMusic);
    auto* m = Make();
    m->PlayBGM(BGMName::Stage1, true);
    // Forgets the start of Stage1, so that the history check during the advert sees effects only.
    audio->ClearHistory();

    // The advert begins: the game remembers the switches, mutes the music without saving it.
    bool rememberedBgm = PlayerPrefsManager::IsMuteBGM();
    m->SetBGMMute(true);
    // SetBGMMute also saves its argument, so the player's own choice is written back at once.
    // Without this, a player with music on would have it stored as muted.
    PlayerPrefsManager::SetIsMuteBGM(rememberedBgm);
    m->MuteByAds = true;

    m->PlaySound(SoundName::ShopButtons);
    m->PlayGameSound(SoundName::CatEarnMoney);
    EXPECT_TRUE(m->BGM->mute());
    EXPECT_EQ(PlayerPrefsManager::IsMuteBGM(), playerMutedMusic);
    EXPECT_TRUE(audio->History().empty());

    // The advert ends.
    m->SetBGMMute(rememberedBgm);
    m->MuteByAds = false;
    EXPECT_EQ(m->BGM->mute(), playerMutedMusic);
    EXPECT_EQ(PlayerPrefsManager::IsMuteBGM(), playerMutedMusic);
    m->PlaySound(SoundName::ShopButtons);
    EXPECT_EQ(Heard("ShopButtons"), 1);  // dropped during the advert, not delayed
    EXPECT_EQ(m->BGM->isPlaying(), !playerMutedMusic);

    scene.Destroy(&m->gameObject());
    // Gives the scene a frame to finish with the old manager before the next pass makes another.
    run.Frames(1);
  }
}

TEST_F(MusicManagerTest, EmptyOrMissingSlotsAreSilentAndAnUnknownEffectIsReported) {
  auto* m = Make();
  m->SoundClip[static_cast<std::size_t>(SoundName::FuseCat)] = nullptr;
  m->PlaySound(SoundName::FuseCat);
  m->PlayGameSound(SoundName::FuseCat);
  m->PlaySound(static_cast<SoundName>(-1));
  // The last slot is 15, so 16 is the first value past the end. It must be silent and reported,
  // while the empty FuseCat slot above is merely silent.
  m->PlaySound(static_cast<SoundName>(16));
  EXPECT_TRUE(audio->History().empty());
  // A request without a clip must not use up a voice: all eight are still idle.
  EXPECT_EQ(m->AudioSourceList.size(), 8u);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "no clip slot 16"));

  // An empty music slot still takes the volume and looping.
  m->BGMClip[1] = nullptr;
  m->PlayBGM(BGMName::Stage2, false);
  EXPECT_EQ(m->BGM->volume(), 1.0f);
  EXPECT_FALSE(m->BGM->loop());
  EXPECT_EQ(m->BGM->clip(), nullptr);
  EXPECT_TRUE(audio->History().empty());
}

TEST_F(MusicManagerTest, VolumesAreClamped) {
  auto* m = Make();
  m->SetBGMVolume(1.5f);
  m->SetSoundVolume(-0.2f);
  EXPECT_EQ(m->BGM->volume(), 1.0f);
  EXPECT_EQ(m->Sound->volume(), 0.0f);
  // A value inside 0 to 1 passes unchanged, and 0.25 is exact in a float, so plain equality works.
  m->SetSoundVolume(0.25f);
  EXPECT_EQ(m->Sound->volume(), 0.25f);
}

// A plain TEST, so the fixture's constructor does not run and no silent audio is installed here.
// The switches must still be saved, since the preferences do not depend on sound.
TEST(MusicManagerNoAudio, WithoutAnAudioServiceEverythingIsAcceptedAndSilent) {
  Scene scene{1};
  HeadlessRunner run{scene, 60};
  auto* m = scene.CreateObject("MusicManager")->AddComponent<MusicManager>();
  run.Frames(1);
  m->PlayBGM(BGMName::Stage1, true);
  m->PlaySound(SoundName::Buttons);
  m->PlayGameSound(SoundName::CatEarnMoney);
  m->SetBGMMute(true);
  m->SetSoundMute(true);
  run.Seconds(0.5);
  EXPECT_TRUE(PlayerPrefsManager::IsMuteBGM());
  EXPECT_TRUE(PlayerPrefsManager::IsMuteSound());
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no audio service"));
}
