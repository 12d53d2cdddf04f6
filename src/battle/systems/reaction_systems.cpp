/*
 * Plays the reactions to evaded and countered hits as they are queued, and takes each entry off
 * its queue at once, even if nothing was shown. One task serves the hops of all enemies, so an
 * evade during a hop adds no second one.
 */
#include "battle/systems/reaction_systems.h"

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_view.h"
#include "battle/systems/battle_time.h"
#include "engine/async/wait.h"
#include "run/level/core_constants.h"
#include "run/level/level_data.h"

namespace bw::Game {

EvadeSystem::EvadeSystem(LevelData& levelData) : _levelData(levelData) {
  levelData.CombatData.EvadeData.Added.Subscribe(*this, &EvadeSystem::Evade);
}

void EvadeSystem::Evade(const Ptr<IBaseCharacterController>& character) {
  if (character->IsHero()) {
    character->AnimationController().DodgeAnimation();
  } else if (_hop.Done()) {
    // A hop that began in mid-air would take that for the place to return to.
    _hop = Hop(character->View()->Transform());
  }
  _levelData.CombatData.EvadeData.Remove(character);
}

Task<> EvadeSystem::Hop(Ref<Node> figure) {
  // Speed is read once per hop. At speed 2 each leg takes half of EvadeDuration, so the way out
  // and back together take one full EvadeDuration.
  const float seconds = CoreConstants::EvadeDuration / co_await RunningSpeed(*this, _levelData);
  const Vec2 home = figure->Position(), away = home + Vec2{CoreConstants::EvadeDistance, 0};
  for (const auto& [from, to] : std::array{std::pair(home, away), std::pair(away, home)}) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
      figure->SetPosition(Lerp(from, to, elapsed / seconds));
      co_await NextFrame();
    }
    // The loop ends before the exact end point; this lands on it, so the figure finishes precisely
    // at home.
    figure->SetPosition(to);
  }
}

CounterAttackSystem::CounterAttackSystem(LevelData& levelData) {
  // The handler keeps a reference to this queue, so the level data must outlive the subscription.
  auto& queue = levelData.CombatData.CounterAttackData;
  queue.Added.Subscribe(*this, [&queue](const Ptr<IBaseCharacterController>& character) {
    if (character->IsHero()) character->AnimationController().BlockAnimation();
    queue.Remove(character);
  });
}

}  // namespace bw::Game
