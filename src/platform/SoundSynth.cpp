/*
 * Synthesizes the sound effects and two looping songs from code instead of audio files. Render
 * finds the recipe by name, gives it a silent buffer of fixed length, lets it mix notes in, and
 * converts the result to 16-bit samples. Nearly all sound passes through Play, which joins
 * oscillator, filters and envelope; Bell and NoiseHit are presets over it. Recipes finish with
 * Normalize, so the amplitudes inside one matter only relative to each other. Noise seeds are
 * fixed, which makes a clip come out the same each time.
 */
#include "platform/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = SoundSynth::SampleRate;

// Note 69 is 440 Hz and twelve semitones double the frequency, so note 81 gives 880 Hz.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Seeded white noise: every render of a clip hears the same hiss.
class Noise {
 public:
  // A zero seed is replaced because the shifts and XORs below would turn zero into zero forever,
  // giving silence instead of noise.
  explicit Noise(std::uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  // One xorshift step. Next and Unit drop the lowest 8 bits, and the 24 left fit a float exactly:
  // 0 maps to -1 in Next, and the largest value lands just below 1.
  std::uint32_t NextBits() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  // Uniform in [-1, 1).
  float Next() { return static_cast<float>(NextBits() >> 8) / 8388608.0f - 1.0f; }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(NextBits() >> 8) / 16777216.0; }

 private:
  std::uint32_t s_;
};

// Samples being mixed. Music wraps around, so a note ringing past the loop's end sounds at
// its beginning and the loop joins without a seam.
struct Buffer {
  std::vector<float> s;
  bool wrap = false;

  long Size() const { return static_cast<long>(s.size()); }
  void Add(long i, float v) {
    long n = Size();
    // An empty buffer must leave here, since the wrap below divides by the size.
    if (n == 0) return;
    if (wrap) {
      // The remainder of a negative number is negative in C++, so the size is added and the
      // remainder taken again. With 100 samples, 250 becomes 50 and -1 becomes 99.
      if (i >= n || i < 0) i = ((i % n) + n) % n;
    } else if (i < 0 || i >= n) {
      // A one-shot drops what falls outside, so a note still ringing at the end of the clip is cut
      // there.
      return;
    }
    s[static_cast<std::size_t>(i)] += v;
  }
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Softens the corners of square and saw waves so high notes do not alias into a buzz.
double PolyBlep(double t, double dt) {
  // t is the phase from 0 to 1 and dt the phase covered by one sample. Only the samples within dt
  // of the jump are changed: the correction is -1 right after it and +1 right before it, and fades
  // to 0 at a distance of dt.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Attack (linear), decay towards the sustain level, hold while the gate is open, release.
// Decay and release are exponential with the given time constants.
struct Env {
  // The times are in seconds, and the sustain level is a fraction of the peak. With sustain 0 the
  // note dies away even while the gate is open.
  double attack = 0.002;
  double decay = 0.1;
  double sustain = 0.0;
  double release = 0.02;
};

// A zero in toFreq, vibDepth, lowFrom or highPass switches that feature off, so a recipe sets only
// what it needs.
struct Tone {
  Wave wave = Wave::Sine;
  double duty = 0.5;
  double freq = 440;
  double toFreq = 0;      // > 0: glide to this frequency
  double glide = 0.05;    // seconds of the glide
  double vibDepth = 0;    // semitones
  double vibRate = 0;     // Hz
  double vibDelay = 0;    // seconds before vibrato starts
  double lowFrom = 0;     // > 0: one-pole low-pass cut-off at the start, Hz
  double lowTo = 0;       // > 0: cut-off it slides to over the note
  double highPass = 0;    // > 0: one-pole high-pass cut-off, Hz
  Env env;
  double amp = 1;
  std::uint32_t seed = 1;
};

// The envelope stepped one sample at a time: multiplying by a constant per sample gives the
// exponential curves without an exp() per sample.
class EnvRun {
 public:
  // Times become whole sample counts, with negative ones treated as zero. Each step factor shrinks
  // the level to about 37% over its time constant, and a time constant of zero gives factor 0,
  // which drops the level at once.
  EnvRun(const Env& e, double gate)
      : e_(e),
        attackSamples_(std::max(0L, std::lround(e.attack * kRate))),
        gateSamples_(std::max(0L, std::lround(gate * kRate))),
        decayStep_(e.decay > 0 ? std::exp(-1.0 / (e.decay * kRate)) : 0.0),
        releaseStep_(e.release > 0 ? std::exp(-1.0 / (e.release * kRate)) : 0.0) {}

  double Next() {
    double level;
    if (n_ < gateSamples_) {
      if (n_ < attackSamples_) {
        level = static_cast<double>(n_) / static_cast<double>(attackSamples_);
      } else {
        // k_ falls from 1 towards 0, so with sustain 0.6 the level starts at 1.0 and settles at
        // 0.6.
        level = e_.sustain + (1.0 - e_.sustain) * k_;
        k_ *= decayStep_;
      }
      // The last level is remembered so that the release begins exactly where the gate closed,
      // even in the middle of the attack. Starting from the sustain level instead would make a
      // jump, heard as a click.
      held_ = level;
    } else {
      level = held_;
      held_ *= releaseStep_;
    }
    ++n_;
    return level;
  }
  // Past the attack and too faint to hear: the note is over.
  bool Done() const {
    // The attack starts from level 0, which would look like a finished note without this check.
    // After it, a note with an open gate ends early only if it has no sustain.
    if (n_ <= attackSamples_) return false;
    if (n_ < gateSamples_) return e_.sustain <= 0 && k_ < 1e-4;
    return held_ < 1e-4;
  }

 private:
  Env e_;
  long attackSamples_, gateSamples_;
  double decayStep_, releaseStep_;
  long n_ = 0;
  double k_ = 1.0;
  double held_ = 0.0;
};

// One note from `start` seconds, the gate open for `gate` seconds, then its release.
void Play(Buffer& b, double start, double gate, const Tone& tone) {
  // After six release time constants about 0.25% of the level is left, so cutting the note there
  // is hardly audible.
  double tail = tone.env.release * 6.0;
  long count = static_cast<long>((gate + tail) * kRate) + 1;
  long first = std::lround(start * kRate);
  double phase = 0;
  double low = 0, highState = 0;
  Noise noise(tone.seed);
  EnvRun env(tone.env, gate);
  // The usual coefficient of a one-pole filter: the share of the distance to the input that the
  // filter covers in one sample. Higher cut-offs give values nearer 1.
  double highAlpha = tone.highPass > 0 ? 1.0 - std::exp(-2.0 * kPi * tone.highPass / kRate) : 0.0;
  double lowAlpha = tone.lowFrom > 0 ? 1.0 - std::exp(-2.0 * kPi * tone.lowFrom / kRate) : 0.0;
  double total = gate + tail;
  double f = tone.freq;
  long glideSamples = tone.toFreq > 0 ? std::max(1L, std::lround(tone.glide * kRate)) : 0;
  // The glide multiplies by the same ratio at each sample, so the pitch moves evenly in musical
  // terms. After glideSamples steps the product is toFreq / freq. At least one sample is forced
  // above, which keeps the exponent finite.
  double glideStep = glideSamples ? std::pow(tone.toFreq / tone.freq, 1.0 / static_cast<double>(glideSamples)) : 1.0;
  for (long n = 0; n < count && !env.Done(); ++n) {
    double t = n / kRate;
    if (n < glideSamples) f *= glideStep;
    // Vibrato bends a copy, so it does not build up in f or disturb the glide. A depth of 12 would
    // swing one octave up and down.
    double fNow = f;
    if (tone.vibDepth > 0 && t > tone.vibDelay)
      fNow *= std::exp2(tone.vibDepth / 12.0 * std::sin(2.0 * kPi * tone.vibRate * (t - tone.vibDelay)));
    double dt = fNow / kRate;
    double v = 0;
    switch (tone.wave) {
      case Wave::Sine:
        v = std::sin(2.0 * kPi * phase);
        break;
      case Wave::Triangle:
        // The triangle starts at +1, reaches -1 at phase 0.5 and returns to +1.
        v = 4.0 * std::fabs(phase - 0.5) - 1.0;
        break;
      case Wave::Square: {
        v = phase < tone.duty ? 1.0 : -1.0;
        // The wave jumps up at phase 0 and down at the duty point, so one correction is added and
        // one subtracted. The fmod shifts the phase so that the falling edge lies at 0, where
        // PolyBlep expects it.
        v += PolyBlep(phase, dt);
        v -= PolyBlep(std::fmod(phase + 1.0 - tone.duty, 1.0), dt);
        // Removes the constant offset of an uneven duty. At 0.25 the wave averages -0.5, so its
        // levels move from 1 and -1 to 1.5 and -0.5.
        v -= 2.0 * tone.duty - 1.0;
        break;
      }
      case Wave::Saw:
        v = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        break;
      case Wave::Noise:
        v = noise.Next();
        break;
    }
    phase += dt;
    if (phase >= 1.0) phase -= std::floor(phase);
    if (tone.lowFrom > 0) {
      double a = lowAlpha;
      // The cut-off slides by a constant ratio over gate and tail together. From 400 to 6000 Hz it
      // passes about 1549 Hz at the halfway point, not 3200.
      if (tone.lowTo > 0 && total > 0) {
        double cut = tone.lowFrom * std::pow(tone.lowTo / tone.lowFrom, std::min(t / total, 1.0));
        a = 1.0 - std::exp(-2.0 * kPi * cut / kRate);
      }
      low += a * (v - low);
      v = low;
    }
    if (highAlpha > 0) {
      // The state follows the slow part of the signal, and subtracting it leaves the high part.
      highState += highAlpha * (v - highState);
      v -= highState;
    }
    // Next advances the envelope, so it has to be called exactly once per sample.
    b.Add(first + n, static_cast<float>(v * env.Next() * tone.amp));
  }
}

// A struck bell: a few sine partials, the higher ones dying sooner.
void Bell(Buffer& b, double start, double freq, double decay, double amp) {
  // The last ratio is not a whole number, which gives the metallic colour. The fourth partial
  // decays 3.4 times faster than the first, since 1 + 3 * 0.8 = 3.4.
  static const double ratios[] = {1.0, 2.0, 3.0, 4.16};
  static const double levels[] = {1.0, 0.45, 0.22, 0.12};
  for (int i = 0; i < 4; ++i) {
    Tone t;
    t.freq = freq * ratios[i];
    t.env = {0.001, decay / (1.0 + i * 0.8), 0.0, 0.01};
    t.amp = amp * levels[i];
    Play(b, start, decay * 6.0, t);
  }
}

// The gate lasts six decay times, by which the noise has faded to about 0.25%. A cut-off of 0
// leaves that filter out.
void NoiseHit(Buffer& b, double start, double decay, double amp, double highPass, double lowPass, std::uint32_t seed) {
  Tone t;
  t.wave = Wave::Noise;
  t.env = {0.0005, decay, 0.0, 0.005};
  t.amp = amp;
  t.highPass = highPass;
  t.lowFrom = lowPass;
  t.seed = seed;
  Play(b, start, decay * 6.0, t);
}

// Scales quiet mixes up as well as loud ones down: a top of 0.35 with a target of 0.7 doubles each
// sample. A silent buffer is left alone, as there is nothing to divide by.
void Normalize(Buffer& b, double peak) {
  float top = 0;
  for (float v : b.s) top = std::max(top, std::fabs(v));
  if (top <= 0) return;
  float k = static_cast<float>(peak / top);
  for (float& v : b.s) v *= k;
}

// Short fades at both ends so a one-shot never starts or stops with a click.
void Edges(Buffer& b) {
  // The fade lasts 4 ms, or a quarter of a very short clip, so the two ends do not overlap. The
  // fade-in reaches full level after a quarter of that time, to keep the attack crisp.
  long fade = std::min<long>(static_cast<long>(0.004 * kRate), b.Size() / 4);
  for (long i = 0; i < fade; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(fade);
    b.s[static_cast<std::size_t>(i)] *= std::min(1.0f, k * 4.0f);
    b.s[static_cast<std::size_t>(b.Size() - 1 - i)] *= k;
  }
}

// ---- The effects ----------------------------------------------------------------------

void TapBox(Buffer& b) {  // a soft knock on the crate
  Tone body;
  body.freq = 720;
  body.toFreq = 250;
  body.glide = 0.06;
  body.env = {0.001, 0.035, 0, 0.01};
  Play(b, 0, 0.12, body);
  // Copying body keeps its glide time and attack, so both layers fall together, with this one
  // starting an octave higher.
  Tone wood = body;
  wood.wave = Wave::Triangle;
  wood.freq = 1440;
  wood.toFreq = 700;
  wood.amp = 0.3;
  wood.env.decay = 0.015;
  Play(b, 0, 0.08, wood);
  NoiseHit(b, 0, 0.006, 0.5, 200, 3000, 11);
  Normalize(b, 0.7);
}

void BoxShow(Buffer& b) {  // a soft pop as something appears
  Tone pop;
  pop.freq = 260;
  pop.toFreq = 880;
  pop.glide = 0.05;
  pop.env = {0.002, 0.05, 0, 0.01};
  Play(b, 0, 0.2, pop);
  // The same upward sweep an octave higher, started 5 ms later and decaying sooner.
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
  Bell(b, 0.0, Midi(84), 0.16, 0.8);
  // Seven semitones, a fifth, above the first bell, which is still ringing when this one starts.
  Bell(b, 0.085, Midi(91), 0.26, 1.0);
  Tone glint;
  glint.wave = Wave::Square;
  glint.duty = 0.25;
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
  // The gate is shorter than the 0.11 s step, so the notes stay separate. The held chord follows
  // at 0.33 s, the next step of the same rhythm.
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
  Tone harmony = held;
  harmony.duty = 0.25;
  harmony.amp = 0.22;
  harmony.vibDepth = 0;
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
  for (int i = 0; i < 5; ++i) {
    Tone pluck;
    pluck.wave = Wave::Triangle;
    pluck.freq = Midi(notes[i]);
    pluck.env = {0.002, 0.09, 0, 0.02};
    pluck.amp = 0.7;
    Play(b, i * 0.07, 0.25, pluck);
    Tone edge = pluck;
    edge.wave = Wave::Square;
    edge.duty = 0.25;
    edge.amp = 0.18;
    edge.env.decay = 0.05;
    Play(b, i * 0.07, 0.2, edge);
  }
  // 0.35 s is where a sixth pluck would fall, so the bell completes the run.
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
  // The gate closes exactly when the second note starts, and the 6 ms release keeps the two from
  // blurring.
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
  Noise rng(77);
  for (int i = 0; i < 44; ++i) {
    double u = rng.Unit();
    // Squaring the random number crowds the crackles towards the start: a draw of 0.5 lands at
    // about 0.25 s, not at 0.465 s. The latest stay below 0.89 s, so the factor 1 - at remains
    // positive.
    double at = 0.04 + 0.85 * u * u;
    double level = 0.25 + 0.45 * rng.Unit();
    NoiseHit(b, at, 0.003 + 0.003 * rng.Unit(), level * (1.0 - at), 2500, 0, 100 + static_cast<std::uint32_t>(i));
  }
  const double sparkle[] = {96, 98, 100, 103, 105, 108};
  for (int i = 0; i < 8; ++i) {
    double at = 0.06 + 0.6 * rng.Unit();
    Tone tw;
    // The 6 is the length of sparkle and has to change with it. All draws share one generator, so
    // an extra draw earlier on would shift each later sparkle.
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
  // Written sample by sample instead of through Play, because the ratchet shapes the tone and the
  // noise together. The closing fade is measured from the buffer's real length.
  double len = b.Size() / kRate;
  Noise rng(51);
  double phase = 0, gatePhase = 0, low = 0;
  for (long n = 0; n < b.Size(); ++n) {
    double t = n / kRate;
    double k = std::min(t / 0.45, 1.0);
    // Climbs from 140 to 490 Hz in 0.45 s and then holds, while the ratchet speeds up from 14 to
    // 36 ticks a second.
    double f = 140.0 * std::pow(3.5, k);
    double rate = 14.0 + 22.0 * k;
    phase += f / kRate;
    phase -= std::floor(phase);
    gatePhase += rate / kRate;
    gatePhase -= std::floor(gatePhase);
    double saw = 2.0 * phase - 1.0 - PolyBlep(phase, f / kRate);
    // Jumps to 1 whenever gatePhase wraps and decays almost to zero before the next tick.
    double ratchet = std::exp(-gatePhase * 6.0);
    double v = saw * (0.35 + 0.65 * ratchet) + rng.Next() * 0.25 * ratchet;
    low += (1.0 - std::exp(-2.0 * kPi * 1600.0 / kRate)) * (v - low);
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
  // The attack takes most of the 0.14 s gate, so the noise swells until the pop takes over at the
  // moment the gate closes.
  whoosh.env = {0.12, 0.05, 0, 0.03};
  whoosh.lowFrom = 400;
  whoosh.lowTo = 6000;
  whoosh.amp = 0.8;
  whoosh.seed = 71;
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
  // A sine copy follows the same glide and vibrato, adding a soft body under the brighter wave.
  // Its low-pass is switched off because a pure sine has no overtones to soften.
  Tone body = chirp;
  body.wave = Wave::Sine;
  body.lowFrom = 0;
  body.amp = 0.6;
  Play(b, 0, 0.12, body);
  Normalize(b, 0.45);
}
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
  // Fades within milliseconds, giving the burst a sharp front over the slower thump.
  Tone snap;
  snap.freq = 2600;
  snap.env = {0.0003, 0.004, 0, 0.002};
  snap.amp = 0.5;
  Play(b, 0, 0.02, snap);
  Normalize(b, 0.8);
}

// ---- The music ------------------------------------------------------------------------

struct Chord {
  int root;    // MIDI note of the bass root
  bool minor;
};

struct Note {
  int midi;    // < 0: rest
  int eighths;
};

struct Song {
  double bpm;
  std::vector<Chord> chords;          // one per bar
  std::vector<Note> melody;           // eight eighths per bar
  // RenderSong reads exactly eight entries without checking the size. The value 100 is a marker,
  // not an offset: it is replaced by the third of the current chord.
  std::vector<int> bass;              // eight steps per bar: semitones over the root, < -50 rest
  unsigned kick, snare, hat, openHat; // sixteen steps per bar, bit 0 = first sixteenth
  double leadDuty;
  double leadVibrato;
};

constexpr int kBars = 16;

// Four beats to a bar: at 120 bpm the 16 bars last 32 seconds.
double SongSeconds(double bpm) { return kBars * 4 * 60.0 / bpm; }

void RenderSong(Buffer& b, const Song& song) {
  // Set before the first note so that tails wrap into the start. Render also tests it to leave out
  // the edge fades, which would make a dip at each repeat.
  b.wrap = true;
  double beat = 60.0 / song.bpm;
  double eighth = beat / 2, sixteenth = beat / 4, bar = beat * 4;

  // Lead, with a soft echo a dotted eighth behind.
  Tone lead;
  lead.wave = Wave::Square;
  lead.duty = song.leadDuty;
  lead.env = {0.004, 0.09, 0.55, 0.04};
  lead.lowFrom = 4500;
  lead.vibDepth = song.leadVibrato;
  lead.vibRate = 5.5;
  lead.vibDelay = 0.15;
  double at = 0;
  for (const Note& n : song.melody) {
    double len = n.eighths * eighth;
    if (n.midi >= 0) {
      lead.freq = Midi(n.midi);
      lead.amp = 0.22;
      // The gate closes after 88% of the length, so repeated notes stay distinct.
      Play(b, at, len * 0.88, lead);
      lead.amp = 0.07;
      // At 120 bpm three sixteenths are 0.375 s. Echoes of the last notes wrap around to the start
      // of the loop.
      Play(b, at + 3 * sixteenth, len * 0.88, lead);
    }
    // Rests advance the time too. The lengths have to add up to 128 eighths, 8 for each of the 16
    // bars, for the melody to fill the loop once.
    at += len;
  }

  for (int i = 0; i < kBars; ++i) {
    const Chord& c = song.chords[static_cast<std::size_t>(i) % song.chords.size()];
    double barStart = i * bar;
    int third = c.minor ? 3 : 4;

    Tone bass;
    bass.wave = Wave::Triangle;
    bass.env = {0.003, 0.08, 0.7, 0.03};
    bass.amp = 0.42;
    for (int s = 0; s < 8; ++s) {
      int off = song.bass[static_cast<std::size_t>(s)];
      if (off < -50) continue;
      if (off == 100) off = third;  // the chord's third
      bass.freq = Midi(c.root + off);
      Play(b, barStart + s * eighth, eighth * 0.8, bass);
    }

    Tone arp;
    arp.wave = Wave::Square;
    arp.duty = 0.125;
    arp.env = {0.002, 0.05, 0, 0.01};
    arp.amp = 0.07;
    arp.lowFrom = 3500;
    // Root, third, fifth and octave, played two octaves above the bass root and repeated on each
    // beat.
    const int tones[] = {0, third, 7, 12};
    for (int s = 0; s < 16; ++s) {
      arp.freq = Midi(c.root + 24 + tones[s % 4]);
      Play(b, barStart + s * sixteenth, sixteenth * 0.9, arp);
    }

    for (int s = 0; s < 16; ++s) {
      double t = barStart + s * sixteenth;
      // Each step of each bar has its own seed, from 1000 to 1255. The offsets 500 and 900 keep
      // the hats clear of that range, so no two noise hits sound identical.
      std::uint32_t seed = static_cast<std::uint32_t>(1000 + i * 16 + s);
      if (song.kick >> s & 1u) {
        Tone kick;
        kick.freq = 150;
        kick.toFreq = 45;
        kick.glide = 0.06;
        kick.env = {0.001, 0.07, 0, 0.01};
        kick.amp = 0.55;
        Play(b, t, 0.25, kick);
      }
      if (song.snare >> s & 1u) {
        NoiseHit(b, t, 0.055, 0.28, 1000, 8000, seed);
        Tone body;
        body.wave = Wave::Triangle;
        body.freq = 190;
        body.env = {0.001, 0.04, 0, 0.01};
        body.amp = 0.2;
        Play(b, t, 0.15, body);
      }
      if (song.hat >> s & 1u) NoiseHit(b, t, 0.012, 0.1, 7000, 0, seed + 500);
      if (song.openHat >> s & 1u) NoiseHit(b, t, 0.05, 0.07, 6000, 0, seed + 900);
    }
  }

  // A gentle low-pass over everything takes the edge off the square waves; it runs twice
  // around so the filter state at the loop's join is the settled one.
  double a = 1.0 - std::exp(-2.0 * kPi * 7000.0 / kRate);
  double low = 0;
  // The first pass only warms up the filter and leaves the samples untouched. The second starts
  // from the state at the end of the loop and writes its output.
  for (int pass = 0; pass < 2; ++pass)
    for (float& v : b.s) {
      double in = v;
      low += a * (in - low);
      if (pass == 1) v = static_cast<float>(low);
    }
  Normalize(b, 0.8);
}

// Bit masks of sixteenth steps.
constexpr unsigned Steps(std::initializer_list<int> steps) {
  // Steps({0, 8}) sets bits 0 and 8, which is 257. RenderSong tests bits 0 to 15 only.
  unsigned m = 0;
  for (int s : steps) m |= 1u << s;
  return m;
}

const Song& Stage1Song() {  // C major, bright and bouncy
  // The bass alternates root, octave and fifth with no rests or markers, so the same pattern fits
  // the major and the minor chords.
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
  // The values of -99 are rests and 100 asks for the third. On the first chord, root 41, the
  // sounding bass notes are 41, 48, 53, 41, 45 and 48.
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

// The length is fixed before rendering, so a longer sound needs a larger number here; the render
// function cannot extend the buffer.
struct Recipe {
  const char* name;
  double seconds;
  void (*render)(Buffer&);
};

const std::vector<Recipe>& Recipes() {
  // The tempo in SongSeconds repeats the one stored in the song. If the two differ, the buffer no
  // longer holds exactly 16 bars and the wrapped notes land off the beat.
  static const std::vector<Recipe> r{
      {"TapBox", 0.15, TapBox},
      {"BoxShow", 0.22, BoxShow},
      {"FuseCat", 0.8, FuseCat},
      {"NewCat", 1.6, NewCat},
      {"NewStand", 0.9, NewStand},
      {"CatEarnMoney", 0.3, CatEarnMoney},
      {"Confetti", 1.0, Confetti},
      {"Buttons", 0.07, Buttons},
      {"ShopButtons", 0.5, ShopButtons},
      {"SpinStart", 0.55, SpinStart},
      {"SpinStop", 0.6, SpinStop},
      {"OpenBox", 0.6, OpenBox},
      {"DragCat1", 0.22, DragCat1},
      {"DragCat2", 0.22, DragCat2},
      {"DragCat3", 0.25, DragCat3},
      {"BallnoonExplode", 0.45, BallnoonExplode},
      {"Stage1", SongSeconds(120), Stage1},
      {"Stage2", SongSeconds(140), Stage2},
  };
  return r;
}

const Recipe* Find(const std::string& name) {
  for (const auto& r : Recipes())
    if (name == r.name) return &r;
  return nullptr;
}

// Render and Length both use this rounded count, so the reported length matches the samples
// produced.
long SampleCount(const Recipe& r) { return std::lround(r.seconds * kRate); }

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  // Lowest byte first, as WAV requires: 0x1234 in two bytes is written as 34 12.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i) & 0xFFu));
}

}  // namespace

const std::vector<std::string>& SoundSynth::Names() {
  // Built once, on first use, in the order of the recipe table.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& r : Recipes()) n.emplace_back(r.name);
    return n;
  }();
  return names;
}

bool SoundSynth::Has(const std::string& name) { return Find(name) != nullptr; }

float SoundSynth::Length(const std::string& name) {
  const Recipe* r = Find(name);
  return r ? static_cast<float>(static_cast<double>(SampleCount(*r)) / kRate) : 0.0f;
}

std::vector<std::int16_t> SoundSynth::Render(const std::string& name) {
  const Recipe* r = Find(name);
  // An unknown name gives an empty result. A known one is synthesized afresh on each call, as
  // nothing is cached here.
  if (!r) return {};
  Buffer b;
  b.s.assign(static_cast<std::size_t>(SampleCount(*r)), 0.0f);
  r->render(b);
  if (!b.wrap) Edges(b);
  std::vector<std::int16_t> out(b.s.size());
  for (std::size_t i = 0; i < b.s.size(); ++i) {
    // Clamping comes before the conversion because a value beyond full scale would not fit 16
    // bits. Full scale maps to 32767 and -32767.
    float v = std::clamp(b.s[i], -1.0f, 1.0f);
    out[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
  }
  return out;
}

// Writes a 44-byte header followed by the samples of a single channel. The sample rate goes into
// the header only; the samples are not resampled.
std::vector<std::uint8_t> SoundSynth::ToWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  std::vector<std::uint8_t> out;
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.reserve(44 + dataBytes);
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  // This size leaves out the first 8 bytes of the file, hence 36 instead of 44. For 100 samples
  // the data takes 200 bytes, the file 244, and this field says 236.
  PutLe(out, 36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  PutLe(out, 16, 4);                                       // format chunk size
  PutLe(out, 1, 2);                                        // PCM
  PutLe(out, 1, 2);                                        // mono
  PutLe(out, static_cast<std::uint32_t>(sampleRate), 4);
  PutLe(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
  PutLe(out, 2, 2);                                        // bytes per frame
  PutLe(out, 16, 2);                                       // bits per sample
  tag("data");
  PutLe(out, dataBytes, 4);
  // The cast keeps the bit pattern of negative samples, so -1 is written as FF FF.
  for (std::int16_t s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace platform
