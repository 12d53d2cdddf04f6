/*
 * Puts a figure on a board cell ahead of its fight and keeps it under the cell's id, so that it
 * can be found or destroyed later. Creating one reads the views of both the cell and its
 * predecessor, so these must be in place first.
 */
#include "run/board/enemy_previews.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "engine/core/log.h"
#include "engine/rig/rig.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run/views/cell_view.h"

namespace bw::Game {
namespace {

constexpr float BoardScale = 0.75f;

}  // namespace

void EnemyPreviews::CreateEnemyPreview(BaseCoreSceneBehaviour& scene, const ICell& cell, const ICell& previous) {
  const auto prefab = scene.EnemiesDictionary().find(cell.ViewType);
  if (prefab == scene.EnemiesDictionary().end())
    return Log::Error("Enemy ViewType " + cell.ViewType + " does not exist");

  CellView& view = *cell.CellPoint->View();
  BaseEnemy& figure = prefab->second.Instantiate<BaseEnemy>(*view.SpawnPoint());
  view.CharacterController = Make<EnemyCharacterController>(figure, scene.LevelData(), scene);
  view.CharacterController->Init(Make<EnemyData>());

  // An equal x counts as coming from the left, so a cell passed as its own predecessor gets the
  // unflipped figure.
  const bool comesFromLeft = view.PinPosition().x >= previous.CellPoint->View()->PinPosition().x;
  figure.GetNode().SetPosition(view.PinPosition());
  figure.GetNode().SetLayer(Layer::Default);
  figure.SortingOrder.Set(cell.SortOrder + 1);
  figure.SkeletonAnimation->Scale = {comesFromLeft ? BoardScale : -BoardScale, BoardScale};
  figure.SkeletonAnimation->TimeScale = 1;
  _figures[cell.Id] = figure;
}

void EnemyPreviews::RemoveEnemyPreview(const std::string& cellId) {
  // An unknown id gives an empty handle, and an entry whose reference is empty is just dropped.
  const auto entry = _figures.extract(cellId);
  if (entry && entry.mapped()) entry.mapped()->GetNode().Destroy();
}

Ref<BaseEnemy> EnemyPreviews::Find(const std::string& cellId) const {
  const auto entry = _figures.find(cellId);
  return entry == _figures.end() ? Ref<BaseEnemy>() : entry->second;
}

// Each removal takes an entry out even when its reference is empty, so the loop ends.
void EnemyPreviews::RemoveAllEnemiesPreview() {
  while (!_figures.empty()) RemoveEnemyPreview(_figures.begin()->first);
}

}  // namespace bw::Game
