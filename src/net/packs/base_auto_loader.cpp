/*
 * Two events lead to DownloadRequiredPacks, and the handler of each checks the condition that the
 * other one reports.
 */
#include "net/packs/base_auto_loader.h"

#include "net/packs/expansion_controller.h"
#include "net/time/server_controller.h"
#include "shell/scenes/scene_flow.h"

namespace bw::Core {

void BaseAutoLoader::BaseInit(bool isEditor) {
  if (isEditor) return;
  _sceneFlowManager->OnBeforeShow.Subscribe(*this, [this](Scene scene) {
    if (scene == Scene::Meta && _serverController->CheckInternet()) DownloadRequiredPacks();
  });
  _serverController->InternetStateChanged.Subscribe(*this, [this](bool isOnline) {
    if (isOnline && _sceneFlowManager->CurrentSceneIsMeta()) DownloadRequiredPacks();
  });
}

// A group that is neither local nor remote never counts as downloaded, so the result may be a
// status without packs instead of null.
Ptr<RemotePacksStatus> BaseAutoLoader::DownloadMissingPacks(const std::vector<ResourceGroup>& groups) {
  if (_expansionController->IsPacksDownloaded(groups)) return nullptr;
  const auto status = _expansionController->DownloadsPacks(groups);
  status->LoadCompleted.Subscribe(*this, &BaseAutoLoader::ExpansionLoaded);
  return status;
}

}  // namespace bw::Core
