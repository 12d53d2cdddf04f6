/*
 * Plays queued uses over several frames. A use goes from `Queued` to `TimerInProcess` or straight
 * to `NeedDeactivate`, and is erased at the start of a later Play.
 */
#include "abilities/runtime/ability_queue.h"

#include "abilities/model/ability.h"
#include "abilities/model/condition_components.h"

namespace bw::Game {
namespace {

using enum UseAbility::Phase;

bool Holds(const AbilityQueue::Uses& uses, const std::string& id, const Combatant& character) {
  return std::ranges::any_of(uses,
                             [&](const auto& use) { return use->Character == character && use->Ability->Id == id; });
}

}  // namespace

bool AbilityQueue::IsQueued(const std::string& id, const Combatant& character) const {
  return Holds(_needUseAbilities, id, character);
}

bool AbilityQueue::WasUsed(const std::string& id, const Combatant& character) const {
  return Holds(_usedSkills, id, character);
}

// With a limit of 2, a count of 1 still allows a use and a count of 2 does not. Without the
// component there is no limit.
bool AbilityQueue::UseLimit(const BaseAbility& ability) const {
  const auto limit = ability.GetComponent<UseCountComponent>();
  const auto count = _usedAbilitiesCount.find(ability.Id);
  return limit && count != _usedAbilitiesCount.end() && count->second >= limit->Count;
}

bool AbilityQueue::Play(const Combatant& character, float deltaTime) {
  std::erase_if(_needUseAbilities, [](const auto& use) { return use->State == NeedDeactivate; });

  // A running timer holds back everyone's uses. With 0.5 seconds left and frames of 0.25, two
  // frames bring it to 0, the third marks it and the fourth erases it and may start the next.
  if (const auto timed = TimedUse()) {
    if (timed->Duration <= 0) timed->State = NeedDeactivate;
    timed->Duration -= deltaTime;
    return false;
  }

  // A use may queue further ones, which wait for the next frame.
  for (const auto& use : Uses(_needUseAbilities)) {
    if (use->Character != character) continue;
    ActivateAbility(use);
    use->System->Use(use->Character, use->Used(), use->Trigger);
    // Uses without a duration start together in one frame, up to and including the first timed
    // one.
    if (use->State == TimerInProcess) break;
  }
  return std::ranges::none_of(_needUseAbilities, [&](const auto& use) { return use->Character == character; });
}

Ptr<UseAbility> AbilityQueue::TimedUse() const {
  const auto found = std::ranges::find(_needUseAbilities, TimerInProcess, &UseAbility::State);
  return found == _needUseAbilities.end() ? nullptr : *found;
}

void AbilityQueue::ActivateAbility(const Ptr<UseAbility>& use) {
  const BaseAbility& ability = *use->Used();
  // Three shots of 0.5 seconds hold the queue for 1.5. The count below goes to the ability really
  // used, so a sub-ability counts under its own id.
  use->Duration = ability.ShotDuration() * static_cast<float>(ability.ShotCount());
  use->State = use->Duration > 0 ? TimerInProcess : NeedDeactivate;
  _usedSkills.push_back(use);
  ++_usedAbilitiesCount[ability.Id];
  _logger.Log("Ability {0} activated", ability.Id);
}

}  // namespace bw::Game
