// A fixture with the whole game in its first run, ready for staged fights, and a way to script the rules' rolls.
#pragma once

#include <deque>

#include "drive/staged_fight.h"
#include "engine/core/random.h"
#include "support/journey_test.h"

namespace bw {

// While it lives the rules roll these numbers, and must roll exactly that many.
class ScriptedRolls final : private IRandom {
 public:
  explicit ScriptedRolls(std::deque<float> rolls) : _rolls(std::move(rolls)) {}
  ~ScriptedRolls() override { EXPECT_TRUE(_rolls.empty()) << _rolls.size() << " rolls were not made"; }

 private:
  int Int(int min, int max) override { return min + static_cast<int>(Float(0, static_cast<float>(max - min))); }
  float Float(float min, float max) override {
    if (_rolls.empty()) throw std::logic_error("One roll too many");
    const float roll = _rolls.front();
    _rolls.pop_front();
    return min + roll * (max - min);
  }

  std::deque<float> _rolls;
  Random::Override _override{*this};
};

class FightTest : public JourneyTest {
 protected:
  static float HealthOf(const Ptr<Game::IBaseCharacterController>& character) {
    return character->GetStatValue(Game::StatName::CurrentHealth);
  }

  drive::StagedFight fight{game};
  Scope scope;
};

}  // namespace bw
