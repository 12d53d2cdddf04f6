#include "gallery/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace bw::gallery {
namespace {

constexpr int MaxColumns = 6;
constexpr int PictureWidth = 324, PictureHeight = 720, Caption = 26, Gap = 8;
constexpr int CellWidth = PictureWidth + Gap, CellHeight = Caption + PictureHeight + Gap;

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
  const double scale = double{PictureWidth} / cairo_image_surface_get_width(picture.get());
  cairo_translate(pen, 0, Caption);
  cairo_scale(pen, scale, scale);
  cairo_set_source_surface(pen, picture.get(), 0, 0);
  cairo_paint(pen);
}

}  // namespace

void WriteContactSheet(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& sheet) {
  const int count = static_cast<int>(pictures.size());
  const int columns = std::clamp(count, 1, MaxColumns), rows = (count + columns - 1) / columns;
  const Surface page(cairo_image_surface_create(CAIRO_FORMAT_RGB24, Gap + columns * CellWidth, Gap + rows * CellHeight),
                     cairo_surface_destroy);
  for (int index = 0; index < count; ++index) {
    const Pen pen(cairo_create(page.get()), cairo_destroy);
    const int column = index % columns, row = index / columns;
    cairo_translate(pen.get(), Gap + column * CellWidth, row * CellHeight);
    DrawCell(pen.get(), pictures[index]);
  }
  if (cairo_surface_write_to_png(page.get(), sheet.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("Cannot write " + sheet.string());
}

}  // namespace bw::gallery
