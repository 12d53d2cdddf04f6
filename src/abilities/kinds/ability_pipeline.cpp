#include "abilities/kinds/ability_pipeline.h"

#include "abilities/model/ability.h"
#include "abilities/model/active_buff.h"
#include "shell/logging/logger.h"

namespace bw::Game {

void AbilityComponentHandler::Handle(AbilityContext context) const {
  try {
    for (IAbilityComponentHandler* step : _componentHandlers) {
      // A step can kill and so end the buff. What a later step put on for it would never come off again.
      if (context.ActiveBuff && context.ActiveBuff->Phase == BuffPhase::Ended) return;
      step(context, _services);
    }
  } catch (const std::exception& error) {
    _services.Logger.LogError("Ability {0} failed: {1}", context.Ability->Id, error.what());
  }
}

}  // namespace bw::Game
