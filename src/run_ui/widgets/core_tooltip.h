// The bubble that explains a cell of the board. The next touch, wherever it falls, takes it away.
#pragma once

#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/ui/builder.h"
#include "ui/kit/narrowing.h"

namespace bw::UI {

class CoreTooltip final : public Component {
 public:
  struct Parts {
    Ref<ui::Label> title, description;
    // All that takes the cell's colour.
    std::vector<ui::Image*> bubble;
  };

  // The widths that it may take, in the units of its canvas, widest first: the first is the card as a player knows it.
  // A board's cells stand close, and beside many of them only a narrower card, its words on more lines, finds a place.
  inline static const std::vector<float> Widths = kit::NarrowerWidths(600, 240);

  explicit CoreTooltip(Parts parts) : _parts(std::move(parts)) {}

  // Points at what it explains, in the world, and hides none of it nor any cell of the board, and stays near `middle`,
  // the point of it that a tap finds. It keeps its width where that leaves it room beside the target, and narrows, its
  // words on more lines, where only a narrower card has room there. The texts are terms; a colour that cannot be read
  // gives a sandy one.
  void Show(Rect target, Vec2 middle, const std::string& title, const std::string& description,
            const std::string& colorString);
  void Hide();
  // Whether it found a place beside its target that hides nothing; else it stands where the tooltip put it.
  bool StandsBeside() const { return _beside; }

 private:
  Parts _parts;
  Subscription _nextTouch;
  bool _beside = false;
};

// On a canvas in the world. It begins hidden.
CoreTooltip& BuildCoreTooltip(ui::Builder canvas);

}  // namespace bw::UI
