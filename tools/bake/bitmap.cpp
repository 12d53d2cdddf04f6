/*
 * Finds, cuts out and pastes areas of a pixel buffer, and converts it to and from PNG in memory
 * through libpng's simplified API, whose failures are thrown as exceptions.
 */
#include "bake/bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace bw::bake {

// The right and bottom edges are exclusive: a lone pixel at (3, 5) gives left 3 and right 4, so a
// width of 1. Right stays 0 only if nothing was found.
PixelRect Bitmap::Ink() const {
  int left = Width, top = Height, right = 0, bottom = 0;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      if (At(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

bool Bitmap::IsOpaque() const {
  return !Pixels.empty() && std::ranges::all_of(Pixels, [](uint32_t pixel) { return pixel >> 24 == 0xff; });
}

// The area may reach outside the image; what lies there stays transparent. With X at -2, column 0
// lands in column 2.
Bitmap Bitmap::Cropped(PixelRect area) const {
  Bitmap cropped(area.Width, area.Height);
  for (int y = std::max(area.Y, 0); y < std::min(area.Y + area.Height, Height); ++y)
    for (int x = std::max(area.X, 0); x < std::min(area.X + area.Width, Width); ++x)
      cropped.At(x - area.X, y - area.Y) = At(x, y);
  return cropped;
}

// Nothing is clipped, so the target needs `bleed` free pixels on every side, and the source at
// least one pixel. Clamping the row repeats the top and bottom edges, corners included.
void Bitmap::Paste(const Bitmap& source, int x, int y, int bleed) {
  for (int row = -bleed; row < source.Height + bleed; ++row) {
    const uint32_t* from = &source.At(0, std::clamp(row, 0, source.Height - 1));
    uint32_t* to = std::fill_n(&At(x - bleed, y + row), bleed, from[0]);
    to = std::copy_n(from, source.Width, to);
    std::fill_n(to, bleed, from[source.Width - 1]);
  }
}

std::string Bitmap::ToPng() const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = Width;
  image.height = Height;
  image.format = PNG_FORMAT_BGRA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound at first; the write replaces it with the real length.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, '\0');
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, Pixels.data(), 0, nullptr))
    throw std::runtime_error(image.message);
  png.resize(size);
  png.shrink_to_fit();
  return png;
}

Bitmap Bitmap::FromPng(std::string_view png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) throw std::runtime_error(image.message);
  // Set after the header is read, because that fills in the file's own format.
  image.format = PNG_FORMAT_BGRA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.Pixels.data(), 0, nullptr))
    throw std::runtime_error(image.message);
  return bitmap;
}

}  // namespace bw::bake
