// An ability has no code of its own: its components are run through a fixed list of steps. Each step looks for the
// component it cares about, and does nothing or writes a neutral value when the ability lacks it.
#pragma once

#include <initializer_list>
#include <vector>

#include "abilities/model/ability_context.h"

namespace bw {
class Scope;
}

namespace bw::Core {
class ILogger;
}

namespace bw::UI {
class ISoundManager;
}

namespace bw::Game {

class AbilitiesSystem;
class PoolManager;
struct LevelData;

// What kinds and steps work with. All of it lasts as long as the run.
struct AbilityServices {
  LevelData& Level;
  AbilitiesSystem& Runtime;
  PoolManager& Pools;
  UI::ISoundManager& Sounds;
  const Core::ILogger& Logger;
};

// One step. It is done when it returns; only the two shooters, each the last of its pipeline, go on by themselves.
using IAbilityComponentHandler = void(AbilityContext& context, const AbilityServices& services);

class AbilityComponentHandler {
 public:
  AbilityComponentHandler(const AbilityServices& services, std::initializer_list<IAbilityComponentHandler*> steps)
      : _services(services), _componentHandlers(steps) {}

  void AddHandler(IAbilityComponentHandler& step) { _componentHandlers.push_back(&step); }
  // A step that fails is logged and ends the run; the caller never hears of it.
  void Handle(AbilityContext context) const;

 private:
  const AbilityServices& _services;
  std::vector<IAbilityComponentHandler*> _componentHandlers;
};

}  // namespace bw::Game
