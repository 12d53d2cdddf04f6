// The steps that work out an ability's magic damage, its heals and the buffs it asks for.
#pragma once

#include "abilities/kinds/ability_pipeline.h"

namespace bw::Game {

struct AddBuffModel;

// Each of these opens the damage with its component's multiple, or with "no damage".
IAbilityComponentHandler DamagePercentHandler, StartDamageHandler, FinishDamageHandler;
// These change the amount; `CalcDamageHandler` turns the multiple into points of health.
IAbilityComponentHandler DamageChanceHandler, OverlayDamageHandler, CalcDamageHandler, DamageByMaxHpHandler;
// These describe the hit, and the last one deals it.
IAbilityComponentHandler ElementalHandler, HitVfxHandler, DamageDelayHandler, CreateDamageHandler;

// Heals always go to the author.
IAbilityComponentHandler HealHandler, FinishHealHandler;

// The buffs that a use adds, and those that follow a buff's end.
IAbilityComponentHandler AddBuffHandler, DisableAddBuffHandler;

// The requests for the listed buffs. Those for the enemy are left out when there is none.
std::vector<Ptr<ActiveBuff>> MakeBuffRequests(const std::vector<Ptr<AddBuffModel>>& models,
                                              const AbilityContext& context);

}  // namespace bw::Game
