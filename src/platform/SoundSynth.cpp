/*
 * Synthesises sounds as floating-point samples and converts them to 16-bit PCM or WAV bytes. Play
 * does the core work: it runs one tone through oscillator, filters and envelope and adds it to the
 * buffer, and Bell, NoiseHit and RenderSong are built from calls to it. SoundBank::Render sizes
 * the buffer from the recipe's length, lets the recipe fill it, fades the ends unless the buffer
 * wraps, and converts the result.
 */
#include "platform/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace synth {

// Equal temperament around note 69 at 440 Hz: 12 steps double the frequency, so 81 gives 880 and
// 57 gives 220.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Smooths a waveform's jump at phase 0 over one sample on either side, to reduce aliasing. `t` is
// the phase and `dt` the phase step per sample; the result runs from 0 up to 1 just before the
// jump and from -1 back to 0 after it.
double PolyBlep(double t, double dt) {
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

namespace {

// The envelope stepped one sample at a time: multiplying by a constant per sample gives the
// exponential curves without an exp() per sample.
class EnvRun {
 public:
  // Decay and release are time constants: after that many seconds the factor has fallen to 1/e. A
  // zero time gives a step of 0, which drops the level after one sample.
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
        level = e_.sustain + (1.0 - e_.sustain) * k_;
        k_ *= decayStep_;
      }
      // Remembers the last level while the gate is open, so the release starts from there even
      // when the gate closes during the attack.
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
    // The attack starts at level 0, which must not be taken for the end of the note.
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

}  // namespace

// One note from `start` seconds, the gate open for `gate` seconds, then its release.
void Play(Buffer& b, double start, double gate, const Tone& tone) {
  // Six release time constants bring the level down to about 0.25%. The sample count from this is
  // an upper limit; the loop stops sooner once the envelope is done.
  double tail = tone.env.release * 6.0;
  long count = static_cast<long>((gate + tail) * kRate) + 1;
  long first = std::lround(start * kRate);
  double phase = 0;
  double low = 0, highState = 0;
  Noise noise(tone.seed);
  EnvRun env(tone.env, gate);
  double highAlpha = tone.highPass > 0 ? 1.0 - std::exp(-2.0 * kPi * tone.highPass / kRate) : 0.0;
  double lowAlpha = tone.lowFrom > 0 ? 1.0 - std::exp(-2.0 * kPi * tone.lowFrom / kRate) : 0.0;
  double total = gate + tail;
  double f = tone.freq;
  long glideSamples = tone.toFreq > 0 ? std::max(1L, std::lround(tone.glide * kRate)) : 0;
  // A constant ratio per sample makes the glide even in pitch: from 150 to 45 Hz, the halfway
  // point is about 82 Hz.
  double glideStep = glideSamples ? std::pow(tone.toFreq / tone.freq, 1.0 / static_cast<double>(glideSamples)) : 1.0;
  for (long n = 0; n < count && !env.Done(); ++n) {
    double t = n / kRate;
    if (n < glideSamples) f *= glideStep;
    double fNow = f;
    // Vibrato bends a copy of the frequency, so it does not build up in the glide. Its depth is in
    // semitones, and its sine starts at zero after the delay, so the pitch does not jump.
    if (tone.vibDepth > 0 && t > tone.vibDelay)
      fNow *= std::exp2(tone.vibDepth / 12.0 * std::sin(2.0 * kPi * tone.vibRate * (t - tone.vibDelay)));
    double dt = fNow / kRate;
    double v = 0;
    switch (tone.wave) {
      case Wave::Sine:
        v = std::sin(2.0 * kPi * phase);
        break;
      case Wave::Triangle:
        v = 4.0 * std::fabs(phase - 0.5) - 1.0;
        break;
      case Wave::Square: {
        v = phase < tone.duty ? 1.0 : -1.0;
        v += PolyBlep(phase, dt);
        // Shifts the phase so the falling edge, at `duty`, lands on 0 where PolyBlep expects it:
        // with duty 0.25, phase 0.25 becomes 1.0 and wraps to 0.
        v -= PolyBlep(std::fmod(phase + 1.0 - tone.duty, 1.0), dt);
        // Removes the constant offset of an uneven pulse: duty 0.125 averages -0.75, so the levels
        // become 1.75 and -0.25.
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
    // The wave shapes and PolyBlep need a phase from 0 up to but not including 1.
    if (phase >= 1.0) phase -= std::floor(phase);
    if (tone.lowFrom > 0) {
      double a = lowAlpha;
      if (tone.lowTo > 0 && total > 0) {
        // The cutoff sweeps by equal ratios over gate and tail: from 8000 to 500 Hz it passes 2000
        // at the midpoint.
        double cut = tone.lowFrom * std::pow(tone.lowTo / tone.lowFrom, std::min(t / total, 1.0));
        a = 1.0 - std::exp(-2.0 * kPi * cut / kRate);
      }
      low += a * (v - low);
      v = low;
    }
    if (highAlpha > 0) {
      // Tracks the low frequencies and subtracts them, which leaves the high ones.
      highState += highAlpha * (v - highState);
      v -= highState;
    }
    // The envelope must advance exactly once per sample, as it counts time by calls to Next().
    b.Add(first + n, static_cast<float>(v * env.Next() * tone.amp));
  }
}

// A struck bell: a few sine partials, the higher ones dying sooner.
void Bell(Buffer& b, double start, double freq, double decay, double amp) {
  static const double ratios[] = {1.0, 2.0, 3.0, 4.16};
  static const double levels[] = {1.0, 0.45, 0.22, 0.12};
  for (int i = 0; i < 4; ++i) {
    Tone t;
    t.freq = freq * ratios[i];
    // With no sustain, each partial fades by itself; the fourth has a time constant of decay /
    // 3.4.
    t.env = {0.001, decay / (1.0 + i * 0.8), 0.0, 0.01};
    t.amp = amp * levels[i];
    Play(b, start, decay * 6.0, t);
  }
}

// A `highPass` or `lowPass` of 0 leaves that filter out.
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

void Normalize(Buffer& b, double peak) {
  float top = 0;
  for (float v : b.s) top = std::max(top, std::fabs(v));
  // A silent buffer stays as it is, which avoids dividing by zero.
  if (top <= 0) return;
  float k = static_cast<float>(peak / top);
  for (float& v : b.s) v *= k;
}

namespace {

// Short fades at both ends so a one-shot never starts or stops with a click.
void Edges(Buffer& b) {
  // At most a quarter of the clip, so the two fades cannot overlap in a very short one.
  long fade = std::min<long>(static_cast<long>(0.004 * kRate), b.Size() / 4);
  for (long i = 0; i < fade; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(fade);
    // The fade-in is complete after a quarter of the fade, about 1 ms, to keep the attack crisp;
    // the fade-out uses all of it.
    b.s[static_cast<std::size_t>(i)] *= std::min(1.0f, k * 4.0f);
    b.s[static_cast<std::size_t>(b.Size() - 1 - i)] *= k;
  }
}

constexpr int kBars = 16;

}  // namespace

// The span of RenderSong's bar loop: 16 bars of 4 beats at 120 bpm last 32 seconds.
double SongSeconds(double bpm) { return kBars * 4 * 60.0 / bpm; }

void RenderSong(Buffer& b, const Song& song) {
  // Also makes SoundBank::Render leave out the end fades, which would be heard as a dip at the
  // loop's join.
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
    // A negative note is a rest: nothing plays, but the time still advances.
    if (n.midi >= 0) {
      lead.freq = Midi(n.midi);
      lead.amp = 0.22;
      Play(b, at, len * 0.88, lead);
      lead.amp = 0.07;
      Play(b, at + 3 * sixteenth, len * 0.88, lead);
    }
    at += len;
  }

  for (int i = 0; i < kBars; ++i) {
    // The chords repeat to fill the bars: with 4 chords, the fifth bar takes the first again. The
    // list must not be empty, or the remainder divides by zero.
    const Chord& c = song.chords[static_cast<std::size_t>(i) % song.chords.size()];
    double barStart = i * bar;
    int third = c.minor ? 3 : 4;

    Tone bass;
    bass.wave = Wave::Triangle;
    bass.env = {0.003, 0.08, 0.7, 0.03};
    bass.amp = 0.42;
    for (int s = 0; s < 8; ++s) {
      int off = song.bass[static_cast<std::size_t>(s)];
      // Bass steps are semitones from the chord's root, with two special cases: below -50 is a
      // rest, and 100 stands for the third, 3 or 4 semitones up.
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
    const int tones[] = {0, third, 7, 12};
    for (int s = 0; s < 16; ++s) {
      // Cycles through root, third, fifth and octave, two octaves above the chord's root.
      arp.freq = Midi(c.root + 24 + tones[s % 4]);
      Play(b, barStart + s * sixteenth, sixteenth * 0.9, arp);
    }

    for (int s = 0; s < 16; ++s) {
      double t = barStart + s * sixteenth;
      // Differs for every sixteenth of the song, from 1000 to 1255; the offsets added for the hats
      // keep their ranges apart from the snare's.
      std::uint32_t seed = static_cast<std::uint32_t>(1000 + i * 16 + s);
      // Bit s of each drum mask is sixteenth s of the bar, so 0x1111 strikes on all four beats.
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
  for (int pass = 0; pass < 2; ++pass)
    for (float& v : b.s) {
      double in = v;
      low += a * (in - low);
      // The first pass leaves the samples untouched, so the second filters the same input.
      if (pass == 1) v = static_cast<float>(low);
    }
  Normalize(b, 0.8);
}
}  // namespace synth

namespace {

long SampleCount(const SoundRecipe& r) { return std::lround(r.seconds * synth::kRate); }

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i) & 0xFFu));
}

}  // namespace

const SoundRecipe* SoundBank::Find(const std::string& name) const {
  for (const auto& r : recipes_)
    if (name == r.name) return &r;
  return nullptr;
}

std::vector<std::string> SoundBank::Names() const {
  std::vector<std::string> n;
  for (const auto& r : recipes_) n.push_back(r.name);
  return n;
}

float SoundBank::Length(const std::string& name) const {
  const SoundRecipe* r = Find(name);
  // Computed from the rounded sample count, so it matches what Render produces.
  return r ? static_cast<float>(static_cast<double>(SampleCount(*r)) / synth::kRate) : 0.0f;
}

std::vector<std::int16_t> SoundBank::Render(const std::string& name) const {
  const SoundRecipe* r = Find(name);
  if (!r || !r->render) return {};
  synth::Buffer b;
  // Sized and silent beforehand, because the tones are added to what the buffer holds.
  b.s.assign(static_cast<std::size_t>(SampleCount(*r)), 0.0f);
  r->render(b);
  if (!b.wrap) synth::Edges(b);
  std::vector<std::int16_t> out(b.s.size());
  for (std::size_t i = 0; i < b.s.size(); ++i) {
    // Overlapping notes can exceed full scale; without the clamp the conversion to 16 bits would
    // overflow.
    float v = std::clamp(b.s[i], -1.0f, 1.0f);
    out[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
  }
  return out;
}

std::vector<std::uint8_t> SoundSynth::ToWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  std::vector<std::uint8_t> out;
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.reserve(44 + dataBytes);
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  // Counts everything after this field: 1000 samples make 2000 data bytes, 2036 here and a file of
  // 2044.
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
  // Going through the unsigned type keeps the two's complement bits, so -1 is written as FF FF.
  for (std::int16_t s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace platform
