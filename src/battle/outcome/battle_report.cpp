/*
 * Turns the recorded hits into sums and averages, once per fight: the first request for a damage
 * string calculates them, and later ones reuse them until Reset.
 */
#include "battle/outcome/battle_report.h"

#include <fmt/format.h>

#include <numeric>

namespace bw::Game {
namespace {

// The 0.0 makes the running total a double, so that rounding happens once, at the end.
float Sum(const std::vector<float>& hits) { return static_cast<float>(std::accumulate(hits.begin(), hits.end(), 0.0)); }

// Without hits the average is 0, where dividing would give NaN.
float Average(const std::vector<float>& hits) { return hits.empty() ? 0 : Sum(hits) / static_cast<float>(hits.size()); }

}  // namespace

void BattleReport::CalcData() {
  Complete = true;
  SumCharacterDamage = Sum(CharacterDamage);
  AverageCharacterDamage = Average(CharacterDamage);
  SumEnemyDamage = Sum(EnemyDamage);
  AverageEnemyDamage = Average(EnemyDamage);
  SumCharacterMagicDamage = Sum(CharacterMagicDamage);
  AverageCharacterMagicDamage = Average(CharacterMagicDamage);
  SumEnemyMagicDamage = Sum(EnemyMagicDamage);
  AverageEnemyMagicDamage = Average(EnemyMagicDamage);
  SumCharacterRageDamage = Sum(CharacterRageDamage);
  SumEnemyRageDamage = Sum(EnemyRageDamage);
  _calculated = true;
}

void BattleReport::CheckData() {
  if (!_calculated) CalcData();
}

// Normal hits of 10.5 and 20, a magic hit of 5.25 and a rage hit of 0.5 give "30.5,5.25,0.5".
std::string BattleReport::GetCharacterDamageForStata() {
  CheckData();
  return fmt::format("{},{},{}", SumCharacterDamage, SumCharacterMagicDamage, SumCharacterRageDamage);
}

std::string BattleReport::GetEnemyDamageForStata() {
  CheckData();
  return fmt::format("{},{},{}", SumEnemyDamage, SumEnemyMagicDamage, SumEnemyRageDamage);
}

void BattleReport::Reset() {
  // The old sums stay readable until the next calculation overwrites them.
  _calculated = false;
  for (auto* hits : {&CharacterDamage, &CharacterMagicDamage, &CharacterRageDamage, &EnemyDamage, &EnemyMagicDamage,
                     &EnemyRageDamage}) {
    hits->clear();
  }
}

}  // namespace bw::Game
