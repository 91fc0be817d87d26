#pragma once
#include "platform/SoundSynth.h"
#include "ui/kit/BGMName.h"
#include "ui/kit/SoundName.h"

namespace ui {

// Every clip the game plays, made by code: one recipe for each effect and each piece of music,
// named as SoundNameText and BGMNameText name them. The audio backends are handed this bank.
const platform::SoundBank& GameSounds();

}  // namespace ui
