/*
 * Sorts each hit's damage into the report's lists by its kind and by the side that dealt it.
 */
#include "battle/outcome/report_controller.h"

#include "abilities/characters/character_controller.h"
#include "run/level/level_data.h"

namespace bw::Game {
namespace {

// Captures the lists by reference, so the report must outlive the subscriptions. Damage without an
// author counts as the enemies'.
auto Recorder(std::vector<float>& byHero, std::vector<float>& byEnemies) {
  return [&](const Ptr<IBaseCharacterController>& author, float damage) {
    (author && author->IsHero() ? byHero : byEnemies).push_back(damage);
  };
}

}  // namespace

// The subscriptions belong to this object's scope, so Dispose ends the recording.
CoreReportController::CoreReportController(LevelData& levelData) : _levelData(levelData) {
  BattleReport& report = levelData.CurrentReport;
  CombatData& combat = levelData.CombatData;
  combat.CausedAbilityDamage.Subscribe(*this, Recorder(report.CharacterMagicDamage, report.EnemyMagicDamage));
  combat.CausedDamage.Subscribe(*this, Recorder(report.CharacterDamage, report.EnemyDamage));
  combat.CausedRageDamage.Subscribe(*this, Recorder(report.CharacterRageDamage, report.EnemyRageDamage));
}

void CoreReportController::CalcReport() { _levelData.CurrentReport.CalcData(); }

}  // namespace bw::Game
