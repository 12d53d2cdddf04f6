// Anything that the catalogue files. An asset's record is small and lives as long as the catalogue, so a plain pointer
// to it never dangles; only its pixels or bytes come and go.
#pragma once

#include <filesystem>
#include <string>

namespace bw {

struct Asset {
  virtual ~Asset() = default;

  std::string Name;
  std::string Group;
};

// An asset that is one whole file.
struct FileAsset : Asset {
  // Throws when the file cannot be read.
  std::string Read() const;

  std::filesystem::path File;
};

// JSON, or the bytes of a language file.
struct TextAsset final : FileAsset {};
struct FontAsset final : FileAsset {};
struct SoundAsset final : FileAsset {};

}  // namespace bw
