// How the home screen's windows show a stat and a change of it.
#pragma once

#include <string_view>

#include "abilities/characters/stat_name.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"

namespace bw::UI {

// Attack, health and defence have icons of their own; the rest share that of power.
std::string_view StatIconOf(Game::StatName stat);

// The quick swell with which a number announces that it has changed.
Sequence Pop(tween::Target target, float peak = 1.2f, float rest = 1);

// The hero on a lit pedestal, in a box that fills `parent`. Converts to a `MetaHeroComponent`.
ui::Builder HeroOnPedestal(ui::Builder parent, float scale);

}  // namespace bw::UI
