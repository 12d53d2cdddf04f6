/*
 * Keeps one panel per combatant and plays each hit through it. The hero's panel is taken at
 * construction if the hero is alive, an enemy's when it joins the list of enemies, and an enemy's
 * goes back to the canvas a while after it leaves. DamageView depends on that map: a hit on a
 * character without a panel is neither seen nor heard.
 */
#include "battle/systems/hit_display.h"

#include "abilities/characters/character_sound.h"
#include "abilities/characters/character_view.h"
#include "abilities/effects/presentation_data.h"
#include "battle/systems/battle_time.h"
#include "run/level/level_data.h"
#include "run_ui/overlays/damage_panel.h"

namespace bw::Game {

HitDisplay::HitDisplay(Scope& owner, LevelData& levelData, UI::DamageCanvas& canvas)
    : Scoped(owner), _levelData(levelData), _canvas(canvas) {
  constexpr int SparePanels = 2;
  canvas.Reserve(SparePanels);
  if (const auto& hero = levelData.LevelState.Character; hero->GetStatValue(StatName::CurrentHealth) > 0)
    GivePanel(hero);
  levelData.EnemiesManager.Enemies.Added.Subscribe(*this, &HitDisplay::GivePanel);
  levelData.EnemiesManager.Enemies.Removed.Subscribe(*this, &HitDisplay::ReleasePanel);
}

void HitDisplay::DamageView(const DamageData& request, const DamageInfo& hit) {
  if (!_panels.contains(hit.Character)) return;
  _levelData.VFXManager.AddVFX({.Type = request.AfterHitVFX, .BaseCharacter = hit.Character});

  UI::DamagePanel& panel = *_panels.at(hit.Character);
  panel.MoveTo(hit.Character->View()->DamageTransform->Position());
  panel.ShowText(hit);

  // A request that is not a character's plays its own clip, even on a miss. A character's miss
  // still shows its effect and text but plays no hit sound.
  if (!request.IsCharacter) {
    PlayBattleSound(*_soundManager, request.AudioClipType);
  } else if (!hit.IsMiss) {
    request.Author->SoundController().PlayHitSound();
  }
}

void HitDisplay::GivePanel(const Ptr<IBaseCharacterController>& character) {
  if (!_panels.contains(character)) _panels.Add(character, _canvas.Take());
}

// The killing blow is shown after the enemy has left the fight, so its panel stays for the death animation.
Task<> HitDisplay::ReleasePanel(Ptr<IBaseCharacterController> enemy) {
  // The enemy is held by value because it is still the key to the panel after the wait.
  co_await BattleDelay(*this, _levelData, _levelData.TimeConfig.DieAnimationDelay);
  _canvas.Release(_panels.at(enemy));
  _panels.erase(enemy);
}

}  // namespace bw::Game
