#include "bake/atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace bw::bake {
namespace {

// Pages are laid out in cells of one texel of the smallest mipmap, and every image is ringed by one cell of bleed.
constexpr int Cell = 4;
constexpr int PageCells = 4096 / Cell;

int CellsFor(int pixels) { return (pixels + Cell - 1) / Cell + 2; }

// Wide enough for the widest image, and for all of them to make roughly a square.
int ColumnsFor(const std::vector<Bitmap>& images) {
  constexpr double PackingLoss = 1.2;
  double area = 0;
  int widest = 0;
  for (const Bitmap& image : images) {
    area += CellsFor(image.Width) * CellsFor(image.Height);
    widest = std::max(widest, CellsFor(image.Width));
  }
  return std::clamp(static_cast<int>(std::sqrt(area * PackingLoss)), widest, PageCells);
}

// How far down each column of a page is filled. An image goes wherever it comes to lie highest.
class Skyline {
 public:
  explicit Skyline(int columns) : _filled(columns) {}

  std::optional<PixelRect> Place(int width, int height) {
    const int columns = CellsFor(width), rows = CellsFor(height);
    int bestColumn = 0, bestRow = PageCells;
    for (int column = 0; column + columns <= std::ssize(_filled); ++column) {
      if (column > 0 && _filled[column] == _filled[column - 1]) continue;
      const int row = *std::max_element(_filled.begin() + column, _filled.begin() + column + columns);
      if (row < bestRow) bestColumn = column, bestRow = row;
    }
    if (bestRow + rows > PageCells) return std::nullopt;
    std::fill_n(_filled.begin() + bestColumn, columns, bestRow + rows);
    return PixelRect{(bestColumn + 1) * Cell, (bestRow + 1) * Cell, width, height};
  }

  Bitmap BlankPage() const {
    const auto columns = std::ranges::find(_filled, 0) - _filled.begin();
    return {static_cast<int>(columns) * Cell, std::ranges::max(_filled) * Cell};
  }

 private:
  std::vector<int> _filled;
};

Placement PlaceOnFirstFit(std::vector<Skyline>& pages, int columns, const Bitmap& image) {
  for (int page = 0;; ++page) {
    if (page == std::ssize(pages)) pages.emplace_back(columns);
    if (const auto area = pages[page].Place(image.Width, image.Height)) return {page, *area};
  }
}

}  // namespace

Atlas PackAtlas(const std::vector<Bitmap>& images) {
  std::vector<size_t> tallestFirst(images.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  std::ranges::stable_sort(tallestFirst, std::greater{}, [&](size_t index) { return images[index].Height; });

  Atlas atlas;
  atlas.Placements.resize(images.size());
  const int columns = ColumnsFor(images);
  std::vector<Skyline> skylines;
  for (const size_t index : tallestFirst) atlas.Placements[index] = PlaceOnFirstFit(skylines, columns, images[index]);

  for (const Skyline& skyline : skylines) atlas.Pages.push_back(skyline.BlankPage());
  for (size_t index = 0; index < images.size(); ++index) {
    const auto& [page, area] = atlas.Placements[index];
    atlas.Pages[page].Paste(images[index], area.X, area.Y, Cell);
  }
  return atlas;
}

}  // namespace bw::bake
