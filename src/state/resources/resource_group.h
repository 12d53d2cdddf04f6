// The groups that assets are loaded and freed in, and who can hold one. A group's name is its key in the catalogue.
#pragma once

#include <string>

#include "engine/core/enum.h"

namespace bw::Core {

BW_ENUM(ResourceGroup, none, core, gui, configs, core_icons, cheat, vfx, gui_loader, fonts, levels, locations_images,
        locations_backgrounds, default_sound, heroes_icons, fields, core_entities, skills_icons, meta_islands,
        location1 = 1001, location2, location3, location4, location5, location6, location7, location8);

// `Constant` never lets go; `TDScene` is the run.
BW_ENUM(ResourceSource, Constant, MetaScene, TDScene, Levels, Location);

}  // namespace bw::Core
