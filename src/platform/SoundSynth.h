#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace platform {

// Sounds made by code: a small synthesiser (notes, bells, noise hits, looping songs) that a
// game renders its clips with, and a bank of named recipes that the game hands to the audio
// backends. Rendering is deterministic (same bytes on every run), so a clip's length is known
// without rendering it, and the silent backend can time clips exactly as the real one.
class SoundSynth {
 public:
  static constexpr int SampleRate = 44100;

  // A RIFF/WAVE file holding mono 16-bit samples.
  static std::vector<std::uint8_t> ToWav(const std::vector<std::int16_t>& samples, int sampleRate = SampleRate);
};

namespace synth {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = SoundSynth::SampleRate;

// The frequency of a MIDI note number.
double Midi(double note);

// Seeded white noise: every render of a clip hears the same hiss.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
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
    if (n == 0) return;
    if (wrap) {
      if (i >= n || i < 0) i = ((i % n) + n) % n;
    } else if (i < 0 || i >= n) {
      return;
    }
    s[static_cast<std::size_t>(i)] += v;
  }
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Softens the corners of square and saw waves so high notes do not alias into a buzz.
double PolyBlep(double t, double dt);

// Attack (linear), decay towards the sustain level, hold while the gate is open, release.
// Decay and release are exponential with the given time constants.
struct Env {
  double attack = 0.002;
  double decay = 0.1;
  double sustain = 0.0;
  double release = 0.02;
};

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

// One note from `start` seconds, the gate open for `gate` seconds, then its release.
void Play(Buffer& b, double start, double gate, const Tone& tone);
// A struck bell: a few sine partials, the higher ones dying sooner.
void Bell(Buffer& b, double start, double freq, double decay, double amp);
void NoiseHit(Buffer& b, double start, double decay, double amp, double highPass, double lowPass, std::uint32_t seed);
void Normalize(Buffer& b, double peak);

// ---- Songs: sixteen bars of lead, bass, arpeggio and drums that loop without a seam ----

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
  std::vector<int> bass;              // eight steps per bar: semitones over the root, < -50 rest
  unsigned kick, snare, hat, openHat; // sixteen steps per bar, bit 0 = first sixteenth
  double leadDuty;
  double leadVibrato;
};

// Seconds of one pass of a song at this tempo.
double SongSeconds(double bpm);
void RenderSong(Buffer& b, const Song& song);

// Bit masks of sixteenth steps.
constexpr unsigned Steps(std::initializer_list<int> steps) {
  unsigned m = 0;
  for (int s : steps) m |= 1u << s;
  return m;
}

}  // namespace synth

// One clip a game makes: its name, its length, and how to render it into a buffer of that length.
struct SoundRecipe {
  std::string name;
  double seconds = 0;
  void (*render)(synth::Buffer&) = nullptr;
};

// The clips a game makes by code, handed to the audio backends as data.
class SoundBank {
 public:
  SoundBank() = default;
  explicit SoundBank(std::vector<SoundRecipe> recipes) : recipes_(std::move(recipes)) {}

  const std::vector<SoundRecipe>& Recipes() const { return recipes_; }
  // Every clip name, in the bank's order.
  std::vector<std::string> Names() const;
  bool Has(const std::string& name) const { return Find(name) != nullptr; }
  // Seconds of one pass; 0 for an unknown name.
  float Length(const std::string& name) const;
  // Samples of the clip at SampleRate; empty for an unknown name. Music loops seamlessly.
  std::vector<std::int16_t> Render(const std::string& name) const;

 private:
  const SoundRecipe* Find(const std::string& name) const;
  std::vector<SoundRecipe> recipes_;
};

}  // namespace platform
