// An improvement of a skill line: a component whose values are merged into the line's abilities.
#pragma once

#include <string>

#include "engine/core/ptr.h"

namespace bw::Game {

struct BaseAbilityComponent;

struct BaseModifier {
  // Where it came from, such as "card".
  std::string SourceId;
  // The card's own component, not a copy.
  Ptr<BaseAbilityComponent> TargetComponent;
};

using IModifier = BaseModifier;

}  // namespace bw::Game
