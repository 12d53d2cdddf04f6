/*
 * Holds the pixels of a dynamic texture and the one band of rows that changed since it was last
 * taken. Writes and clears widen the band; `TakeChangedRows` hands it over and empties it.
 */
#include "engine/assets/texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace bw {
namespace {

std::atomic<uint64_t> lastId = 0;

}  // namespace

Texture::Texture(int width, int height, std::filesystem::path file)
    : _id(++lastId), _width(width), _height(height), _file(std::move(file)) {}

void Texture::Write(int x, int y, int width, std::span<const Pixel> pixels) {
  if (pixels.empty()) return;
  const int rows = width > 0 ? static_cast<int>(pixels.size()) / width : 0;
  if (rows == 0 || x < 0 || y < 0 || x + width > _width || y + rows > _height)
    throw std::out_of_range("Pixels written outside their texture");

  // Memory is taken at the first write; later calls leave the size as it is.
  _pixels.resize(static_cast<size_t>(_width) * _height);
  for (int row = 0; row < rows; ++row)
    std::copy_n(pixels.begin() + row * width, width, _pixels.begin() + (y + row) * _width + x);

  if (_changed.Count == 0) _changed.First = y;
  // One band covers old and new: if rows 10 to 13 had changed, a write of 3 rows at 2 gives first
  // 2 and count 12, the untouched rows between included.
  const int first = std::min(_changed.First, y);
  _changed = {first, std::max(_changed.First + _changed.Count, y + rows) - first};
}

void Texture::WriteCoverage(int x, int y, int width, std::span<const uint8_t> coverage) {
  std::vector<Pixel> pixels(coverage.size());
  std::ranges::transform(coverage, pixels.begin(), [](uint8_t ink) { return Pixel{ink, ink, ink, ink}; });
  Write(x, y, width, pixels);
}

void Texture::Clear() {
  std::ranges::fill(_pixels, Pixel{});
  if (!_pixels.empty()) _changed = {0, _height};
}

Texture::Rows Texture::TakeChangedRows() const { return std::exchange(_changed, {}); }

}  // namespace bw
