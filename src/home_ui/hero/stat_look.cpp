/*
 * Free functions without state that map a stat to its icon, swell a number and build the hero's
 * stand.
 */
#include "home_ui/hero/stat_look.h"

#include "home_ui/hero/meta_hero_component.h"
#include "shell/tweens/ready_to_use_animations.h"
#include "ui/kit/kit.h"

namespace bw::UI {

std::string_view StatIconOf(Game::StatName stat) {
  switch (stat) {
    case Game::StatName::Damage: return "icon_sword";
    case Game::StatName::MaxHealth: return "icon_heart";
    case Game::StatName::Protection: return "icon_shield";
    default: return "icon_power";
  }
}

// With the defaults a number swells to 1.2 in 0.16 s and settles at 1 by 0.26 s.
Sequence Pop(tween::Target target, float peak, float rest) {
  constexpr float SwellSeconds = 0.16f, SettleSeconds = 0.1f;
  return Core::ReadyToUseAnimations::DoBounceInSequence(target, {peak, peak}, {rest, rest}, SwellSeconds,
                                                        SettleSeconds);
}

ui::Builder HeroOnPedestal(ui::Builder parent, float scale) {
  // The scale is set on the whole stand, so the offsets below hold at any scale.
  const auto stand = parent.Box("Stand").Size(460, 460).Around(ui::Center).Scale(scale);
  kit::Rays(stand, 620, theme::Gold.WithAlpha(0.3f));
  stand.Image("result_pedestal").Size(380, 160).Around(ui::Bottom, {0, 40});
  HeroFigure(stand).Around(ui::Bottom, {0, 70});
  return stand;
}

}  // namespace bw::UI
