#include "ui/popups/popup.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "ui/kit/floating.h"
#include "ui/kit/narrowing.h"
#include "ui/kit/room.h"
#include "ui/kit/theme.h"

namespace bw::UI {
namespace {

constexpr float StaySeconds = 2;
// A notice about nothing in particular that finds no clear place at its width is tried narrower, its words on more
// lines, down to this share of its width.
constexpr float NarrowestShare = 0.3f;
// Nor do its words come nearer its frame than this.
constexpr float NarrowestMargin = theme::Gap;

bool HidesAny(const Node& node, std::span<const Rect> keep) {
  const std::optional<Rect> drawn = kit::DrawnArea(node);
  return drawn && std::ranges::any_of(keep, [&](const Rect& kept) { return !drawn->Intersection(kept).Empty(); });
}

// What a thing draws, in the world, as it stands at rest: the tap that asks for a notice about it has it shrunk for a
// moment, and it springs back while the notice grows in.
Rect AtRest(const Node& thing) {
  const std::optional<Rect> drawn = kit::DrawnArea(thing);
  const auto& rect = thing.Get<ui::RectTransform>();
  Rect area = drawn ? *drawn : rect.WorldBounds();
  // A control takes taps on all of its rectangle, where it draws less than that, as the lock over an island: a notice
  // over any of it would take them.
  if (const auto* button = thing.TryGet<ui::Button>(); button && button->IsInteractable())
    area = area.Union(ui::Insets(-rect.TouchMargin).Inside(rect.WorldBounds()));
  const Vec2 scale = thing.LocalScale(), pivot = thing.Position();
  if (scale.x <= 0 || scale.y <= 0) return area;
  const Vec2 from = pivot + Vec2{(area.x - pivot.x) / scale.x, (area.y - pivot.y) / scale.y};
  return {from.x, from.y, area.width / scale.x, area.height / scale.y};
}

}  // namespace

void Popup::Init(std::string title, std::string description) {
  _parts.title->SetText(std::move(title));
  _parts.desc->SetText(std::move(description));
  Place();
}

// It grows in where it hides nothing that the screen shows.
void Popup::Place(std::optional<Rect> about) {
  if (about) {
    kit::FloatBeside(GetNode(), *about, {.GoesByItself = GoesByItself});
  } else if (const std::vector<Rect> cells = kit::WorldTouchAreas(); !FloatOver({.Keep = cells})) {
    FloatNarrower(cells);
  }
  _startScale = GetNode().LocalScale();
  GetNode().SetLocalScale(0);
}

// Where the screen has no clear band as wide as the plate, as on the board, whose cells run from side to side, a
// narrower plate with its words on more lines may find room beside them, over the scenery. Where none does, the widest
// that keeps clear of the cells stands where it hides the least; where none keeps clear of them, it stands at its own
// width where it hides the least.
void Popup::FloatNarrower(std::span<const Rect> keep) {
  auto& plate = GetNode().Get<ui::RectTransform>();
  auto* column = GetNode().TryGet<ui::StackLayout>();
  const float width = plate.Size().x;
  const Vec2 from = plate.AnchoredPosition();
  const std::optional<ui::StackOptions> options = column ? std::optional(column->Options()) : std::nullopt;
  const auto narrowTo = [&](float narrower) {
    plate.SetAnchoredPosition(from);
    plate.SetLength(ui::Axis::X, narrower);
    // Its margins narrow with it, so that its words keep their room.
    if (options) {
      ui::StackOptions narrowed = *options;
      const float share = narrower / width;
      narrowed.padding.Left = std::max(NarrowestMargin, options->padding.Left * share);
      narrowed.padding.Right = std::max(NarrowestMargin, options->padding.Right * share);
      column->SetOptions(narrowed);
    }
    ui::RectTransform::RebuildLayouts();
  };
  // Its own width has been tried; a narrower one is only taken while its words keep their size. Each is floated once,
  // and the widest that keeps clear of the cells noted, its own the first.
  const std::vector<float> widths = kit::NarrowerWidths(width, width * NarrowestShare);
  std::optional<float> clearOfCells;
  if (!HidesAny(GetNode(), keep)) clearOfCells = width;
  for (auto narrower = widths.begin() + 1; narrower != widths.end(); ++narrower) {
    narrowTo(*narrower);
    if (!KeepsItsLetters()) break;
    if (FloatOver({.Keep = keep})) return;
    if (!clearOfCells && !HidesAny(GetNode(), keep)) clearOfCells = *narrower;
  }
  // At its own width it stands where it was floated already.
  narrowTo(clearOfCells.value_or(width));
  if (clearOfCells && *clearOfCells != width) FloatOver({.Keep = keep});
}

bool Popup::FloatOver(kit::FloatRule rule) {
  rule.GoesByItself = GoesByItself;
  return kit::Float(GetNode(), rule);
}

// Whether its words are laid out at their own size, no word of them too wide for its lines.
bool Popup::KeepsItsLetters() {
  ui::RectTransform::RebuildLayouts();
  for (const Ref<ui::Label>& words : {_parts.title, _parts.desc}) {
    if (!words) continue;
    const float size = words->Format().Size;
    if (std::ranges::any_of(words->Quads(), [&](const GlyphQuad& quad) { return quad.IsVisible && quad.Size < size; }))
      return false;
  }
  return true;
}

// Over the middle of what it speaks of, as far as the screen lets it, at the foot of the room made for it.
void Popup::PlaceIn(Rect room, Rect about) {
  ui::RectTransform::RebuildLayouts();
  Node& node = GetNode();
  const Camera* camera = Camera::Main();
  const std::optional<Rect> drawn = kit::DrawnArea(node);
  if (!camera || !drawn || !node.Parent()) return Place(about);
  const float unit = node.Parent()->WorldTransform().yAxis.Length();
  const Rect screen = ui::Insets(theme::Margin * unit).Inside(camera->VisibleWorld());
  const float x = std::max(screen.x, std::min(about.Center().x - drawn->width / 2, screen.Max().x - drawn->width));
  const Vec2 by = Vec2{x, room.y + theme::SmallGap * unit} - drawn->Min();
  auto& rect = node.Get<ui::RectTransform>();
  rect.SetAnchoredPosition(rect.AnchoredPosition() + node.Parent()->ToLocal(by) - node.Parent()->ToLocal({0, 0}));
  // Lifted over the rest, and taking its taps, where it stands.
  FloatOver({.Anywhere = false, .Target = about});
  _startScale = node.LocalScale();
  node.SetLocalScale(0);
}

Sequence Popup::Show() {
  return Sequence(GetNode())
      .Append(tween::Scale(*this, _startScale, PopupGrowSeconds).SetEase(Ease::OutBack))
      .AppendInterval(StaySeconds)
      .Append(tween::Scale(*this, 0, PopupGrowSeconds).SetEase(Ease::InBack));
}

void TextPopup::Init(std::string text, std::optional<Rect> about) {
  _parts.desc->SetText(std::move(text));
  if (about) FitToWords();
  Place(about);
}

void TextPopup::Init(std::string text, const Node& about) {
  _parts.desc->SetText(std::move(text));
  FitToWords();
  // Held off the thing as a notice beside it stands.
  if (const auto room = kit::MakeRoomAbove(GetNode(), about, theme::SmallGap)) return PlaceIn(*room, AtRest(about));
  Place(AtRest(about));
}

// A notice about a thing is no wider than its words need, so that it finds room beside what it speaks of.
void TextPopup::FitToWords() {
  ui::RectTransform::RebuildLayouts();
  auto& plate = GetNode().Get<ui::RectTransform>();
  const float padding = plate.Size().x - _parts.desc->GetRect().Size().x;
  const float needed = std::ceil(_parts.desc->GetRect().PreferredLength(ui::Axis::X)) + padding;
  if (needed < plate.Size().x) plate.SetLength(ui::Axis::X, needed);
}

}  // namespace bw::UI
