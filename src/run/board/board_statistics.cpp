/*
 * Builds analytics events from the state of the run and passes them to the actions controller.
 * Each sender starts from EventOfRun, which fills the names, the run's id and the first three
 * integers, and then writes its own fields on top. The numbered slots therefore have no fixed
 * meaning: what int4 or int6 holds depends on the event that carries it. The player's LevelData
 * must exist before anything is sent, since Run dereferences it unchecked.
 */
#include "run/board/board_statistics.h"

#include "abilities/characters/character_controller.h"
#include "engine/core/strings.h"
#include "progression/star_quests/quests_controller.h"
#include "progression/upgrades/upgrade_records.h"
#include "run/board/dice_controller.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/level/level_data.h"
#include "run/level/level_models.h"
#include "run/level/saved_records.h"
#include "services/analytics/statistic_actions_controller.h"
#include "state/config/configurator.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"

namespace bw::Game {
namespace {

// The last point is tested first, so a boss is reported as "Boss" whatever its property holds. For
// other cells the property is dereferenced unchecked, so the caller must have ruled out null.
std::string ContentOf(const ICell& cell) {
  if (cell.IsLastPoint()) return "Boss";
  const auto enemy = cell.CellProperty.As<BattleEnemyModel>();
  return enemy ? enemy->ViewType : cell.CellProperty->Id;
}

}  // namespace

// Replaces two values that EventOfRun has just set: int2 becomes the number of locations instead
// of the elapsed seconds, and int3 the seed, or 0 without one, instead of the roll count. int5
// marks a replay: with 3 as the highest completed location, location 2 gives 1 and location 4
// gives 0.
void BoardStatistics::SendRunStart() const {
  const Core::UserData& user = _userController->User();
  const int location = user.GameData->CurrentLocationIndex;
  const auto& upgrades = *user.UpgradesData;

  Core::ActionEvent event = EventOfRun("board", "start");
  event.int2 = _configurator->Content().Locations.size();
  event.int3 = user.SeedData ? user.SeedData->LastSeed : 0;
  event.int5 = location <= user.GameData->MaxCompletedLocationIndex;
  event.int6 = upgrades.AttackLevel;
  event.int7 = upgrades.DefLevel;
  event.int8 = upgrades.HpLevel;
  AddHeroStats(event);
  event.str1 = ToText(upgrades.CurrentLevel);
  event.str5 = _questsController->GetStataString(location);
  _actionsController->SendActionsEvent(event);
}

void BoardStatistics::SendBoardEvent(const std::string& actionName, const ICell& cell, int steps) const {
  // ContentOf below relies on this test.
  if (!cell.CellProperty) return;
  Core::ActionEvent event = EventOfRun("board", actionName);
  event.int4 = _diceController->RollsSumCount();
  event.int6 = cell.Index;
  event.int7 = Run().LevelState.CurrentLevel;
  event.int8 = steps;
  AddHeroStats(event);
  event.str1 = EnumName(cell.EventType);
  event.str2 = ContentOf(cell);
  event.str3 = GetElixirsForStata();
  _actionsController->SendActionsEvent(event);
}

// Here int4 is the number of cards held, not the sum of the rolls as in a board event, and the
// hero's stats are left out.
void BoardStatistics::SendFeatureEvent(const CustomStata& stata, int tileIndex) const {
  Core::ActionEvent event = EventOfRun(stata.eventName, stata.actionName);
  event.int4 = Run().LevelState.Character->Data().HoldCards.size();
  event.int5 = stata.int5;
  event.int6 = tileIndex;
  event.str1 = stata.str1;
  event.str2 = stata.str2;
  event.str3 = stata.str3;
  event.str4 = stata.str4;
  _actionsController->SendActionsEvent(event);
}

LevelData& BoardStatistics::Run() const { return *_userController->User().LevelData; }

Core::ActionEvent BoardStatistics::EventOfRun(const std::string& name, const std::string& action) const {
  Core::ActionEvent event{.name1 = name, .action = action};
  // Without a level id, uuid1 keeps its default.
  if (!Run().LevelConfig.LevelGuid.empty()) event.uuid1 = Run().LevelConfig.LevelGuid;
  event.int1 = _userController->User().GameData->CurrentLocationIndex;
  event.int2 = Run().TimeConfig.Stopwatch.ElapsedSeconds();
  event.int3 = _diceController->RollsCount();
  return event;
}

// Fills int9 to int12 alike for a run's start and for board events, so the two can be compared.
// The character must already be in LevelState.
void BoardStatistics::AddHeroStats(Core::ActionEvent& event) const {
  const ICharacterData& hero = Run().LevelState.Character->Data();
  event.int9 = RoundToInt(hero.Stat(StatName::Damage).Value());
  event.int10 = RoundToInt(hero.Stat(StatName::Protection).Value());
  event.int11 = RoundToInt(hero.Stat(StatName::CurrentHealth).Value());
  event.int12 = RoundToInt(hero.Stat(StatName::MaxHealth).Value());
}

std::string BoardStatistics::GetElixirsForStata() const {
  std::vector<std::string> names;
  for (const auto& [type, elixir] : _elixirsController->ActiveElixirs()) names.push_back(EnumName(type));
  return Join(names, ",");
}

}  // namespace bw::Game
