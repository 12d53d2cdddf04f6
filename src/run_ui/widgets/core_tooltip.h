// The bubble that explains a cell of the board. The next touch, wherever it falls, takes it away.
#pragma once

#include <span>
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
    // Shown where the card stands beside what it explains.
    Ref<Node> tail;
  };

  explicit CoreTooltip(Parts parts) : _parts(std::move(parts)) {}

  // Points at what it explains, in the world, and hides none of it nor of what `keep` holds (the board's cells). It
  // keeps its width where that leaves it room beside the target, and narrows, its words on more lines, where only a
  // narrower card has room there. The texts are terms; a colour that cannot be read gives a sandy one.
  void Show(Rect target, std::span<const Rect> keep, const std::string& title, const std::string& description,
            const std::string& colorString);
  void Hide();

 private:
  // Whether it found a place beside the target at its width, with its tail on it.
  bool StandBeside(Rect target, std::span<const Rect> keep);

  Parts _parts;
  Subscription _nextTouch;
};

// On a canvas in the world. It begins hidden.
CoreTooltip& BuildCoreTooltip(ui::Builder canvas);

}  // namespace bw::UI
