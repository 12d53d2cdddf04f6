/*
 * Keeps the player's record of level packs in step with the packs on the device, and loads into
 * memory those that the configuration marks for it. Init creates and fills the record that the
 * later calls read, so it has to run first.
 */
#include "net/packs/levels_expansions_controller.h"

#include "net/packs/expansion_controller.h"
#include "net/packs/expansion_records.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"

namespace bw::Core {

void LevelsExpansionsController::Init(bool isEditor) {
  Ptr<ExpansionsData>& owned = _userController->User().ExpansionsData;
  if (!owned) owned = Make<ExpansionsData>();
  std::vector<ResourceGroup> localPacks = EnumValues<ResourceGroup>();
  std::erase_if(localPacks, [this](ResourceGroup group) { return !_expansionController->IsPackLocal(group); });
  // Adds only groups that the record lacks and removes none, so repeated starts leave no
  // duplicates.
  owned->AddedExpansion(localPacks);
  _userController->SaveUserData(true, true);
  BaseInit(isEditor);
}

std::vector<ResourceGroup> LevelsExpansionsController::GetPackToUpdate() const {
  const Ptr<ExpansionsData>& owned = _userController->User().ExpansionsData;
  std::vector<ResourceGroup> groups;
  // The answer keeps the configuration's order, and is empty while the player has no record.
  for (const ExpansionModel& expansion : Expansions())
    if (owned && owned->LoadedCheck(expansion.ExpansionId)) groups.push_back(expansion.ExpansionId);
  return groups;
}

Task<> LevelsExpansionsController::AfterPacksPreloaded() {
  std::vector<ResourceGroup> groups;
  for (const ExpansionModel& expansion : Expansions()) {
    if (expansion.AutoLoadToMemory && _expansionController->IsPackDownloaded(expansion.ExpansionId))
      groups.push_back(expansion.ExpansionId);
  }
  // Kept in the member before the wait, so that LoadToMemoryProgress can follow the load while
  // this coroutine is suspended.
  _localResources = _resourceManager->LoadGroups(groups, ResourceSource::Levels);
  co_await _localResources->LoadingTask();
}

float LevelsExpansionsController::LoadToMemoryProgress() const {
  return _localResources ? _localResources->Progress() : 0;
}

// A pack outside the configuration is still recorded, but not loaded.
void LevelsExpansionsController::ExpansionLoaded(ResourceGroup group) {
  _userController->User().ExpansionsData->AddedExpansion(group);
  const auto expansion = std::ranges::find(Expansions(), group, &ExpansionModel::ExpansionId);
  if (expansion != Expansions().end() && expansion->AutoLoadToMemory)
    _resourceManager->LoadGroup(group, ResourceSource::Levels);
}

// Returns a reference because ExpansionLoaded compares an iterator from one call with the end from
// another, which needs the same vector.
const std::vector<ExpansionModel>& LevelsExpansionsController::Expansions() const {
  return _configsController->SystemModel().ExpansionsModel->Expansions;
}

}  // namespace bw::Core
