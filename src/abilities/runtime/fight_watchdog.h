// Reports a fight that has stood still for a while, with what is needed to find out why. It never changes the fight.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "abilities/runtime/ability_queue.h"

namespace bw::Game {

struct AbilityDebugInfo {
  std::string AbilityId;
  std::string CharacterId;
};

class FightWatchdog {
 public:
  // Seconds of battle time.
  static constexpr float ErrorCheckInterval = 16;

  FightWatchdog(const LevelData& levelData, const AbilityQueue& queue, const Core::ILogger& logger)
      : _levelData(levelData), _queue(queue), _logger(logger) {}

  // In every frame of a fight. The first call arms it.
  void UpdateErrorTimer();
  void ResetErrorTimer();
  void Disarm() { _lastSystemState.reset(); }

  // The report lists the uses that were queued in the round.
  void NoteUse(const std::string& abilityId, const Combatant& character);
  void ForgetRound() { _roundAbilitiesSequence.clear(); }

 private:
  struct SystemState {
    AbilityQueue::Uses NeedUseAbilities, UsedSkills;
    int CurrentRound = 0;
    std::string CurrentTurnCharacter;

    bool operator==(const SystemState&) const = default;
  };

  SystemState CurrentState() const;
  bool AwaitsRevive() const;
  bool IsKnownWait() const;
  void TryLogError() const;
  void LogErrorState() const;

  const LevelData& _levelData;
  const AbilityQueue& _queue;
  const Core::ILogger& _logger;
  std::optional<SystemState> _lastSystemState;
  float _errorCheckTimer = 0;
  std::vector<AbilityDebugInfo> _roundAbilitiesSequence;
};

}  // namespace bw::Game
