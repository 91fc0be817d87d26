#pragma once
#include "foundation/SingletonMono.h"
#include "ui/BGMName.h"
#include "ui/SoundName.h"

namespace ui {

// Plays effects and music. (The audio backend arrives with the sound work; until then every
// request is accepted and nothing sounds.)
class MusicManager : public foundation::SingletonMono<MusicManager> {
 public:
  void PlaySound(SoundName) {}
  void PlayGameSound(SoundName) {}
  void PlayBGM(BGMName, bool) {}
  void SetBGMMute(bool) {}
  void SetSoundMute(bool) {}
  bool MuteByAds = false;
};

}  // namespace ui
