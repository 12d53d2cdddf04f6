#include "ui/popups/popup.h"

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
  Place(about);
}

}  // namespace bw::UI
