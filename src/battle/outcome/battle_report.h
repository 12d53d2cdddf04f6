// The damage dealt in a fight, by side and by kind. The simulator also keeps its tallies of many fights here.
#pragma once

#include <string>
#include <vector>

namespace bw::Game {

struct BattleReport {
  // Works the sums and averages out of the damage lists.
  void CalcData();
  // The same, unless it has been done since the last Reset.
  void CheckData();
  // A side's "normal,magic,rage" damage sums.
  std::string GetCharacterDamageForStata();
  std::string GetEnemyDamageForStata();
  // Forgets the hits of the fight; the tallies over several fights stay.
  void Reset();

  std::string EnemyId;
  int BattlesQuantity = 0;
  float WinRate = 0;
  float SumCharacterDamage = 0;
  float AverageCharacterDamage = 0;
  float AverageEnemyDamage = 0;
  float SumEnemyDamage = 0;
  float AverageCharacterMagicDamage = 0;
  float SumCharacterMagicDamage = 0;
  float AverageEnemyMagicDamage = 0;
  float SumEnemyMagicDamage = 0;
  float SumCharacterRageDamage = 0;
  float SumEnemyRageDamage = 0;
  float AverageHpAfterBattle = 0;
  float MaxHpAfterBattle = 0;
  float MinHpAfterBattle = 0;
  float AverageRounds = 0;
  int MaxRounds = 0;
  int MinRounds = 0;
  int LoseCount = 0;
  int WinCount = 0;
  bool Complete = false;
  std::vector<float> HpAfterBattle;
  std::vector<float> Rounds;
  std::vector<float> CharacterDamage;
  std::vector<float> EnemyDamage;
  std::vector<float> CharacterMagicDamage;
  std::vector<float> EnemyMagicDamage;
  std::vector<float> CharacterRageDamage;
  std::vector<float> EnemyRageDamage;

 private:
  bool _calculated = false;
};

}  // namespace bw::Game
