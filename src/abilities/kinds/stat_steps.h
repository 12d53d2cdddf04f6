// The steps that change a combatant: its stats, its statuses and the way it attacks. Most come in pairs, one for the
// start of a buff and one that undoes it at the end.
#pragma once

#include "abilities/kinds/ability_pipeline.h"

namespace bw::Game {

// Makes a freeze wait for the next round.
IAbilityComponentHandler ActiveBuffHandler;

// On the buff's target. Lasting changes are only undone for a buff that watches a stat.
IAbilityComponentHandler StartChangeStatHandler, RemoveStartStatsHandler;
IAbilityComponentHandler StartAddPermStatHandler, RemovePermStatsHandler;
IAbilityComponentHandler AddStatusHandler, RemoveStatusHandler;

// On the author. A custom attack is cleared by the battle, once it has been struck.
IAbilityComponentHandler ChangeMeleeAttackVfxHandler, ReturnCustomAttackKeyHandler;
IAbilityComponentHandler ChangeCharacterHitVfxHandler, ReturnCharacterHitVfxHandler;
IAbilityComponentHandler CustomAttackHandler, StatChanceHandler;

}  // namespace bw::Game
