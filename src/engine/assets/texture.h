// An image to draw from: a baked atlas page, which stays on disk until the platform needs it, or a dynamic one that the
// program fills, as the glyph cache does. Texture coordinates run from the top left.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace bw {

// A colour already multiplied by its alpha. One with alpha 0 therefore adds light.
struct Pixel {
  uint8_t R = 0, G = 0, B = 0, A = 0;
};

class Texture {
 public:
  Texture(int width, int height, std::filesystem::path file = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }

  // Dynamic textures only. Both take whole rows, the top one first; what does not fit throws.
  void Write(int x, int y, int width, std::span<const Pixel> pixels);
  // White ink, one byte of opacity a pixel.
  void WriteCoverage(int x, int y, int width, std::span<const uint8_t> coverage);
  void Clear();

  // For the platform, which keeps its own copy.
  struct Rows {
    int First = 0, Count = 0;
  };
  uint64_t Id() const { return _id; }  // Never used twice in a process.
  const std::filesystem::path& File() const { return _file; }
  std::span<const Pixel> Pixels() const { return _pixels; }  // Empty until something is written.
  Rows TakeChangedRows() const;

 private:
  uint64_t _id;
  int _width, _height;
  std::filesystem::path _file;
  std::vector<Pixel> _pixels;
  mutable Rows _changed;
};

}  // namespace bw
