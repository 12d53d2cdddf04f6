/*
 * Lends health bars from the canvas to living fighters and takes them back when they fall.
 * Positions are polled on each update, whereas values are pushed by subscriptions to the fighter's
 * stats, which belong to the loan and end with it. Buffs arrive through the run's list of active
 * buffs and find their bar by the buff's target.
 */
#include "battle/systems/health_bars_system.h"

#include "abilities/characters/character_view.h"
#include "abilities/model/active_buff.h"
#include "run/level/core_constants.h"
#include "run/level/level_data.h"
#include "run_ui/overlays/health_bar.h"

namespace bw::Game {
namespace {

using enum StatName;

void Fill(UI::EnemyHealthBar& bar, const IBaseCharacterController& character) {
  const float health = character.GetStatValue(CurrentHealth), shield = character.GetStatValue(CurrentShield);
  bar.ChangeValue({.Health = health,
                   .MaxHealth = character.GetStatValue(MaxHealth),
                   .Shield = shield,
                   .ShieldShare = shield / character.GetStatValue(MaxShield),
                   .Rage = character.GetStatValue(CurrentRage)});
}

}  // namespace

HealthBarsSystem::HealthBarsSystem(UI::HealthBarCanvas& healthBarCanvas, LevelData& levelData)
    : _healthBarCanvas(healthBarCanvas),
      _levelData(levelData),
      _rageIsOpen(levelData.LevelState.MechanicIsOpen(MechanicType::Rage)) {
  constexpr int SpareBars = 10;
  healthBarCanvas.Reserve(SpareBars);
  levelData.CombatData.ActiveBuffs.Added.Subscribe(*this, &HealthBarsSystem::SubscribeToBuff);
  levelData.CombatData.ActiveBuffs.Removed.Subscribe(*this, &HealthBarsSystem::UnsubscribeFromBuff);
}

void HealthBarsSystem::OnUpdate() {
  // Asked on each update, so a newly spawned enemy gets its bar without any event; fighters that
  // have one are passed over.
  for (const auto& enemy : _levelData.EnemiesManager.Enemies) GiveBar(enemy);
  GiveBar(_levelData.LevelState.Character);

  // Walks over a copy, because TakeBar erases from the map during the loop.
  for (const auto& [character, loan] : OrderedMap(_charactersBars)) {
    const BaseCharacter& view = *character->View();
    Node& bar = loan->Bar->GetNode();
    // A hidden view parks its bar out of the way but keeps the loan, so the bar is there when the
    // view returns.
    if (!view.GetNode().ActiveSelf()) {
      bar.SetPosition(ParkingPosition);
    } else if (character->Data().IsActive()) {
      // Only x follows the bar's anchor. The height comes from the view's root, so the anchor's
      // vertical movement does not shake the bar.
      bar.SetPosition(
          {view.HealthBarTransform->Position().x, view.Transform().Position().y + CoreConstants::HealthBarYPos});
    } else {
      TakeBar(character);
    }
  }
}

void HealthBarsSystem::HideAllBars() {
  // Nothing here resets this flag: after it is set, KeepBarsAway(false) leaves the canvas hidden.
  _allHidden = true;
  _healthBarCanvas.GetNode().SetActive(false);
}

void HealthBarsSystem::KeepBarsAway(bool away) {
  _keptAway = away;
  _healthBarCanvas.GetNode().SetActive(!_allHidden && !_keptAway);
}

void HealthBarsSystem::GiveBar(const Ptr<IBaseCharacterController>& character) {
  // Without the health check, a dead fighter whose bar was just taken would be lent a new one on
  // the next update.
  if (_charactersBars.contains(character) || character->GetStatValue(CurrentHealth) <= 0) return;
  Loan& loan = *_charactersBars.Add(character, Make<Loan>(GetScope()));
  loan.Bar = _healthBarCanvas.Take();
  loan.Bar->Init(character->IsEnemy(), _rageIsOpen && character->GetStatValue(RageChargeAttack) > 0);

  // The plain reference to the fighter holds because the map's key keeps it alive as long as the
  // loan.
  const auto refresh = [bar = loan.Bar, &fighter = *character] { Fill(*bar, fighter); };
  // Filled once by hand, since the subscriptions report later changes. Stats the fighter lacks are
  // skipped below.
  refresh();
  for (const StatName name : {CurrentHealth, MaxHealth, CurrentShield, MaxShield, CurrentRage}) {
    if (const auto* stat = character->Data().BaseStatsData.Find(name)) (*stat)->Subscribe(loan, refresh);
  }
}

void HealthBarsSystem::TakeBar(const Ptr<IBaseCharacterController>& character) {
  // The character must have a loan, as the result is dereferenced unchecked. The bar is reset
  // before it goes back for its next user.
  UI::EnemyHealthBar& bar = *BarOf(character);
  bar.Reset();
  _healthBarCanvas.Release(bar);
  _charactersBars.erase(character);
}

UI::EnemyHealthBar* HealthBarsSystem::BarOf(const Ptr<IBaseCharacterController>& character) const {
  const Ptr<Loan>* loan = _charactersBars.Find(character);
  return loan ? (*loan)->Bar.Get() : nullptr;
}

void HealthBarsSystem::SubscribeToBuff(const std::string& key, const Ptr<ActiveBuff>& buff) {
  if (UI::EnemyHealthBar* bar = BarOf(buff->Target)) bar->AddBuff(key, *buff);
  _subscriptions[key] = buff->RoundsDuration.Changed.Subscribe(*this, [this, &running = *buff](int rounds) {
    // Looked up afresh at each change instead of captured, since the bar may have been returned
    // while the buff runs on.
    if (UI::EnemyHealthBar* bar = BarOf(running.Target)) bar->UpdateBuff(rounds, running);
  });
}

void HealthBarsSystem::UnsubscribeFromBuff(const std::string& key, const Ptr<ActiveBuff>& buff) {
  if (UI::EnemyHealthBar* bar = BarOf(buff->Target)) bar->RemoveBuff(key);
  // Ends the callback that refers to the buff before its entry is dropped.
  _subscriptions[key].Dispose();
  _subscriptions.erase(key);
}

}  // namespace bw::Game
