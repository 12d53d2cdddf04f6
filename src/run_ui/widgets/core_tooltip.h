// The bubble that explains a cell of the board. The next touch, wherever it falls, takes it away.
#pragma once

#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/ui/builder.h"

namespace bw::UI {

class CoreTooltip final : public Component {
 public:
  struct Parts {
    Ref<ui::Label> title, description;
    // All that takes the cell's colour.
    std::vector<ui::Image*> bubble;
  };

  explicit CoreTooltip(Parts parts) : _parts(std::move(parts)) {}

  // Points at what it explains, in the world, and hides none of it nor any cell of the board. It keeps its width where
  // that leaves it room beside the target, and narrows, its words on more lines, where only a narrower card has room
  // there. The texts are terms; a colour that cannot be read gives a sandy one.
  void Show(Rect target, const std::string& title, const std::string& description, const std::string& colorString);
  void Hide();

 private:
  Parts _parts;
  Subscription _nextTouch;
};

// On a canvas in the world. It begins hidden.
CoreTooltip& BuildCoreTooltip(ui::Builder canvas);

}  // namespace bw::UI
