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
  Collapse();
}

void Popup::Collapse() {
  _startScale = GetNode().LocalScale();
  GetNode().SetLocalScale(0);
}

void Popup::Float() {
  const Vec2 collapsed = GetNode().LocalScale();
  GetNode().SetLocalScale(_startScale);
  kit::Float(GetNode());
  GetNode().SetLocalScale(collapsed);
}

Sequence Popup::Show() {
  return Sequence(GetNode())
      .Append(tween::Scale(*this, _startScale, PopupGrowSeconds).SetEase(Ease::OutBack))
      .AppendInterval(StaySeconds)
      .Append(tween::Scale(*this, 0, PopupGrowSeconds).SetEase(Ease::InBack));
}

void TextPopup::Init(std::string text) {
  _parts.desc->SetText(std::move(text));
  Collapse();
}

}  // namespace bw::UI
