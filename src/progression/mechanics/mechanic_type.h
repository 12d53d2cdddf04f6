// The features that open as the player advances, and the saved list of those that have.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/json/record.h"

namespace bw::Game {

BW_ENUM(MechanicType, None, Rage, X2Speed, Elixirs, ChooseWeapon, CurseTree, WarriorTree, Upgrades, Equip, DailyQuest,
        Shop, Home, Map, LevelCap, Offers, Collection, Chests);

struct OpenMechanicsData {
  std::vector<MechanicType> Mechanics;  // in the order of opening; never shrinks

  bool Contains(MechanicType type) const { return std::ranges::find(Mechanics, type) != Mechanics.end(); }

  BW_RECORD(With<KnownMembers>("Mechanics", Mechanics));
};

}  // namespace bw::Game
