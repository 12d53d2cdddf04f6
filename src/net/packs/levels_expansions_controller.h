// The loader of the level content. It records which packs the player has. Every level ships with the game, so it
// never has anything to download.
#pragma once

#include "net/packs/base_auto_loader.h"
#include "net/packs/expansions_loader.h"
#include "state/resources/resource_manager.h"

namespace bw::Core {

class IConfigsController;
class IUserController;
struct ExpansionModel;

class LevelsExpansionsController final : public BaseAutoLoader, public IExpansionsLoader {
 public:
  explicit LevelsExpansionsController(Scope& scope) : BaseAutoLoader(scope) {}

  void Init(bool isEditor) override;
  std::vector<ResourceGroup> GetPackToUpdate() const override;
  Task<> AfterPacksPreloaded() override;
  float LoadToMemoryProgress() const override;

  void DownloadRequiredPacks() override {}
  void ExpansionLoaded(ResourceGroup group) override;

 private:
  const std::vector<ExpansionModel>& Expansions() const;

  Inject<IResourceManager> _resourceManager;
  Inject<IUserController> _userController;
  Inject<IConfigsController> _configsController;
  std::optional<LocalResources> _localResources;
};

}  // namespace bw::Core
