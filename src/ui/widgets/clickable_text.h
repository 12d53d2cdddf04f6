// Makes the blue words of the label on its node tappable.
#pragma once

#include <string>

#include "engine/events/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace bw::ui {
class Label;
}

namespace bw::UI {

class ClickableText final : public ui::WithRect<>, public ui::IPointerClickHandler {
 public:
  ClickableText() { GetRect().Touchable = true; }

  void Init(const std::string& text);
  ui::Label& Text() const;

  // The word, and its middle in the world.
  Event<std::string, Vec2> OnItemClicked;

  // Wraps each blue span in a link named "link_<number>_<word>".
  static std::string MakeBlueTextClickable(const std::string& text);

  void OnPointerClick(const ui::PointerEvent& event) override;
};

}  // namespace bw::UI
