// Decides at start-up which asset groups are local and which are remote packs, and downloads packs on request:
// strictly one at a time, trying again for as long as it takes. Sizes are in megabytes.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/inject.h"
#include "engine/core/ordered_map.h"
#include "net/packs/expansions_loader.h"
#include "net/packs/remote_packs_status.h"
#include "shell/logging/logger.h"

namespace bw::Core {

class AndroidMemoryChecker;
class ContentCatalogue;
class IResourceManager;
class IServerController;

class IExpansionController {
 public:
  using Groups = std::vector<ResourceGroup>;

  virtual ~IExpansionController() = default;

  virtual Task<> Initialize() = 0;
  virtual void LoadAllExpansionLoaders() = 0;
  // The first loader of that class, or null.
  template <class T>
  T* GetExpansionLoader() const {
    for (const auto& loader : _expansionsLoaders)
      if (auto* typed = dynamic_cast<T*>(loader.get())) return typed;
    return nullptr;
  }

  virtual bool IsPackExist(const std::string& name) const = 0;
  virtual bool IsPackLocal(ResourceGroup group) const = 0;
  // Whether the group can be loaded: it exists, and is local or has arrived.
  virtual bool IsPackDownloaded(ResourceGroup group) const = 0;
  virtual bool IsPacksDownloaded(const Groups& groups) const = 0;

  // Starts on those that exist and have not arrived.
  virtual Ptr<RemotePacksStatus> DownloadsPacks(const Groups& groups) = 0;
  virtual Ptr<RemotePacksStatus> GetAllDownloadInProgress() const = 0;
  Event<ResourceGroup> LoadedCallback;

  // Of everything in the download cache.
  virtual float GetPacksSize() const = 0;
  virtual float GetPacksSizeToLoad(const Groups& groups) const = 0;
  virtual bool EnoughMemory(float requiredMemory) const = 0;
  virtual Task<> DeletePacksCache(Groups groups) = 0;

 protected:
  std::vector<std::unique_ptr<IExpansionsLoader>> _expansionsLoaders;
};

class ExpansionController final : public IExpansionController, public Scoped {
 public:
  Task<> Initialize() override;
  void LoadAllExpansionLoaders() override;

  bool IsPackExist(const std::string& name) const override;
  bool IsPackLocal(ResourceGroup group) const override { return _localPacks.contains(group); }
  bool IsPackDownloaded(ResourceGroup group) const override;
  bool IsPacksDownloaded(const Groups& groups) const override;

  Ptr<RemotePacksStatus> DownloadsPacks(const Groups& groups) override;
  Ptr<RemotePacksStatus> GetAllDownloadInProgress() const override;

  float GetPacksSize() const override;
  float GetPacksSizeToLoad(const Groups& groups) const override;
  bool EnoughMemory(float requiredMemory) const override;
  Task<> DeletePacksCache(Groups groups) override;

 private:
  void AddRemotePack(ResourceGroup group);
  Task<> DownloadPack(Ptr<RemotePackStatus> status);
  Task<> Attempt(Ptr<RemotePackStatus> status);
  void CompleteLoading(RemotePackStatus& status);
  Task<> RecoverFromFailure(Ptr<RemotePackStatus> status);
  bool IsAnyInProgress() const;

  Inject<ContentCatalogue> _locator;
  Inject<AndroidMemoryChecker> _memoryChecker;
  Inject<IResourceManager> _resourceManager;
  Inject<IServerController> _serverController;
  TypedLogger<ExpansionController> _logger;
  // Every pack that exists is in one of these two.
  std::set<ResourceGroup> _localPacks;
  OrderedMap<ResourceGroup, Ptr<RemotePackStatus>> _packsStatus;
};

}  // namespace bw::Core
