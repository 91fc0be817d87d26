/*
 * Synthesizes the game's sounds in code: sixteen effects and two songs, each a function that fills
 * a sample buffer. An effect mixes its layers into the buffer with Play, Bell and NoiseHit, or
 * sample by sample in SpinStart, then calls Normalize once on the sum. A song is a table of
 * chords, notes and rhythm steps handed to RenderSong. Two tables tie each render function to its
 * SoundName or BGMName and a length, and GameSounds turns their rows into the recipes of one
 * SoundBank, built on the first call and shared afterwards. The render functions share no changing
 * state.
 */
#include "ui/kit/GameSounds.h"

#include <cmath>

namespace ui {
namespace {

using namespace platform::synth;

// ---- The effects ----------------------------------------------------------------------

void TapBox(Buffer& b) {  // a soft knock on the crate
  Tone body;
  body.freq = 720;
  body.toFreq = 250;
  body.glide = 0.06;
  body.env = {0.001, 0.035, 0, 0.01};
  Play(b, 0, 0.12, body);
  // Copying the body keeps its glide. The start an octave higher (1440 against 720) and the
  // shorter decay confine this brighter layer to the first moments of the knock.
  Tone wood = body;
  wood.wave = Wave::Triangle;
  wood.freq = 1440;
  wood.toFreq = 700;
  wood.amp = 0.3;
  wood.env.decay = 0.015;
  Play(b, 0, 0.08, wood);
  NoiseHit(b, 0, 0.006, 0.5, 200, 3000, 11);
  // Comes after the last layer, because it sets the level of the whole mix; anything added later
  // would be left out of that.
  Normalize(b, 0.7);
}

void BoxShow(Buffer& b) {  // a soft pop as something appears
  Tone pop;
  pop.freq = 260;
  pop.toFreq = 880;
  pop.glide = 0.05;
  pop.env = {0.002, 0.05, 0, 0.01};
  Play(b, 0, 0.2, pop);
  // Both ends of the glide are double the pop's (520 and 1760 against 260 and 880), so with the
  // copied glide time the sheen stays an octave above it all the way.
  Tone sheen = pop;
  sheen.wave = Wave::Triangle;
  sheen.freq = 520;
  sheen.toFreq = 1760;
  sheen.amp = 0.25;
  sheen.env.decay = 0.03;
  Play(b, 0.005, 0.15, sheen);
  Normalize(b, 0.6);
}

void FuseCat(Buffer& b) {  // two bright notes rising: the pets became one
  // Midi takes note numbers: 84 to 91 is seven semitones, a rising fifth. The second bell starts
  // while the first still rings.
  Bell(b, 0.0, Midi(84), 0.16, 0.8);
  Bell(b, 0.085, Midi(91), 0.26, 1.0);
  Tone glint;
  glint.wave = Wave::Square;
  glint.duty = 0.25;
  // An octave above the second bell (91 + 12), entering 5 ms after it and very faint, so it
  // colours that note instead of sounding as a third one.
  glint.freq = Midi(103);
  glint.env = {0.001, 0.05, 0, 0.01};
  glint.amp = 0.06;
  Play(b, 0.09, 0.2, glint);
  Normalize(b, 0.7);
}

void NewCat(Buffer& b) {  // a fanfare for a pet never seen before
  const double notes[] = {67, 72, 76};
  Tone lead;
  lead.wave = Wave::Square;
  lead.duty = 0.5;
  lead.env = {0.004, 0.1, 0.6, 0.04};
  lead.amp = 0.5;
  lead.lowFrom = 5000;
  // Notes start every 0.11 s and are held for 0.085 s, which separates them. The next slot, 3 *
  // 0.11 = 0.33 s, is where the held note and its chord come in; a change of spacing has to move
  // those starts too.
  for (int i = 0; i < 3; ++i) {
    lead.freq = Midi(notes[i]);
    Play(b, i * 0.11, 0.085, lead);
  }
  Tone held = lead;
  held.freq = Midi(79);
  held.env = {0.006, 0.25, 0.7, 0.15};
  held.vibDepth = 0.25;
  held.vibRate = 6;
  held.vibDelay = 0.2;
  Play(b, 0.33, 0.85, held);
  // Copied after the vibrato is set, so the depth must be cleared here; otherwise the two chord
  // notes would waver along with the lead.
  Tone harmony = held;
  harmony.duty = 0.25;
  harmony.amp = 0.22;
  harmony.vibDepth = 0;
  // With the held 79 and the bass on 48 these complete a C major chord. It runs from 0.33 to 1.18
  // s, inside the 1.6 s given in kEffects.
  for (double n : {72.0, 76.0}) {
    harmony.freq = Midi(n);
    Play(b, 0.33, 0.85, harmony);
  }
  Tone bass;
  bass.wave = Wave::Triangle;
  bass.freq = Midi(48);
  bass.env = {0.004, 0.4, 0.5, 0.12};
  bass.amp = 0.6;
  Play(b, 0.33, 0.85, bass);
  Tone boom;
  boom.freq = 150;
  boom.toFreq = 50;
  boom.glide = 0.08;
  boom.env = {0.001, 0.09, 0, 0.01};
  boom.amp = 0.7;
  Play(b, 0.33, 0.3, boom);
  Bell(b, 0.33, Midi(96), 0.25, 0.15);
  Normalize(b, 0.75);
}

void NewStand(Buffer& b) {  // quick rising plucks: the board grew
  const double notes[] = {67, 72, 76, 79, 84};
  // Five notes 0.07 s apart, the last at 0.28 s; the closing bell at 0.35 s falls on what would be
  // the sixth slot.
  for (int i = 0; i < 5; ++i) {
    Tone pluck;
    pluck.wave = Wave::Triangle;
    pluck.freq = Midi(notes[i]);
    pluck.env = {0.002, 0.09, 0, 0.02};
    pluck.amp = 0.7;
    Play(b, i * 0.07, 0.25, pluck);
    // A quieter square copy of the same note with a shorter decay: it sharpens the attack and
    // leaves the triangle to ring.
    Tone edge = pluck;
    edge.wave = Wave::Square;
    edge.duty = 0.25;
    edge.amp = 0.18;
    edge.env.decay = 0.05;
    Play(b, i * 0.07, 0.2, edge);
  }
  Bell(b, 0.35, Midi(88), 0.2, 0.5);
  Normalize(b, 0.65);
}

void CatEarnMoney(Buffer& b) {  // a small coin bling; it plays all the time, so it stays quiet
  Tone first;
  first.wave = Wave::Square;
  first.duty = 0.25;
  first.freq = Midi(83);
  first.env = {0.001, 0.2, 0.8, 0.006};
  first.amp = 0.35;
  first.lowFrom = 6000;
  // The first note is held for exactly 0.055 s, the moment the second starts, so the two (a fourth
  // apart, 83 to 88) join without a gap.
  Play(b, 0, 0.055, first);
  Tone second = first;
  second.freq = Midi(88);
  second.env = {0.001, 0.07, 0, 0.02};
  Play(b, 0.055, 0.2, second);
  Tone ring;
  ring.freq = Midi(88);
  ring.env = {0.001, 0.09, 0, 0.02};
  ring.amp = 0.5;
  Play(b, 0.055, 0.2, ring);
  // The lowest level among the effects; the next one up is DragCat's 0.45.
  Normalize(b, 0.28);
}

void Confetti(Buffer& b) {  // a party popper, then paper crackling down
  NoiseHit(b, 0, 0.025, 1.0, 1200, 0, 21);
  Tone thump;
  thump.freq = 220;
  thump.toFreq = 90;
  thump.glide = 0.04;
  thump.env = {0.001, 0.03, 0, 0.01};
  thump.amp = 0.6;
  Play(b, 0, 0.15, thump);
  // A fixed seed, and one generator for both loops below: adding, removing or reordering a draw
  // changes each value drawn after it.
  Noise rng(77);
  for (int i = 0; i < 44; ++i) {
    double u = rng.Unit();
    // Squaring crowds the crackles toward the start: u = 0.5 gives 0.25 s, not the midpoint of the
    // 0.04 to 0.89 s span. Times stay below 1, so the factor 1 - at fades later crackles without
    // turning negative.
    double at = 0.04 + 0.85 * u * u;
    // Drawn in its own statement, since C++ does not fix the order in which call arguments are
    // evaluated; the call below then holds a single draw.
    double level = 0.25 + 0.45 * rng.Unit();
    NoiseHit(b, at, 0.003 + 0.003 * rng.Unit(), level * (1.0 - at), 2500, 0, 100 + static_cast<std::uint32_t>(i));
  }
  // Notes of a C major pentatonic scale, so random picks sound well together in any order. The % 6
  // below must match the number of entries.
  const double sparkle[] = {96, 98, 100, 103, 105, 108};
  for (int i = 0; i < 8; ++i) {
    double at = 0.06 + 0.6 * rng.Unit();
    Tone tw;
    tw.freq = Midi(sparkle[rng.NextBits() % 6]);
    tw.env = {0.001, 0.05, 0, 0.01};
    tw.amp = 0.22 * (1.0 - at);
    Play(b, at, 0.2, tw);
  }
  Normalize(b, 0.6);
}

void Buttons(Buffer& b) {  // a short, clean click
  Tone click;
  click.freq = 1500;
  click.toFreq = 900;
  click.glide = 0.012;
  click.env = {0.0005, 0.012, 0, 0.004};
  Play(b, 0, 0.05, click);
  NoiseHit(b, 0, 0.003, 0.4, 2000, 0, 31);
  Normalize(b, 0.55);
}

void ShopButtons(Buffer& b) {  // ka-ching: paid
  NoiseHit(b, 0, 0.012, 0.6, 3500, 0, 41);
  Tone clack;
  clack.freq = 900;
  clack.toFreq = 500;
  clack.glide = 0.02;
  clack.env = {0.0005, 0.015, 0, 0.004};
  clack.amp = 0.5;
  Play(b, 0, 0.05, clack);
  Bell(b, 0.01, Midi(93), 0.06, 0.6);
  Bell(b, 0.065, Midi(100), 0.16, 0.8);
  Tone shimmer;
  shimmer.wave = Wave::Noise;
  shimmer.env = {0.02, 0.08, 0, 0.02};
  shimmer.highPass = 7000;
  shimmer.amp = 0.12;
  shimmer.seed = 42;
  Play(b, 0.06, 0.25, shimmer);
  Normalize(b, 0.6);
}

void SpinStart(Buffer& b) {  // the reels whirl for their half second: a rising whirr with a ratchet in it
  // The length comes from the buffer, so the fade-out follows the duration set in kEffects.
  double len = b.Size() / kRate;
  Noise rng(51);
  double phase = 0, gatePhase = 0, low = 0;
  for (long n = 0; n < b.Size(); ++n) {
    double t = n / kRate;
    // Progress of the rise, held at 1 from 0.45 s on. The pitch grows by equal ratios, from 140 Hz
    // through about 262 Hz at k = 0.5 to 490 Hz, while the ratchet speeds up from 14 to 36 clicks
    // a second.
    double k = std::min(t / 0.45, 1.0);
    double f = 140.0 * std::pow(3.5, k);
    double rate = 14.0 + 22.0 * k;
    // The phase is accumulated step by step because f changes with each sample; computing it as f
    // * t would bend the pitch wrongly. Wrapping keeps it in 0 to 1, the range the saw formula
    // needs.
    phase += f / kRate;
    phase -= std::floor(phase);
    gatePhase += rate / kRate;
    gatePhase -= std::floor(gatePhase);
    // PolyBlep smooths the saw's jump at the wrap, which would otherwise add harsh aliasing.
    double saw = 2.0 * phase - 1.0 - PolyBlep(phase, f / kRate);
    // Jumps to 1 at each wrap of gatePhase and decays to about 0.0025 before the next. The saw
    // keeps at least 0.35 of its level between clicks, while the noise nearly vanishes.
    double ratchet = std::exp(-gatePhase * 6.0);
    double v = saw * (0.35 + 0.65 * ratchet) + rng.Next() * 0.25 * ratchet;
    // A one-pole low-pass at 1600 Hz; low carries the filter's state from sample to sample, so it
    // lives outside the loop.
    low += (1.0 - std::exp(-2.0 * kPi * 1600.0 / kRate)) * (v - low);
    // Fades in over 0.03 s and out over the last 0.12 s, so the clip neither starts nor ends with
    // a click. At 0.55 s long, the fade-out begins at 0.43 s.
    double env = std::min(t / 0.03, 1.0) * std::min((len - t) / 0.12, 1.0);
    b.Add(n, static_cast<float>(low * env));
  }
  Normalize(b, 0.5);
}

void SpinStop(Buffer& b) {  // the reels lock: a clunk and a ding
  Tone clunk;
  clunk.freq = 180;
  clunk.toFreq = 70;
  clunk.glide = 0.08;
  clunk.env = {0.001, 0.07, 0, 0.01};
  Play(b, 0, 0.3, clunk);
  NoiseHit(b, 0, 0.012, 0.5, 700, 5000, 61);
  Bell(b, 0.05, Midi(91), 0.16, 0.5);
  Bell(b, 0.05, Midi(96), 0.12, 0.2);
  Normalize(b, 0.65);
}

void OpenBox(Buffer& b) {  // a whoosh as the lid lifts, a pop and a glint
  Tone whoosh;
  whoosh.wave = Wave::Noise;
  whoosh.env = {0.12, 0.05, 0, 0.03};
  whoosh.lowFrom = 400;
  whoosh.lowTo = 6000;
  whoosh.amp = 0.8;
  whoosh.seed = 71;
  // The whoosh ends at 0.14 s, exactly where the pop starts; move both together.
  Play(b, 0, 0.14, whoosh);
  Tone pop;
  pop.freq = 300;
  pop.toFreq = 900;
  pop.glide = 0.04;
  pop.env = {0.002, 0.04, 0, 0.01};
  pop.amp = 0.8;
  Play(b, 0.14, 0.15, pop);
  Bell(b, 0.18, Midi(88), 0.1, 0.45);
  Bell(b, 0.24, Midi(93), 0.14, 0.5);
  Normalize(b, 0.65);
}

void DragCat(Buffer& b, int which) {  // a chirp as a pet is picked up
  Tone chirp;
  chirp.wave = Wave::Triangle;
  chirp.env = {0.006, 0.06, 0.35, 0.03};
  switch (which) {
    case 1:
      chirp.freq = 520;
      chirp.toFreq = 880;
      chirp.glide = 0.08;
      break;
    case 2:
      chirp.freq = 700;
      chirp.toFreq = 980;
      chirp.glide = 0.06;
      chirp.vibDepth = 1.0;
      chirp.vibRate = 18;
      break;
    // Takes any value other than 1 and 2, so a fourth chirp needs its own case.
    default:
      chirp.wave = Wave::Square;
      chirp.duty = 0.125;
      chirp.freq = 560;
      chirp.toFreq = 780;
      chirp.glide = 0.1;
      chirp.lowFrom = 2500;
      chirp.env = {0.01, 0.08, 0.4, 0.04};
      break;
  }
  Play(b, 0, 0.12, chirp);
  // A sine under the chirp with the same glide, envelope and vibrato, so both move as one voice.
  // Clearing lowFrom matters for the third chirp, whose 2500 would be copied along.
  Tone body = chirp;
  body.wave = Wave::Sine;
  body.lowFrom = 0;
  body.amp = 0.6;
  Play(b, 0, 0.12, body);
  Normalize(b, 0.45);
}
// The table's render pointer takes only a buffer, so each chirp number needs a function of its
// own.
void DragCat1(Buffer& b) { DragCat(b, 1); }
void DragCat2(Buffer& b) { DragCat(b, 2); }
void DragCat3(Buffer& b) { DragCat(b, 3); }

void BallnoonExplode(Buffer& b) {  // the balloon bursts: a bang of noise closing down
  Tone bang;
  bang.wave = Wave::Noise;
  bang.env = {0.0005, 0.06, 0, 0.02};
  bang.lowFrom = 9000;
  bang.lowTo = 700;
  bang.seed = 81;
  Play(b, 0, 0.3, bang);
  Tone thump;
  thump.freq = 120;
  thump.toFreq = 45;
  thump.glide = 0.1;
  thump.env = {0.001, 0.08, 0, 0.01};
  thump.amp = 0.8;
  Play(b, 0, 0.3, thump);
  Tone snap;
  snap.freq = 2600;
  snap.env = {0.0003, 0.004, 0, 0.002};
  snap.amp = 0.5;
  Play(b, 0, 0.02, snap);
  Normalize(b, 0.8);
}

// ---- The music ------------------------------------------------------------------------

const Song& Stage1Song() {  // C major, bright and bouncy
  // Sixteen chords, true marking a minor one, and sixteen melody rows, one per chord. The lengths
  // in a row add up to 8, those of -1 entries included: {79, 4}, {74, 2}, {71, 2}. A row with
  // another sum would shift the rest of the melody against the chords.
  static const Song song{
      120,
      {{48, false}, {45, true}, {41, false}, {43, false}, {48, false}, {45, true}, {41, false}, {43, false},
       {41, false}, {43, false}, {40, true}, {45, true}, {41, false}, {43, false}, {48, false}, {43, false}},
      {{76, 2}, {79, 2}, {84, 2}, {79, 2},             // C
       {81, 3}, {79, 1}, {76, 2}, {72, 2},             // Am
       {77, 2}, {81, 2}, {84, 2}, {81, 1}, {79, 1},    // F
       {79, 4}, {74, 2}, {71, 2},                      // G
       {76, 1}, {77, 1}, {79, 2}, {84, 2}, {88, 2},    // C
       {86, 2}, {84, 2}, {81, 2}, {76, 2},             // Am
       {77, 2}, {79, 1}, {81, 1}, {84, 2}, {86, 2},    // F
       {83, 4}, {-1, 2}, {79, 2},                      // G
       {81, 2}, {81, 1}, {79, 1}, {77, 2}, {81, 2},    // F
       {79, 2}, {79, 1}, {77, 1}, {74, 2}, {79, 2},    // G
       {76, 2}, {79, 2}, {83, 2}, {79, 2},             // Em
       {81, 3}, {83, 1}, {84, 2}, {88, 2},             // Am
       {86, 2}, {84, 2}, {81, 2}, {77, 2},             // F
       {79, 2}, {83, 2}, {86, 2}, {83, 2},             // G
       {84, 3}, {79, 1}, {76, 2}, {79, 2},             // C
       {84, 4}, {-1, 2}, {79, 1}, {83, 1}},            // G
      {0, 12, 7, 12, 0, 12, 7, 12},
      Steps({0, 8}),
      Steps({4, 12}),
      Steps({0, 2, 4, 6, 8, 10, 12, 14}),
      0,
      0.25,
      0.0};
  return song;
}

const Song& Stage2Song() {  // F major, quicker, with a skipping bass and a singing lead
  // Laid out like Stage1Song, again with rows that add up to 8: 1 + 1 + 1 + 2 + 1 + 1 + 1 in the
  // first.
  static const Song song{
      140,
      {{41, false}, {48, false}, {38, true}, {46, false}, {41, false}, {48, false}, {46, false}, {48, false},
       {38, true}, {46, false}, {41, false}, {48, false}, {38, true}, {46, false}, {48, false}, {41, false}},
      {{84, 1}, {81, 1}, {84, 1}, {89, 2}, {88, 1}, {86, 1}, {84, 1},  // F
       {79, 2}, {84, 1}, {88, 1}, {86, 2}, {84, 2},                    // C
       {81, 1}, {86, 1}, {89, 2}, {88, 1}, {86, 1}, {81, 2},           // Dm
       {82, 3}, {81, 1}, {79, 2}, {77, 2},                             // Bb
       {77, 1}, {81, 1}, {84, 2}, {81, 1}, {84, 1}, {89, 2},           // F
       {88, 2}, {86, 1}, {84, 1}, {79, 2}, {-1, 2},                    // C
       {86, 2}, {84, 1}, {82, 1}, {81, 2}, {79, 2},                    // Bb
       {79, 1}, {81, 1}, {82, 1}, {84, 3}, {-1, 2},                    // C
       {86, 2}, {89, 2}, {88, 1}, {86, 1}, {84, 2},                    // Dm
       {82, 2}, {86, 2}, {84, 1}, {82, 1}, {81, 2},                    // Bb
       {81, 1}, {84, 1}, {89, 2}, {84, 1}, {81, 1}, {77, 2},           // F
       {79, 2}, {88, 2}, {86, 2}, {84, 2},                             // C
       {89, 3}, {88, 1}, {86, 2}, {81, 2},                             // Dm
       {82, 2}, {86, 2}, {89, 2}, {86, 2},                             // Bb
       {88, 2}, {91, 2}, {88, 1}, {86, 1}, {84, 2},                    // C
       {89, 4}, {84, 2}, {81, 2}},                                     // F
      {0, -99, 7, 12, 0, 100, 7, -99},
      Steps({0, 6, 8, 14}),
      Steps({4, 12}),
      Steps({2, 6, 10, 14}),
      Steps({14}),
      0.5,
      0.2};
  return song;
}

void Stage1(Buffer& b) { RenderSong(b, Stage1Song()); }
void Stage2(Buffer& b) { RenderSong(b, Stage2Song()); }

struct Effect {
  SoundName name;
  double seconds;
  void (*render)(Buffer&);
};

// Each row carries its own name, so the order is free. A new effect needs a row here as well as
// its enumerator and text in SoundName.h. The seconds must leave room for the latest layer and its
// tail.
const Effect kEffects[] = {
    {SoundName::TapBox, 0.15, TapBox},
    {SoundName::BoxShow, 0.22, BoxShow},
    {SoundName::FuseCat, 0.8, FuseCat},
    {SoundName::NewCat, 1.6, NewCat},
    {SoundName::NewStand, 0.9, NewStand},
    {SoundName::CatEarnMoney, 0.3, CatEarnMoney},
    {SoundName::Confetti, 1.0, Confetti},
    {SoundName::Buttons, 0.07, Buttons},
    {SoundName::ShopButtons, 0.5, ShopButtons},
    {SoundName::SpinStart, 0.55, SpinStart},
    {SoundName::SpinStop, 0.6, SpinStop},
    {SoundName::OpenBox, 0.6, OpenBox},
    {SoundName::DragCat1, 0.22, DragCat1},
    {SoundName::DragCat2, 0.22, DragCat2},
    {SoundName::DragCat3, 0.25, DragCat3},
    {SoundName::BallnoonExplode, 0.45, BallnoonExplode},
};

struct Music {
  BGMName name;
  double seconds;
  void (*render)(Buffer&);
};

// The tempo is repeated from the song's first field and must change with it. SongSeconds sees only
// that number, so adding bars to a song does not lengthen its clip.
const Music kMusic[] = {
    {BGMName::Stage1, SongSeconds(120), Stage1},
    {BGMName::Stage2, SongSeconds(140), Stage2},
};

}  // namespace

const platform::SoundBank& GameSounds() {
  // A function-local static: the first call builds the bank, concurrent first calls wait for it,
  // and later calls return the same object.
  static const platform::SoundBank bank = [] {
    std::vector<platform::SoundRecipe> recipes;
    // Recipes are named by the same text functions that give the audio service its clip names, so
    // the two cannot drift apart.
    for (const auto& e : kEffects) recipes.push_back({SoundNameText(e.name), e.seconds, e.render});
    for (const auto& m : kMusic) recipes.push_back({BGMNameText(m.name), m.seconds, m.render});
    return platform::SoundBank(std::move(recipes));
  }();
  return bank;
}

}  // namespace ui
