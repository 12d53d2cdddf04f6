/*
 * Draws pictures into one PNG as a grid of equal cells, each with its file's name above it, filled
 * row by row from the left. `LayOutSheet` settles the grid and the size in pixels, and
 * `WriteContactSheet` makes the page from them. A picture that cannot be read, or too many of
 * them, ends the work with an exception before the sheet is written.
 */
#include "gallery/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace bw::gallery {
namespace {

// Fewer columns read more easily, but no side of an image may be longer than this.
constexpr int FewestColumns = 6, LongestSide = 32767;
constexpr int PictureWidth = 324, PictureHeight = 720, Caption = 26, Gap = 8;
constexpr int CellWidth = PictureWidth + Gap, CellHeight = Caption + PictureHeight + Gap;
// Cells are 332 by 754, which gives at most 43 rows and 98 columns, or 4214 pictures.
constexpr int MostRows = (LongestSide - Gap) / CellHeight, MostColumns = (LongestSide - Gap) / CellWidth;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void DrawCell(cairo_t* pen, const std::filesystem::path& file) {
  cairo_set_source_rgb(pen, 0.96, 0.91, 0.78);
  cairo_set_font_size(pen, Caption * 0.6);
  cairo_move_to(pen, 0, Caption * 0.75);
  cairo_show_text(pen, file.stem().c_str());

  const Surface picture(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
  if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("Cannot read " + file.string());
  // Fitted by width alone: 1080 by 2400 is scaled by 0.3 to 324 by 720. The caption is drawn
  // before this, so its size stays the same for every picture.
  const double scale = double{PictureWidth} / cairo_image_surface_get_width(picture.get());
  cairo_translate(pen, 0, Caption);
  cairo_scale(pen, scale, scale);
  cairo_set_source_surface(pen, picture.get(), 0, 0);
  cairo_paint(pen);
}

}  // namespace

SheetLayout LayOutSheet(int pictures) {
  if (pictures > MostRows * MostColumns) throw std::runtime_error("Too many pictures for one contact sheet");
  // As many columns as keep the rows within `MostRows`, but no fewer than six unless there are
  // fewer pictures. 4 pictures take 4 columns; 300 take 7, in 43 rows. None still gives one
  // column, with no rows.
  const int columns =
      std::clamp((pictures + MostRows - 1) / MostRows, std::min(std::max(pictures, 1), FewestColumns), MostColumns);
  const int rows = (pictures + columns - 1) / columns;
  return {.Columns = columns, .Rows = rows, .Width = Gap + columns * CellWidth, .Height = Gap + rows * CellHeight};
}

void WriteContactSheet(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& sheet) {
  const int count = static_cast<int>(pictures.size());
  const SheetLayout layout = LayOutSheet(count);
  const Surface page(cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout.Width, layout.Height),
                     cairo_surface_destroy);
  if (cairo_surface_status(page.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("Cannot make a contact sheet of " + std::to_string(count) + " pictures");
  for (int index = 0; index < count; ++index) {
    // A new pen for each cell, because `DrawCell` leaves its shift and scale on the one it is
    // given.
    const Pen pen(cairo_create(page.get()), cairo_destroy);
    const int column = index % layout.Columns, row = index / layout.Columns;
    cairo_translate(pen.get(), Gap + column * CellWidth, row * CellHeight);
    DrawCell(pen.get(), pictures[index]);
  }
  if (cairo_surface_write_to_png(page.get(), sheet.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("Cannot write " + sheet.string());
}

}  // namespace bw::gallery
