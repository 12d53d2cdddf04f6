/*
 * Turns SVG text into bitmaps, each with its size, pivot and slice. The text is parsed as XML,
 * checked, given a plain viewBox and serialised again for librsvg, which draws the document or one
 * group at a time through cairo. A group with a data-box is drawn to that frame; one without is
 * drawn with a wide margin and cropped to its ink. Frames are kept in canvas units, and ReadScale
 * decides how many pixels they get. Changes to the XML must come before the Drawing is built,
 * because it holds its own parsed copy.
 */
#include "bake/svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace bw::bake {
namespace {

using Box = RsvgRectangle;

// The size of a sheet that states none. Only lengths given in percent depend on it.
constexpr Box DefaultSheet{0, 0, 1080, 2400};
// librsvg measures shapes and strokes but not what filters smear around them, so ink is sought this much farther out.
constexpr double BlurReach = 96;

// Commas count as spaces, and reading stops at the first thing that is not a number. A missing
// attribute gives an empty list, which ReadSlice and ReadPivot take as not set.
std::vector<double> Numbers(pugi::xml_node element, const char* attribute) {
  std::string text = element.attribute(attribute).value();
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::vector<double> numbers;
  for (double number = 0; stream >> number;) numbers.push_back(number);
  return numbers;
}

Box ReadBox(pugi::xml_node element, const char* attribute) {
  const auto n = Numbers(element, attribute);
  if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) throw std::runtime_error(fmt::format("{} is not x y w h", attribute));
  return {n[0], n[1], n[2], n[3]};
}

std::array<double, 4> ReadSlice(pugi::xml_node element) {
  const auto n = Numbers(element, "data-slice");
  if (n.empty()) return {};
  if (4 % n.size() != 0) throw std::runtime_error("data-slice takes one, two or four numbers");
  // The modulo repeats a short list: "8" gives 8 on each side, and "8 4" gives 8 left and right, 4
  // top and bottom.
  return {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

std::array<double, 2> ReadPivot(pugi::xml_node element) {
  const auto n = Numbers(element, "data-pivot");
  if (n.empty()) return {0.5, 0.5};
  if (n.size() != 2) throw std::runtime_error("data-pivot is not x y");
  return {n[0], n[1]};
}

// Pixels a unit: what the element or its document asks for, or as many as fit a page.
double ReadScale(pugi::xml_node element, Box frame) {
  // The parent of a root element is the document node, which has no attributes, so a single sprite
  // that states no scale gets 1.
  const double wanted =
      element.attribute("data-scale").as_double(element.parent().attribute("data-scale").as_double(1));
  if (wanted <= 0) throw std::runtime_error("data-scale is not above 0");
  // Two pixels are held back for the clear rim that DrawToInk adds. A frame 4076 units long gets
  // at most 2038 / 4076 = 0.5 pixels a unit.
  return std::min(wanted, (MaxSpritePixels - 2) / std::max(frame.width, frame.height));
}

Box ReadDocumentBox(pugi::xml_node root, SvgKind kind) {
  if (root.attribute("viewBox")) return ReadBox(root, "viewBox");
  // Reads the leading number alone, so a unit such as px is passed over.
  const Box sized{0, 0, root.attribute("width").as_double(), root.attribute("height").as_double()};
  if (sized.width > 0 && sized.height > 0) return sized;
  if (kind == SvgKind::Single) throw std::runtime_error("the document has neither a viewBox nor a size");
  return DefaultSheet;
}

// A parsed document that draws with one unit of its own to one canvas unit.
class Drawing {
 public:
  Drawing(pugi::xml_node root, Box box) : _box(box) {
    // The viewBox and the viewport become the same box, so librsvg neither scales nor shifts: what
    // lies at 100 50 is drawn at 100 50. This edits the caller's tree, so the document's own box
    // has to be read beforehand.
    for (const char* attribute : {"viewBox", "width", "height"}) root.remove_attribute(attribute);
    root.append_attribute("viewBox") = fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height).c_str();
    std::ostringstream stream;
    root.print(stream, "", pugi::format_raw);
    const std::string text = stream.str();
    g_autoptr(GError) error = nullptr;
    _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    Check(error);
  }

  // `layer` is "#id", or null for the whole document.
  Box Measure(const char* layer) const {
    Box ink{};
    g_autoptr(GError) error = nullptr;
    rsvg_handle_get_geometry_for_layer(_handle.get(), layer, &_box, &ink, nullptr, &error);
    Check(error);
    return ink;
  }

  Bitmap Draw(const char* layer, Box frame, double scale) const {
    // At least one pixel, since a thin frame could round to 0.
    const auto pixels = [scale](double units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
    Bitmap image(pixels(frame.width), pixels(frame.height));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.Pixels.data()), CAIRO_FORMAT_ARGB32, image.Width, image.Height,
        image.Width * static_cast<int>(sizeof(uint32_t)));
    cairo_t* pen = cairo_create(surface);
    // Scales by the rounded size rather than by `scale`, so that the frame fills the bitmap
    // exactly: 10.4 units at scale 1 make 10 pixels, drawn at 10 / 10.4. The shift follows the
    // scaling and is therefore given in units.
    cairo_scale(pen, image.Width / frame.width, image.Height / frame.height);
    cairo_translate(pen, -frame.x, -frame.y);
    g_autoptr(GError) error = nullptr;
    rsvg_handle_render_layer(_handle.get(), pen, layer, &_box, &error);
    // Cairo is released before Check can throw, and before the bitmap it draws into is handed on.
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    Check(error);
    return image;
  }

 private:
  static void Check(const GError* error) {
    if (error) throw std::runtime_error(error->message);
  }

  Box _box;
  std::unique_ptr<RsvgHandle, void (*)(gpointer)> _handle{nullptr, g_object_unref};
};

struct Framed {
  Bitmap Image;
  Box Frame;
};

Framed DrawInBox(const Drawing& drawing, const char* layer, pugi::xml_node element, Box frame) {
  return {drawing.Draw(layer, frame, ReadScale(element, frame)), frame};
}

// Keeps one clear pixel all round, so that the edge stays smooth when the sprite turns.
Framed DrawToInk(const Drawing& drawing, const char* layer, pugi::xml_node element) {
  const Box shapes = drawing.Measure(layer);
  // Shapes that start at x 10.5 and are 50 wide are sought from floor(10.5 - 96) = -86, over 50 +
  // 192 = 242 units.
  const Box search{std::floor(shapes.x - BlurReach), std::floor(shapes.y - BlurReach),
                   std::ceil(shapes.width + 2 * BlurReach), std::ceil(shapes.height + 2 * BlurReach)};
  const Bitmap image = drawing.Draw(layer, search, ReadScale(element, search));
  const PixelRect ink = image.Ink();
  if (ink.Width == 0) throw std::runtime_error("it draws nothing");

  const PixelRect kept{ink.X - 1, ink.Y - 1, ink.Width + 2, ink.Height + 2};
  // Pixels go back to units by the bitmap's real ratio, which rounding may have moved off the
  // scale asked for. With a search from -86 at one pixel a unit, ink from pixel 96 is kept from
  // 95, so the frame starts at -86 + 95 = 9.
  const double unitX = search.width / image.Width, unitY = search.height / image.Height;
  return {image.Cropped(kept),
          {search.x + kept.X * unitX, search.y + kept.Y * unitY, kept.Width * unitX, kept.Height * unitY}};
}

Raster Describe(std::string name, Framed drawn, pugi::xml_node element, SvgKind kind) {
  const Box& frame = drawn.Frame;
  // Where the document's 0 0 falls within the frame. SVG counts y downwards and a pivot upwards: a
  // frame from -20 -30, sized 40 by 120, gives 20 / 40 = 0.5 and 1 - 30 / 120 = 0.75. It may lie
  // outside 0 to 1.
  const std::array origin{-frame.x / frame.width, 1 + frame.y / frame.height};
  return {.Name = std::move(name),
          .Size = {frame.width, frame.height},
          .Pivot = kind == SvgKind::Rig ? origin : ReadPivot(element),
          .Slice = ReadSlice(element),
          .Image = std::move(drawn.Image)};
}

std::vector<Raster> RasteriseSheet(pugi::xml_node root, const std::string& name, SvgKind kind) {
  std::vector<pugi::xml_node> groups;
  for (pugi::xml_node group : root.children("g")) {
    if (!group.attribute("id")) continue;
    // The data-box of a sheet's group is in the group's own coordinates, so moving the group about
    // the sheet must not move it out of its frame. A rig keeps its transforms, because there the
    // place matters.
    if (kind == SvgKind::Sheet && group.attribute("data-box")) group.remove_attribute("transform");
    groups.push_back(group);
  }

  const Drawing drawing(root, ReadDocumentBox(root, kind));
  std::vector<Raster> sprites;
  for (pugi::xml_node group : groups) {
    const std::string id = group.attribute("id").value(), layer = "#" + id;
    try {
      Framed drawn = group.attribute("data-box") ? DrawInBox(drawing, layer.c_str(), group, ReadBox(group, "data-box"))
                                                 : DrawToInk(drawing, layer.c_str(), group);
      sprites.push_back(Describe(kind == SvgKind::Rig ? name + "/" + id : id, std::move(drawn), group, kind));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", id, error.what()));
    }
  }
  return sprites;
}

// Two slips that librsvg punishes by silently drawing the wrong thing, or nothing.
void RejectPitfalls(const pugi::xml_document& document) {
  if (document.select_node("//feDropShadow"))
    throw std::runtime_error("feDropShadow is not drawn; use feGaussianBlur, feOffset and feMerge");
  std::vector<std::string_view> ids;
  // Ids are gathered from the whole document, but just the top-level groups are tested, as those
  // are the layers drawn by "#id". Each finds itself once, so a second hit is a twin.
  for (const auto& id : document.select_nodes("//@id")) ids.emplace_back(id.attribute().value());
  for (const auto& id : document.select_nodes("/svg/g/@id"))
    if (std::ranges::count(ids, id.attribute().value()) > 1)
      throw std::runtime_error(fmt::format("the id {} is used twice", id.attribute().value()));
}

}  // namespace

std::vector<Raster> Rasterise(const std::string& svg, const std::string& name, SvgKind kind) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(svg.data(), svg.size()); !parsed) {
    const auto line = 1 + std::ranges::count(svg.substr(0, parsed.offset), '\n');
    throw std::runtime_error(fmt::format("line {}: {}", line, parsed.description()));
  }
  RejectPitfalls(document);

  const pugi::xml_node root = document.document_element();
  if (kind != SvgKind::Single) return RasteriseSheet(root, name, kind);
  const Box frame = ReadDocumentBox(root, kind);
  return {Describe(name, DrawInBox(Drawing(root, frame), nullptr, root, frame), root, kind)};
}

}  // namespace bw::bake
