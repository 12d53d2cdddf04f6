#include "ui/popups/popup.h"

#include <cmath>

#include "engine/ui/label.h"
#include "ui/kit/floating.h"

namespace bw::UI {
namespace {

constexpr float StaySeconds = 2;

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
  } else {
    kit::Float(GetNode());
  }
  _startScale = GetNode().LocalScale();
  GetNode().SetLocalScale(0);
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
