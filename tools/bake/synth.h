// The synthesiser: turns a recipe of assets/sounds/ (docs/sound.md) into samples.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace bw::bake {

// Samples from -1 to 1, at the engine's rate. `instruments` maps names to lists of tones. `variant` changes the noise
// and shifts the pitch a little, so that one recipe gives a family of sounds.
std::vector<float> Synthesise(const nlohmann::json& recipe, const nlohmann::json& instruments, int variant);

}  // namespace bw::bake
