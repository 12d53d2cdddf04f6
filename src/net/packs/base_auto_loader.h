// The base of a loader that fetches its packs by itself: when the home screen is about to show while the game is
// online, and when the internet comes back while it shows.
#pragma once

#include <vector>

#include "engine/core/inject.h"
#include "net/packs/remote_packs_status.h"

namespace bw::Core {

class IExpansionController;
class ISceneFlowManager;
class IServerController;

class BaseAutoLoader : public Scoped {
 protected:
  using Scoped::Scoped;

  void BaseInit(bool isEditor);
  // Downloads those that have not arrived, and calls ExpansionLoaded for each. Null when none is missing.
  Ptr<RemotePacksStatus> DownloadMissingPacks(const std::vector<ResourceGroup>& groups);

  virtual void DownloadRequiredPacks() = 0;
  virtual void ExpansionLoaded(ResourceGroup group) = 0;

  Inject<IExpansionController> _expansionController;

 private:
  Inject<ISceneFlowManager> _sceneFlowManager;
  Inject<IServerController> _serverController;
};

}  // namespace bw::Core
