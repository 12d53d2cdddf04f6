// The hero's figure wherever a screen shows him outside a fight.
#pragma once

#include "engine/rig/rig.h"
#include "engine/ui/builder.h"

namespace bw::UI {

class MetaHeroComponent final : public Component {
 public:
  explicit MetaHeroComponent(Rig& hero) : Hero(hero) {}

  void SetSkin(const std::string& skin) { Hero->SetSkin(skin); }
  // Plays the clip once, and without `idleAfter` holds its last pose.
  void SetAnimation(const std::string& animationName, bool idleAfter);

  const Ref<Rig> Hero;
};

// A point named "Hero" on which he stands. Converts to a `MetaHeroComponent` and to a `Rig`.
ui::Builder HeroFigure(ui::Builder parent, float scale = 1);

}  // namespace bw::UI
