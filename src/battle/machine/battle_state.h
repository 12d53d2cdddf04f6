// The states of the machine that stages fights and board events.
#pragma once

#include "engine/core/enum.h"

namespace bw::Game {

BW_ENUM(BattleState, None = 0, Waiting = 1, PlayerTurn = 3, EnemyTurn = 5, BattleOver = 6, Idle = 7, PlayerRun = 9,
        Delay = 12, SelectCardState = 13, SelectState = 16, SpawnEnemies, Battle, SelectTurnCharacter, CheckSkills,
        EndCheckSkills, Win, StopRun, StartEvent, Event, EndEvent, CheckRage, AllEnemiesDefeated, DeathCheck);

}  // namespace bw::Game
