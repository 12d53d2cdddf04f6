// The process's catalogue, and the short ways to ask it. `group` is needed only for a name that several groups use.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"

namespace bw {

class Catalogue;

// Made on first use, with every group of the built-in folder mounted.
Catalogue& Assets();
// Forgets the catalogue and all its assets. The application does this as it goes.
void ResetAssets();

// The folder `assets` beside the folder that this program is in.
std::filesystem::path BuiltInAssetsFolder();

// Null when there is no such sprite.
const Sprite* FindSprite(std::string_view name, std::string_view group = {});
// The same, for a sprite that ought to exist: its absence is logged as an error.
const Sprite* GetSprite(std::string_view name, std::string_view group = {});

// The contents of a text asset. Throws when there is none.
std::string ReadTextAsset(std::string_view name, std::string_view group = {});

}  // namespace bw
