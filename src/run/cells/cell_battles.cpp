/*
 * Runs a fight from the board: it puts an enemy into the battle's state machine, polls the machine
 * once a frame until the fight ends, then closes the battle screen. All three entry points go
 * through `SpawnEnemy`, `AwaitOutcome` and `CloseBattleScreen`, the two for events by way of
 * `SeeEventBattleThrough`. The spawn has to come before the wait, which judges the state at its
 * very first look. If the battle system vanishes meanwhile, the fight ends as `Abandoned` and the
 * screen is not closed here.
 */
#include "run/cells/cell_battles.h"

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_controller.h"
#include "abilities/model/ability.h"
#include "abilities/model/active_buff.h"
#include "abilities/model/damage_components.h"
#include "battle/machine/battle_state_machine.h"
#include "battle/outcome/core_rewards_controller.h"
#include "engine/async/wait.h"
#include "engine/core/finally.h"
#include "run/cards/card_model.h"
#include "run/level/models_controller.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run/scene/scenery_systems.h"
#include "run_ui/hud/stat_panel.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"

namespace bw::Game::CellPropertyProcessorUtils {
namespace {

using UI::AudioClipType;
using UI::AudioMixerType;
using UI::UiPanel;
using UI::Window;

// How long the duel holds after the weapon animation starts, before it sets up its enemy.
constexpr float WeaponShowSeconds = 1.2f;
constexpr float WeaponEffectSeconds = 2;

struct WeaponEffect {
  std::string_view CardId;
  VFXType Effect;
};
// Looked up by exact id, so spelling and case must match the card's `Id`.
constexpr WeaponEffect WeaponEffects[] = {
    {"idFireWeapon1", VFXType::FirstSkillFire},     {"idIceWeapon1", VFXType::FirstSkillIce},
    {"idPoisonWeapon1", VFXType::FirstSkillPoison}, {"IdCursedWeapon_1", VFXType::FirstSkillCurse},
    {"IdButcher_1", VFXType::FirstSkillWarrior},
};

// `Abandoned` is kept apart from `Lost` because a lost fight still closes its windows and panels.
enum class Outcome { Won, Lost, Abandoned };

UI::ViewManager& Views() { return Resolve<UI::ViewManager>(); }
UI::ISoundManager& Sounds() { return Resolve<UI::ISoundManager>(); }

// An enemy with the stats and rewards of `model`, that looks and attacks like `look`.
void SpawnEnemy(BaseCoreSceneBehaviour& scene, const Ptr<BattleEnemyModel>& model, const BattleEnemyModel& look) {
  const auto enemy = Make<EnemyData>();
  enemy->AttackType = look.AttackType;
  enemy->ProjectileType = look.ProjectileType;
  enemy->ViewType = look.ViewType;
  // The stats are read here, so a caller that rewrites `model`, as the duel does, must do so
  // first.
  for (const auto& [name, value] : model->Stats) enemy->BaseStatsData.Add(name, MakeStat(value));

  scene.RequireSystem<BaseBattleSystem>().ChangeState(BattleState::SpawnEnemies,
                                                      Make<BattleEnemyData>(BattleEnemyData{model, enemy}));
}

Task<Outcome> AwaitOutcome(BaseCoreSceneBehaviour& scene) {
  const Ref<BaseBattleSystem> battle = scene.GetSystem<BaseBattleSystem>();
  // Tested again after every frame, because the battle system can go away during the wait.
  while (battle) {
    const BattleState state = battle->BattleState();
    // `Waiting` counts as a win too, so a machine still in that state from before would end the
    // wait at once.
    if (state == BattleState::Waiting || state == BattleState::Win) co_return Outcome::Won;
    if (state == BattleState::BattleOver) co_return Outcome::Lost;
    co_await NextFrame();
  }
  co_return Outcome::Abandoned;
}

Task<> CloseBattleScreen(BaseCoreSceneBehaviour&, Outcome outcome) {
  // Rewards come first, so a `LevelUpWindow` that is up after them is waited out before the battle
  // window goes.
  if (outcome == Outcome::Won) co_await Resolve<CoreRewardsController>().OnBattleWin();
  co_await Views().WaitWindowHiddenAsync(Window::LevelUpWindow);
  co_await Views().AsyncHide(Window::BattleWindow);
  if (const auto stats = Views().Get<UI::StatPanel>(UiPanel::CoreStatsPanel)) stats->SetFieldState();
  Views().Hide(UiPanel::CoreProgressBar);
}

Task<bool> SeeEventBattleThrough(BaseCoreSceneBehaviour& scene) {
  const Outcome outcome = co_await AwaitOutcome(scene);
  // An abandoned fight gives false just as a lost one does, but touches no window or panel.
  if (outcome == Outcome::Abandoned) co_return false;
  co_await CloseBattleScreen(scene, outcome);
  for (const UiPanel panel : {UiPanel::CoreSkillsPanel, UiPanel::CoreHitsPanel}) {
    if (Views().IsShowing(panel)) Views().Hide(panel);
  }
  co_return outcome == Outcome::Won;
}

// With the bonus of his first ability, if he has one.
float DuelDamage(const ICharacterData& hero) {
  const float damage = hero.Stat(StatName::Damage).Value();
  if (hero.Abilities.empty()) return damage;
  const auto bonus = hero.Abilities.begin()->second->GetComponent<DamagePercentComponent>();
  // The bonus is a fraction: 20 damage with a bonus of 0.25 makes 25.
  return bonus ? damage * (1 + bonus->Damage()) : damage;
}

void ShowOffWeapon(LevelData& levelData) {
  const Ptr<CoreCharacterController>& hero = levelData.LevelState.Character;
  hero->AnimationController().FirstSkillAnimation();
  if (hero->Data().HoldCards.empty()) return;

  // Only the first held card is looked up. If it is not in the table, the animation plays without
  // an effect.
  const auto weapon = std::ranges::find(WeaponEffects, hero->Data().HoldCards.front()->Id, &WeaponEffect::CardId);
  if (weapon == std::end(WeaponEffects)) return;
  levelData.VFXManager.AddVFX(Make<VfxData>(VfxData{.Type = weapon->Effect,
                                                    .BaseCharacter = hero,
                                                    .Bone = CharacterBones::Weapon,
                                                    .HideDuration = WeaponEffectSeconds,
                                                    .DontHide = true}));
}

}  // namespace

void PlayBattleAudio(bool isBossOrMiniBoss) {
  using enum AudioClipType;
  // Stops the current track before the battle loop starts under the same mixer type. The loop then
  // runs until that type is stopped.
  Sounds().StopSoundsByType(AudioMixerType::Music);
  Sounds().PlayRandom({Sound_BattleEnter_01, Sound_BattleEnter_02, Sound_BattleEnter_03});
  Sounds().Play(Music_Battle_Loop, {.audioMixerType = AudioMixerType::Music, .loop = true});
  if (isBossOrMiniBoss) Sounds().PlayRandom({Sound_EvilLaugh_09, Sound_EvilLaugh_11});
}

Task<> StartBattleAsync(BaseCoreSceneBehaviour& scene, Ptr<BattleEnemyModel> model) {
  if (!model) co_return Log::Error("[CellPropertyProcessorUtils] model is null in StartBattleAsync");
  co_await Views().WaitWindowsHiddenEmptyQueueAsync();
  // Checked after the wait, since the scene may have changed while windows were closing.
  if (!scene.GetSystem<BaseBattleSystem>()) {
    co_return Log::Error("[CellPropertyProcessorUtils] battleSystem is null in StartBattleAsync");
  }

  const bool isOrdinary = model->BattleType == BattleEnemyType::Enemy;
  PlayBattleAudio(!isOrdinary);
  Views().Show(UiPanel::CoreProgressBar);
  ModelsController& models = scene.ModelsController();
  // With `UseGeneration`, an ordinary enemy borrows its look and attack from the pool, while stats
  // and rewards stay those of `model`. Other enemies keep their own look.
  SpawnEnemy(scene, model, isOrdinary && models.UseGeneration ? *models.GetEnemyFromPool() : *model);

  const Outcome outcome = co_await AwaitOutcome(scene);
  if (outcome == Outcome::Abandoned) {
    co_return Log::Error("[CellPropertyProcessorUtils] battleSystem became null during battle");
  }
  co_await CloseBattleScreen(scene, outcome);
  Sounds().StopSoundsByType(AudioMixerType::Music);
  Sounds().PlayGameMusicAndAmbient();
  co_await Views().WaitWindowsHiddenEmptyQueueAsync();
  // Comes last, so that the panel returns only after the wait for windows, whether the fight was
  // won or lost.
  scene.ShowCorePanel(false, true);
}

// `model` must not be null, and the scene must have a battle system.
Task<bool> StartBattleForChoiceEventAsync(BaseCoreSceneBehaviour& scene, Ptr<BattleEnemyModel> model) {
  PlayBattleAudio(model->BattleType != BattleEnemyType::Enemy);
  Views().Show(UiPanel::CoreProgressBar);
  SpawnEnemy(scene, model, *model);
  co_return co_await SeeEventBattleThrough(scene);
}

Task<bool> StartCustomBattleForChoiceEventAsync(BaseCoreSceneBehaviour& scene, Ptr<BattleEnemyModel> model) {
  LevelData& levelData = scene.LevelData();
  const Ptr<CoreCharacterController> hero = levelData.LevelState.Character;
  PlayBattleAudio(false);
  ShowOffWeapon(levelData);
  co_await Delay(WeaponShowSeconds);

  model->Stats[StatName::MaxHealth] = DuelEnemyHealth(DuelDamage(hero->Data()));
  // The health is worked out from the hero's bare damage, so protection is cleared to match.
  model->Stats[StatName::Protection] = 0;
  // Makes the duel an ordinary fight whatever the model was before, in keeping with the audio
  // chosen above.
  model->BattleType = BattleEnemyType::Enemy;
  {
    // The board's panels must not come up between the event's window and the fight's.
    Views().SetShowPanels(false);
    // Panels are allowed again at the closing brace, after the awaited frame, and also if
    // something in the block throws.
    const Finally allowPanels([] { Views().SetShowPanels(true); });
    Views().Hide(Window::ChoiceWindow);
    SpawnEnemy(scene, model, *model);
    co_await NextFrame();
  }
  if (auto* events = scene.GetSystem<EventsSpawnSystem>()) events->HideEvent();
  levelData.CombatData.AddBuffs.Add(
      Make<ActiveBuff>(ActiveBuff{.Id = "IdStartGameBuff", .Author = hero, .Target = hero, .Chance = 1}));
  co_return co_await SeeEventBattleThrough(scene);
}

float DuelEnemyHealth(float heroDamage) {
  constexpr float Blows = 3, Margin = 10;
  // A blow of 25.6 counts as 25 and gives 25 * 3 - 10 = 65: two blows of 25 leave 15, and the
  // third ends it with room to spare. A blow of 3 would give -1, which is raised to 1 so that the
  // enemy starts with some health.
  return std::max(std::floor(heroDamage) * Blows - Margin, 1.f);
}

}  // namespace bw::Game::CellPropertyProcessorUtils
