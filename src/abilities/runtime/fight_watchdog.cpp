/*
 * Detects a frozen fight by comparing two snapshots taken 16 seconds of battle time apart. If the
 * queue, the used abilities, the round and the turn character are all the same, and the fight is
 * not in a known wait, the state is logged as an error. A stall that begins between two checks is
 * reported by the second one, so it takes from 16 to about 32 seconds to show.
 */
#include "abilities/runtime/fight_watchdog.h"

#include "abilities/characters/character_controller.h"
#include "engine/core/strings.h"
#include "run/cards/card_model.h"
#include "run/level/level_data.h"

namespace bw::Game {
namespace {

constexpr auto HeroId = "Hero";
constexpr auto NextLine = "\n\t\t";

// Whoever is not an `EnemyCharacterController` goes by the hero's name.
std::string NameOf(const Combatant& character) {
  const auto enemy = character.As<EnemyCharacterController>();
  return enemy ? enemy->GetData()->ModelId : HeroId;
}

template <class Range, class Describe>
std::string Listed(const Range& items, std::string_view separator, std::string_view whenEmpty, Describe describe) {
  std::vector<std::string> texts;
  for (const auto& item : items) texts.push_back(describe(item));
  return texts.empty() ? std::string(whenEmpty) : Join(texts, separator);
}

std::string DescribeEnemy(const Combatant& enemy) {
  return Format("Enemy {0} abilities: {1}", NameOf(enemy),
                Listed(enemy->Data().Abilities, ", ", "no skills", [](const auto& entry) { return entry.first; }));
}

}  // namespace

void FightWatchdog::UpdateErrorTimer() {
  if (!_lastSystemState || AwaitsRevive()) ResetErrorTimer();
  _errorCheckTimer -= _levelData.TimeConfig.GetTimeDelta();
  if (_errorCheckTimer > 0) return;
  TryLogError();
  ResetErrorTimer();
}

void FightWatchdog::ResetErrorTimer() {
  _errorCheckTimer = ErrorCheckInterval;
  _lastSystemState = CurrentState();
}

// `ForceUse` abilities are missing from this list, since they run before a use is noted.
void FightWatchdog::NoteUse(const std::string& abilityId, const Combatant& character) {
  _roundAbilitiesSequence.push_back({abilityId, NameOf(character)});
}

FightWatchdog::SystemState FightWatchdog::CurrentState() const {
  return {_queue.Waiting(), _queue.Used(), _levelData.BattleContext.RoundsComplete.Value(),
          NameOf(_levelData.LevelState.TurnCharacter.Value())};
}

// The player may think about the offer for as long as they like; the countdown starts with the revive.
bool FightWatchdog::AwaitsRevive() const {
  return !_levelData.LevelState.TurnCharacter.Value() && _levelData.LevelState.Character->Data().Died;
}

// A won fight stands still for as long as the player looks at the rewards.
bool FightWatchdog::IsKnownWait() const {
  const Combatant& character = _levelData.LevelState.TurnCharacter.Value();
  // Having no turn character is not a known wait, so a fight stuck between turns is reported.
  if (!character) return false;
  const CharacterState state = character->Data().CurrentState.Value();
  const bool anyActive = std::ranges::any_of(_levelData.EnemiesManager.Enemies,
                                             [](const auto& enemy) { return enemy->Data().IsActive(); });
  // `TurnEnd` alone does not excuse a standstill: while an enemy is still active, the turn should
  // pass on.
  return state == CharacterState::WaitNextWave || (state == CharacterState::TurnEnd && !anyActive);
}

void FightWatchdog::TryLogError() const {
  // Nothing is reported while time runs faster than normal, though the snapshots are still
  // renewed.
  if (_levelData.TimeConfig.TimeMultiplier() <= 1 && CurrentState() == _lastSystemState && !IsKnownWait())
    LogErrorState();
}

void FightWatchdog::LogErrorState() const {
  const LevelState& state = _levelData.LevelState;
  const Combatant& character = state.TurnCharacter.Value();
  _logger.LogError(
      "[Abilities System]: Frozen fight error. State:\n\tHero Skills: {0}\n\tEnemies:\n\t\t{1}"
      "\n\tRound Abilities Sequence:\n\t\t{2}\n\tTurn Character State: {3}",
      Listed(state.Character->Data().HoldCards, ", ", "no skills", [](const auto& card) { return card->Id; }),
      Listed(_levelData.EnemiesManager.Enemies, NextLine, "", DescribeEnemy),
      Listed(_roundAbilitiesSequence, NextLine, "no abilities used",
             [](const AbilityDebugInfo& use) { return use.CharacterId + ": " + use.AbilityId; }),
      character ? EnumName(character->Data().CurrentState.Value()) : "null");
}

}  // namespace bw::Game
