// Premultiplied ARGB pixels, top row first, as cairo draws them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bw::bake {

struct PixelRect {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

struct Bitmap {
  int Width = 0, Height = 0;
  std::vector<uint32_t> Pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}

  uint32_t& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
  const uint32_t& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

  // The smallest rectangle around all that is not transparent; of no size when there is nothing.
  PixelRect Ink() const;
  // True when no pixel lets anything through.
  bool IsOpaque() const;
  Bitmap Cropped(PixelRect area) const;

  // Copies `source` to (x, y) and repeats its edge pixels `bleed` times outwards, so that filtering at a sprite's
  // edge never picks up its neighbour.
  void Paste(const Bitmap& source, int x, int y, int bleed);

  // The colours stay premultiplied in the file: that is how the game draws them.
  std::string ToPng() const;
  static Bitmap FromPng(std::string_view png);
};

}  // namespace bw::bake
