#include "ui/popups/popup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "ui/kit/floating.h"
#include "ui/kit/theme.h"

namespace bw::UI {
namespace {

constexpr float StaySeconds = 2;
// A notice about nothing in particular that finds no clear place at its width is tried this much narrower each time,
// its words on more lines, down to this share of its width.
constexpr float NarrowingStep = 40, NarrowestShare = 0.3f;
// Nor do its words come nearer its frame than this.
constexpr float NarrowestMargin = theme::Gap;

}  // namespace

void Popup::Init(std::string title, std::string description) {
  _parts.title->SetText(std::move(title));
  _parts.desc->SetText(std::move(description));
  Place();
}

// It grows in where it hides nothing that the screen shows.
void Popup::Place(std::optional<Rect> about) {
  if (about) {
    kit::FloatBeside(GetNode(), *about);
  } else if (!kit::Float(GetNode())) {
    FloatNarrower();
  }
  _startScale = GetNode().LocalScale();
  GetNode().SetLocalScale(0);
}

// Where the screen has no clear band as wide as the plate, as on the board, whose cells run from side to side, a
// narrower plate with its words on more lines may find room beside them, over the scenery. Where none does, it stands
// at its own width where it was put, hiding the least.
void Popup::FloatNarrower() {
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
  };
  for (float narrower = width - NarrowingStep; narrower >= width * NarrowestShare; narrower -= NarrowingStep) {
    narrowTo(narrower);
    if (!KeepsItsLetters()) break;
    if (kit::Float(GetNode())) return;
  }
  narrowTo(width);
  kit::Float(GetNode());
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

// A notice about a thing is no wider than its words need, so that it finds room beside what it speaks of.
void TextPopup::FitToWords() {
  ui::RectTransform::RebuildLayouts();
  auto& plate = GetNode().Get<ui::RectTransform>();
  const float padding = plate.Size().x - _parts.desc->GetRect().Size().x;
  const float needed = std::ceil(_parts.desc->GetRect().PreferredLength(ui::Axis::X)) + padding;
  if (needed < plate.Size().x) plate.SetLength(ui::Axis::X, needed);
}

}  // namespace bw::UI
