/*
 * Keeps a map from characters to status panels, moves the panels every frame and passes queued
 * status words to them. Enemies gain and lose panels through events, while the hero is checked on
 * each update, so a hero who has lost its panel gets one again once its health is above zero.
 */
#include "battle/systems/statuses_system.h"

#include "abilities/characters/character_view.h"
#include "run/level/level_data.h"
#include "run_ui/overlays/status_panel.h"

namespace bw::Game {

StatusesSystem::StatusesSystem(LevelData& levelData, UI::StatusesCanvas& statusesCanvas)
    : _levelData(levelData), _statusesCanvas(statusesCanvas) {
  constexpr int SparePanels = 2;
  statusesCanvas.Reserve(SparePanels);
  levelData.EnemiesManager.Enemies.Added.Subscribe(*this, &StatusesSystem::GivePanel);
  levelData.EnemiesManager.Enemies.Removed.Subscribe(*this, &StatusesSystem::TakePanel);
  levelData.StatusesManager.StatusTasks.Added.Subscribe(*this, &StatusesSystem::AddTask);
}

void StatusesSystem::OnUpdate() {
  if (const auto& hero = _levelData.LevelState.Character; hero->GetStatValue(StatName::CurrentHealth) > 0)
    GivePanel(hero);
  // A copy is walked because TakePanel erases from the map; the copy also keeps the key passed to
  // it alive.
  for (const auto& [character, panel] : OrderedMap(_charactersStatus)) {
    const BaseCharacter& view = *character->View();
    panel->GetNode().SetPosition(view.GetNode().ActiveSelf() ? view.DamageTransform->Position() : ParkingPosition);
    if (!character->Data().IsActive()) TakePanel(character);
  }
}

void StatusesSystem::GivePanel(const Ptr<IBaseCharacterController>& character) {
  if (!_charactersStatus.contains(character)) _charactersStatus.Add(character, _statusesCanvas.Take());
}

void StatusesSystem::TakePanel(const Ptr<IBaseCharacterController>& character) {
  // There may be no panel left, as an enemy can turn inactive before it is removed from the list.
  // The release comes first because the pointer leads into the entry erased next.
  if (const auto* panel = _charactersStatus.Find(character)) _statusesCanvas.Release(*panel);
  _charactersStatus.erase(character);
}

void StatusesSystem::AddTask(const StatusTask& task) {
  if (const auto* panel = _charactersStatus.Find(task.Character)) (*panel)->ShowText(task.ViewStatusType, task.Value);
  // A word for a character without a panel is dropped, not kept for later.
  _levelData.StatusesManager.StatusTasks.Remove(task);
}

}  // namespace bw::Game
