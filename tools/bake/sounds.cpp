/*
 * Makes WAV files from the recipes under sounds/. The books are read first, into one list of clips
 * and one set of instruments; then the clips are synthesised in parallel, which just reads both.
 * Each result passes through the cache, so the synthesiser runs when a recipe, the instruments,
 * the variant or the version has changed.
 */
#include <fmt/format.h>

#include "bake/parallel.h"
#include "bake/steps.h"
#include "bake/synth.h"
#include "engine/audio/audio_clip.h"

namespace bw::bake {
namespace {

using nlohmann::json;

// Raise it when the synthesiser changes, so that the cache forgets what the old one made.
constexpr int SynthVersion = 1;

struct Clip {
  std::string name;
  json recipe;
  int variant;
};

// Lowest byte first, whatever the machine: 0x1234 in two bytes gives 0x34, 0x12. Higher bytes are
// dropped.
std::string LittleEndian(uint32_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
  return text;
}

std::string ToWav(const std::vector<float>& samples) {
  constexpr uint32_t FormatBytes = 16, Pcm = 1, Channels = 1, Rate = AudioClip::SampleRate;
  constexpr uint32_t Width = AudioClip::BytesPerSample;
  const auto size = static_cast<uint32_t>(samples.size() * Width);
  // The RIFF size leaves out the tag and the size field themselves, hence the 8 bytes less.
  std::string wav = "RIFF" + LittleEndian(AudioClip::HeaderBytes - 8 + size, 4) + "WAVEfmt " +
                    LittleEndian(FormatBytes, 4) + LittleEndian(Pcm, 2) + LittleEndian(Channels, 2) +
                    LittleEndian(Rate, 4) + LittleEndian(Rate * Width, 4) + LittleEndian(Width, 2) +
                    LittleEndian(8 * Width, 2) + "data" + LittleEndian(size, 4);
  // Samples must lie within -1 to 1. A negative one wraps to two's complement, whose low bytes are
  // the signed value: -1 becomes FF FF.
  for (const float sample : samples) wav += LittleEndian(static_cast<uint32_t>(std::lround(sample * INT16_MAX)), Width);
  return wav;
}

}  // namespace

void BakeSounds(const Job& job) {
  json instruments = json::object();
  std::vector<Clip> clips;
  for (const fs::path& file : FilesUnder(job.Sources / "sounds", ".json")) {
    const json book = ParseFile(file);
    if (file.stem() == "instruments") {
      instruments = book;
      continue;
    }
    for (const auto& [name, recipe] : book.items()) {
      // Without "Variants" the clip keeps the plain name. With 3 of them it becomes name_01 to
      // name_03, made as variants 0 to 2.
      if (!recipe.contains("Variants")) clips.push_back({name, recipe, 0});
      for (int i = 0; i < recipe.value("Variants", 0); ++i)
        clips.push_back({fmt::format("{}_{:02}", name, i + 1), recipe, i});
    }
  }

  ForEachInParallel(clips, [&](const Clip& clip) {
    const auto synthesise = [&] {
      try {
        return ToWav(Synthesise(clip.recipe, instruments, clip.variant));
      } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("the sound {}: {}", clip.name, error.what()));
      }
    };
    // The instruments are part of the key as a whole, so a change to one of them remakes every
    // sound. The clip's name is not, so equal recipes share an entry.
    const json inputs{SynthVersion, clip.recipe, instruments, clip.variant};
    job.Out.AddFile("default_sound", "sounds", clip.name + ".wav", job.Store.Remember(inputs.dump(), synthesise));
  });
}

}  // namespace bw::bake
