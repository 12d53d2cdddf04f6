// Gives one of its images one of its colours.
#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace bw::UI {

class SpriteColorPalette final : public Component {
 public:
  // Does nothing when either index is out of range.
  void ApplyColorToImage(int colorIndex, int imageIndex) const {
    if (colorIndex < 0 || colorIndex >= std::ssize(SpriteColors)) return;
    if (imageIndex < 0 || imageIndex >= std::ssize(TargetImages)) return;
    TargetImages[imageIndex]->Tint = SpriteColors[colorIndex];
  }

  std::vector<Color> SpriteColors;
  std::vector<Ref<ui::Image>> TargetImages;
};

}  // namespace bw::UI
