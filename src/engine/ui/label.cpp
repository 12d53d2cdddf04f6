/*
 * Text is laid out in two cached steps: shaping, which depends on the text and its format, and
 * placing the glyph quads, which depends on the rectangle as well. Setters drop both results
 * through Invalidate, and Shaped and Quads rebuild them on demand. Draw, Ink and LinkAt share the
 * same quads, so a caller's changes to them show in all three.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/render/draw_list.h"
#include "engine/text/text_engine.h"
#include "engine/text/text_painter.h"

namespace bw::ui {
namespace {

// A finger is wider than a letter.
constexpr float LinkMarginInEms = 0.4f;

}  // namespace

void Label::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Invalidate();
  // Raised after the caches are dropped, so a listener that measures the label gets the new text.
  TextChanged();
}

void Label::SetFormat(TextFormat format) {
  _format = std::move(format);
  Invalidate();
}

void Label::SetFontSize(float size) {
  _format.Size = size;
  Invalidate();
}

void Label::SetAlign(Vec2 align) {
  _format.Align = align;
  Invalidate();
}

void Label::SetMargins(Insets margins) {
  _margins = margins;
  Invalidate();
}

void Label::SetRichText(bool rich) {
  _isRich = rich;
  Invalidate();
}

void Label::Invalidate() {
  _shaped.reset();
  // The box may well be the same as before, so the placement has to be dropped explicitly.
  _placedIn.reset();
  RectTransform& rect = GetRect();
  if (rect.SizingAlong(Axis::X) != Sizing::Fixed || rect.SizingAlong(Axis::Y) != Sizing::Fixed) rect.InvalidateLayout();
}

const ShapedText& Label::Shaped() {
  if (!_shaped) {
    RichText text = _isRich ? ParseMarkup(_text) : PlainText(_text);
    _shaped.emplace(text, _format);
    // Glyph quads refer to these links by index, so both must come from the same parse.
    _links = std::move(text.Links);
  }
  return *_shaped;
}

float Label::PreferredLength(Axis axis) {
  // The width is measured without a limit, hence without wrapping. The height depends on the
  // current width, which must be settled first.
  const float width = axis == Axis::X ? std::numeric_limits<float>::max() : _margins.Inside(GetRect().Bounds()).width;
  return Along(Shaped().Measure(width) + _margins.Total(), axis);
}

std::vector<GlyphQuad>& Label::Quads() {
  if (const Rect box = _margins.Inside(GetRect().Bounds()); box != _placedIn) {
    _quads = Shaped().Place(box);
    _placedIn = box;
  }
  return _quads;
}

// Asked for every damage number that is shown, so it keeps no list of its own.
std::optional<Rect> Label::Ink() {
  constexpr float Far = std::numeric_limits<float>::infinity();
  Vec2 low{Far, Far}, high{-Far, -Far};
  for (const GlyphQuad& quad : Quads()) {
    if (!quad.IsVisible) continue;
    for (const Vec2 corner : quad.Corners) {
      low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
      high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
  }
  // With no visible quad the bounds are still at their infinite starting values, low above high.
  if (low.x > high.x) return std::nullopt;
  return Rect::FromCorners(low, high);
}

std::optional<Label::Link> Label::LinkAt(Vec2 world) {
  // The rectangle must be up to date before quads are placed in it and compared with the point.
  RectTransform::RebuildLayouts();
  const Vec2 point = GetNode().ToLocal(world);
  const auto& quads = Quads();
  const auto touched = std::ranges::find_if(quads, [&](const GlyphQuad& quad) {
    const Rect cell = Rect::FromCorners(quad.Corners[GlyphQuad::BottomLeft], quad.Corners[GlyphQuad::TopRight]);
    // Negative insets enlarge the cell: at a glyph size of 40 the margin is 16.
    return quad.Link != Symbol::None && Insets(0, -quad.Size * LinkMarginInEms).Inside(cell).Contains(point);
  });
  if (touched == quads.end()) return std::nullopt;

  // Both searches succeed, since the touched quad itself carries the link. For a link broken over
  // two lines the middle is taken between its two ends, and may lie off its letters.
  const auto first = std::ranges::find(quads, touched->Link, &GlyphQuad::Link);
  const auto last = std::ranges::find(quads.rbegin(), quads.rend(), touched->Link, &GlyphQuad::Link);
  const Vec2 middle = (first->Corners[GlyphQuad::BottomLeft] + last->Corners[GlyphQuad::TopRight]) / 2;
  return Link{_links.at(touched->Link), GetNode().ToWorld(middle)};
}

void Label::Draw(DrawList& list) {
  if (_text.empty() || Tint.a <= 0) return;
  // Text may overflow its rectangle, but hardly by more than a few letters.
  const Rect reach = Insets(-4 * _format.Size).Inside(GetRect().Bounds());
  if (list.Current.Transform.Bounds(reach).Intersection(list.Current.Clip).Empty()) return;
  PaintText(list, Quads(), Material.empty() ? FontMaterial{} : Texts().GetMaterial(Material), GetPaint());
}

}  // namespace bw::ui
