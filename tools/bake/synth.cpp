/*
 * Synthesises one sound from its JSON recipe. ReadNotes turns each part into notes with times and
 * frequencies, and AddTone mixes each tone of the instrument into one growing buffer, where
 * overlapping notes add up. Reverb, loop, level and trimming then work on the finished mix, in
 * that order. The same recipe, instruments and variant give the same samples, noise included, so a
 * cached result can stand in for a new one.
 */
#include "bake/synth.h"

#include <random>
#include <sstream>

#include "engine/audio/audio_clip.h"

namespace bw::bake {
namespace {

using nlohmann::json;
using Samples = std::vector<float>;

constexpr double Rate = AudioClip::SampleRate, Turn = 2 * std::numbers::pi;

// Rounds down to a whole sample. The time must not be negative.
size_t SampleAt(double seconds) { return static_cast<size_t>(seconds * Rate); }
// The frequency ratio of an interval: 12 gives 2, -12 gives 0.5.
double Semitones(double count) { return std::exp2(count / 12); }

// A number, or a pair between which it glides evenly in pitch.
struct Glide {
  Glide(const json& tone, const char* key, double fallback) {
    const json value = tone.value(key, json(fallback));
    from = value.is_array() ? value.at(0) : value;
    to = value.is_array() ? value.at(1) : value;
  }
  // Equal ends return early, which also avoids 0 / 0 for a filter that is absent. From 400 to 100,
  // half way gives 400 * 0.25^0.5 = 200; past the end it stays at `to`.
  double At(double progress) const { return from == to ? from : from * std::pow(to / from, std::min(progress, 1.0)); }

  double from, to;
};

class Noise {
 public:
  // This engine treats seed 0 as 1, so without the shift variants 0 and 1 would share their noise.
  explicit Noise(unsigned seed) : _engine(seed + 1) {}
  double Next() { return 2.0 * _engine() / std::minstd_rand::max() - 1; }

 private:
  std::minstd_rand _engine;
};

// A state-variable filter, which stays stable while its frequency moves.
class Filter {
 public:
  struct Bands {
    double low, band, high;
  };
  Bands Run(double input, double hertz, double q) {
    // The tangent runs away towards half the sample rate, so the frequency is held at 0.49 of it.
    const double g = std::tan(std::numbers::pi * std::min(hertz / Rate, 0.49));
    // Solves for the high band from the input and the two stored states, and derives the others
    // from it, so that the three outputs belong to the same sample.
    const double high = (input - (1 / q + g) * _band - _low) / (1 + g * (g + 1 / q));
    const double band = g * high + _band, low = g * band + _low;
    _band = g * high + band;
    _low = g * band + low;
    // Dividing by q keeps the gain at the centre frequency at 1, however narrow the band.
    return {low, band / q, high};
  }

 private:
  double _band = 0, _low = 0;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise };
// A name that is not in this table reads as the first entry, sine.
NLOHMANN_JSON_SERIALIZE_ENUM(Wave, {{Wave::Sine, "sine"},
                                    {Wave::Triangle, "triangle"},
                                    {Wave::Saw, "saw"},
                                    {Wave::Square, "square"},
                                    {Wave::Noise, "noise"}})

// Its jump is rounded off over one sample, which keeps high notes from aliasing.
double Saw(double phase, double step) {
  phase -= std::floor(phase);
  // `step` is the part of a turn made in one sample, and the corrections act within one step of
  // the jump. At phase 0 the value is -1 + 1 = 0, and just before phase 1 it nears 1 - 1 = 0.
  const double after = 1 - phase / step, before = 1 - (1 - phase) / step;
  return 2 * phase - 1 + (after > 0 ? after * after : 0) - (before > 0 ? before * before : 0);
}

double Oscillate(Wave wave, double phase, double step, Noise& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(Turn * phase);
    // Goes by the distance to the nearest whole turn: phase 0 gives -1, 0.25 gives 0 and 0.5 gives
    // 1.
    case Wave::Triangle: return 4 * std::abs(phase - std::round(phase)) - 1;
    case Wave::Saw: return Saw(phase, step);
    // Two saws half a turn apart leave -1 in the first half and 1 in the second, here lowered to
    // 0.7. Both edges inherit the rounding.
    case Wave::Square: return (Saw(phase, step) - Saw(phase + 0.5, step)) * 0.7;
    case Wave::Noise: return noise.Next();
  }
  return 0;
}

// Start and length are in seconds, with the tempo already worked in.
struct Note {
  double start, seconds, hertz, gain;
};

void AddTone(Samples& out, const json& tone, const Note& note, Noise& noise) {
  const Wave wave = tone.value("Wave", Wave::Sine);
  const Glide pitch(tone, "Pitch", 1), low(tone, "Low", 0), band(tone, "Band", 0), high(tone, "High", 0);
  // The envelope divides by Attack and Decay, so both must be above 0.
  const double attack = tone.value("Attack", 0.002), decay = tone.value("Decay", 0.1), q = tone.value("Q", 0.8);
  // A sustained tone lasts as long as its note and decays after the note's end. Any other ignores
  // the note's length and goes by Hold.
  const double held =
      attack + (tone.value("Sustain", false) ? std::max(note.seconds - attack, 0.0) : tone.value("Hold", 0.0));
  const double length = held + decay, glide = tone.value("Glide", length), gain = tone.value("Gain", 1.0) * note.gain;
  const auto [bellRatio, bellDepth] = tone.value("Bell", std::pair(0.0, 0.0));
  const auto [vibratoRate, vibratoDepth] = tone.value("Vibrato", std::pair(0.0, 0.0));

  const size_t first = SampleAt(note.start + tone.value("At", 0.0)), count = SampleAt(length);
  out.resize(std::max(out.size(), first + count));
  Filter lowPass, bandPass, highPass;
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double time = i / Rate, progress = time / glide, left = 1 - std::max(time - held, 0.0) / decay;
    // `left` falls from 1 to 0 during the decay, and the exponential bends that line: half way it
    // is 0.5 * e^-2, about 0.07. The factor `left` brings the end to 0, so no click remains.
    const double envelope = std::min(time / attack, 1.0) * left * std::exp(4 * (left - 1));
    // In turns per sample. Adding these up, instead of multiplying time by pitch, keeps the wave
    // unbroken while glide and vibrato move it.
    const double step =
        note.hertz * pitch.At(progress) * (1 + vibratoDepth * std::sin(Turn * vibratoRate * time)) / Rate;
    phase += step;
    // Bell sways the phase at bellRatio times the tone's own frequency, and the envelope lets that
    // colour fade with the tone.
    double sample = Oscillate(wave, phase + bellDepth * envelope * std::sin(Turn * phase * bellRatio), step, noise);
    // The filters work one after another, and a starting frequency of 0 leaves one out.
    if (low.from > 0) sample = lowPass.Run(sample, low.At(progress), q).low;
    if (band.from > 0) sample = bandPass.Run(sample, band.At(progress), q).band;
    if (high.from > 0) sample = highPass.Run(sample, high.At(progress), q).high;
    out[first + i] += static_cast<float>(sample * envelope * gain);
  }
}

// "A4", "F#3", "Bb5"; "x" is a stroke without a pitch, for tones whose pitch is in hertz.
double HertzOf(const std::string& name) {
  if (name == "x") return 1;
  // The position in this string is the number of semitones above C, so A is 9.
  const size_t step = std::string_view("C.D.EF.G.A.B").find(name.at(0));
  if (step == std::string_view::npos) throw std::runtime_error("no such note: " + name);
  const int accidental = name.at(1) == '#' ? 1 : name.at(1) == 'b' ? -1 : 0;
  // Counted from A4 at 440 Hz, with the last character as the octave. "Bb5" is 11 - 1 - 9 + 12 =
  // 13 semitones up, about 932 Hz.
  return 440 * Semitones(static_cast<int>(step) + accidental - 9 + 12 * (name.back() - '4'));
}

// "C4+E4:2 -:0.5 G4 |": chords and rests, each as many beats long as the last that said. Bar lines are for the eye.
std::vector<Note> ReadNotes(const json& part, double beat) {
  std::string text;
  for (const json& line : part.value("Notes", json("x"))) text += line.get<std::string>() + " ";
  std::vector<Note> notes;
  // Here "At" counts beats, while a tone's own "At" is in seconds. With a beat of 0.5 s, "C4+E4:2
  // -:0.5 G4" puts the chord at 0 for 1 s, a rest at 1 and G4 at 1.25 for 0.25 s.
  double time = part.value("At", 0.0) * beat, seconds = beat;
  for (int round = 0; round < part.value("Repeat", 1); ++round) {
    // Time and note length carry on from the round before, so a first word without a length takes
    // the last one stated.
    std::istringstream words(text);
    for (std::string word; words >> word;) {
      if (word == "|") continue;
      const size_t colon = word.find(':');
      if (colon != word.npos) seconds = std::stod(word.substr(colon + 1)) * beat;
      std::istringstream chord(word.substr(0, colon));
      for (std::string name; std::getline(chord, name, '+');) {
        if (name != "-") notes.push_back({time, seconds, HertzOf(name), part.value("Gain", 1.0)});
      }
      time += seconds;
    }
  }
  return notes;
}

// Four damped echoes side by side, smeared by two all-pass stages.
void AddReverb(Samples& samples, float amount) {
  constexpr double Tail = 1.1;
  constexpr float Feedback = 0.8f, Damping = 0.35f, Smear = 0.5f;
  // Adds silence for the echoes to ring out in.
  samples.resize(samples.size() + SampleAt(Tail));
  Samples wet(samples.size());
  for (const size_t delay : {1423, 1619, 1867, 2053}) {
    Samples line(delay);
    float dull = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      // The slot still holds what was stored one delay ago; it must be heard before it is
      // overwritten below.
      float& echo = line[i % delay];
      wet[i] += echo;
      // Mixes 65% of the echo with 35% of the last value, so each pass round the line loses some
      // treble.
      dull = std::lerp(echo, dull, Damping);
      echo = samples[i] + dull * Feedback;
    }
  }
  for (const size_t delay : {557, 227}) {
    Samples line(delay);
    for (size_t i = 0; i < wet.size(); ++i) {
      // Stores the new value and takes out the old one in a single step; the next line needs both.
      const float echo = std::exchange(line[i % delay], wet[i] + line[i % delay] * Smear);
      wet[i] = echo - line[i % delay] * Smear;
    }
  }
  for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * amount / 4;
}

// What rings on past the end sounds again at the start, so the loop has no seam.
void WrapAround(Samples& samples, size_t length) {
  // With a length of 100, sample 230 lands on 30. The length must be above 0; a shorter sound is
  // padded with silence to fill the loop.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Normalise(Samples& samples, float level) {
  // Starts just above 0, so that silence is not divided by 0.
  float peak = 1e-6f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  for (float& sample : samples) sample *= level / peak;
}

void TrimSilence(Samples& samples) {
  constexpr float Inaudible = 0.001f;
  while (!samples.empty() && std::abs(samples.back()) < Inaudible) samples.pop_back();
}

}  // namespace

Samples Synthesise(const json& recipe, const json& instruments, int variant) {
  // Variant 0 keeps the written pitch. With the default spread, variants 1 to 3 move by 2, -2 and
  // 1 semitones; from the ninth on the shifts repeat, though the noise still differs.
  constexpr std::array Shifts{0.0, 1.0, -1.0, 0.5, -0.5, 0.75, -0.75, 0.25};
  const double shift = Semitones(Shifts[variant % Shifts.size()] * recipe.value("Spread", 2.0));
  // Without a tempo, a beat is one second.
  const double beat = 60 / recipe.value("Tempo", 60.0);
  Noise noise(variant);
  Samples samples;
  for (const json& part : recipe.at("Parts")) {
    const json tones = part.contains("Play") ? instruments.at(part["Play"].get<std::string>()) : part.at("Tones");
    for (Note note : ReadNotes(part, beat)) {
      note.hertz *= shift * Semitones(part.value("Transpose", 0.0));
      for (const json& tone : tones) AddTone(samples, tone, note, noise);
    }
  }

  if (recipe.contains("Reverb")) AddReverb(samples, recipe["Reverb"]);
  // Comes after the reverb, so that its tail wraps too, and before the level is set, because the
  // added samples may raise the peak.
  if (recipe.contains("Loop")) WrapAround(samples, SampleAt(recipe["Loop"].get<double>() * beat));
  Normalise(samples, std::min(recipe.value("Level", 0.7f), 0.95f));
  // A loop keeps its quiet end, since trimming would shorten the beat it repeats on.
  if (!recipe.contains("Loop")) TrimSilence(samples);
  return samples;
}

}  // namespace bw::bake
