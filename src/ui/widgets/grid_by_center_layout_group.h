// A grid whose last row, when it is not full, is centred under the others.
#pragma once

#include "engine/ui/layout_group.h"

namespace bw::UI {

class GridByCenterLayoutGroup final : public ui::GridLayout {
 public:
  using GridLayout::GridLayout;

 private:
  float IndentOfShortRow(int missing) const override { return static_cast<float>(missing) / 2; }
};

}  // namespace bw::UI
