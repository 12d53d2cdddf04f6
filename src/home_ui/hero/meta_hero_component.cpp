/*
 * Puts the hero's rig and the component that drives it on one node, and plays clips on that rig,
 * with the idle clip queued behind on request.
 */
#include "home_ui/hero/meta_hero_component.h"

namespace bw::UI {

void MetaHeroComponent::SetAnimation(const std::string& animationName, bool idleAfter) {
  Hero->Play(animationName);
  if (idleAfter) Hero->Queue(Rig::IdleClip, true);
}

ui::Builder HeroFigure(ui::Builder parent, float scale) {
  const ui::Builder figure = parent.Box("Hero").Size(0).Around(ui::Center);
  Rig& rig = figure.Add<Rig>("hero");
  rig.Scale = {scale, scale};
  figure.Add<MetaHeroComponent>(rig);
  return figure;
}

}  // namespace bw::UI
