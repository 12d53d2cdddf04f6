/*
 * Keeps the process's one catalogue in a file-local pointer. Lookups go through `Assets`, which
 * makes and fills the catalogue when that pointer is null. After `ResetAssets` the next lookup
 * therefore builds a new one from disk, and asset pointers from the old one are dead.
 */
#include "engine/assets/assets.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

#include "engine/assets/catalogue.h"
#include "engine/core/log.h"

namespace bw {
namespace {

std::unique_ptr<Catalogue> current;

}  // namespace

Catalogue& Assets() {
  if (!current) {
    current = std::make_unique<Catalogue>();
    current->MountAll(BuiltInAssetsFolder());
  }
  return *current;
}

void ResetAssets() { current.reset(); }

std::filesystem::path BuiltInAssetsFolder() {
  // A program at /opt/game/bin/game gets /opt/game/assets, whatever the working directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

const Sprite* FindSprite(std::string_view name, std::string_view group) { return Assets().Find<Sprite>(name, group); }

const Sprite* GetSprite(std::string_view name, std::string_view group) {
  const Sprite* sprite = FindSprite(name, group);
  if (!sprite) Log::Error(fmt::format("No sprite is named {}", name));
  return sprite;
}

std::string ReadTextAsset(std::string_view name, std::string_view group) {
  const auto* text = Assets().Find<TextAsset>(name, group);
  if (!text) throw std::runtime_error(fmt::format("No text asset is named {}", name));
  return text->Read();
}

std::string FileAsset::Read() const {
  std::string bytes(std::filesystem::file_size(File), '\0');
  // A missing file already throws in `file_size`, a short read throws here, and an empty file
  // gives an empty string.
  if (!std::ifstream(File, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
    throw std::runtime_error("Cannot read " + File.string());
  return bytes;
}

}  // namespace bw
