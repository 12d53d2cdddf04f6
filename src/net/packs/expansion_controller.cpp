/*
 * Sorts the asset groups into local and remote ones by asking the catalogue, then runs one
 * coroutine for each remote pack that is requested. The coroutines take turns through the
 * InProgress flags of the statuses in _packsStatus, which the views handed to callers share.
 * DownloadPack repeats Attempt, followed by CompleteLoading or RecoverFromFailure, until the pack
 * counts as loaded. Initialize has to finish first, since it fills both containers that the
 * queries read.
 */
#include "net/packs/expansion_controller.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "net/packs/content_catalogue.h"
#include "net/packs/levels_expansions_controller.h"
#include "net/time/server_controller.h"
#include "shell/device/memory_checker.h"
#include "shell/version_origin.h"
#include "state/resources/resource_manager.h"

namespace bw::Core {
namespace {

// A remote pack for one of these groups is logged, but registered like any other.
constexpr ResourceGroup GroupsRequiredToBeLocal[] = {
    ResourceGroup::core, ResourceGroup::configs, ResourceGroup::core_icons, ResourceGroup::gui, ResourceGroup::fonts};
constexpr float TurnPollSeconds = 0.1f;
constexpr float RetrySeconds = 1;

}  // namespace

Task<> ExpansionController::Initialize() {
  _logger.Log("ExpansionController.Initialize");
  _expansionsLoaders.clear();
  _expansionsLoaders.push_back(std::make_unique<LevelsExpansionsController>(GetScope()));
  // The catalogue knows no remote pack until Refresh has adopted a list, so the sorting below must
  // wait for it.
  co_await _locator->Refresh(_serverController->CheckInternet());
  for (const ResourceGroup group : EnumValues<ResourceGroup>()) {
    // HasKey is true of remote packs as well, so IsRemote is asked first. The other way round,
    // they would be filed as local and never downloaded.
    if (_locator->IsRemote(EnumName(group))) {
      AddRemotePack(group);
    } else if (_locator->HasKey(EnumName(group))) {
      _localPacks.insert(group);
    }
  }
}

void ExpansionController::AddRemotePack(ResourceGroup group) {
  const std::string name = EnumName(group);
  if (std::ranges::count(GroupsRequiredToBeLocal, group) > 0)
    _logger.Log("Local resource group {0} contains remote dependecies: {1}", name, _locator->AddressOf(name));

  const auto status = _packsStatus[group] = Make<RemotePackStatus>();
  const std::int64_t bytes = _locator->GetDownloadSize(name);
  status->CurrentPack = group;
  // The catalogue rejects list entries whose size is not positive, so 0 can only mean that the
  // pack is in the cache.
  status->IsCached = bytes == 0;
  status->TotalSize = status->IsCached ? 1 : bytes / BytesInMegabyte;
  if (status->IsCached) {
    _logger.Log("Expansion {0} is in cache", name);
  } else {
    _logger.Log("Expansions {0} not loaded dependencies: \n{1}", name, _locator->AddressOf(name));
  }
}

void ExpansionController::LoadAllExpansionLoaders() {
  for (const auto& loader : _expansionsLoaders) loader->Init(VersionOrigin::IsPlayTestVersion());
}

bool ExpansionController::IsPackExist(const std::string& name) const {
  const auto group = ParseEnum<ResourceGroup>(name);
  // The name must match the enumerator's own exactly, whatever other spellings ParseEnum may take.
  return group && EnumName(*group) == name && (IsPackLocal(*group) || _packsStatus.contains(*group));
}

bool ExpansionController::IsPackDownloaded(ResourceGroup group) const {
  const auto* status = _packsStatus.Find(group);
  return status ? (*status)->IsPackLoaded() : IsPackLocal(group);
}

bool ExpansionController::IsPacksDownloaded(const Groups& groups) const {
  // An empty list counts as downloaded.
  return std::ranges::all_of(groups, [this](ResourceGroup group) { return IsPackDownloaded(group); });
}

Ptr<RemotePacksStatus> ExpansionController::DownloadsPacks(const Groups& groups) {
  std::vector<Ptr<RemotePackStatus>> started;
  for (const ResourceGroup group : groups) {
    if (IsPackDownloaded(group) || !_packsStatus.contains(group)) continue;
    const Ptr<RemotePackStatus> status = _packsStatus.at(group);
    // A pack that is already on its way is not asked for twice.
    if (status->DownloadTask.Done()) status->DownloadTask = DownloadPack(status);
    // A group that is listed twice enters the view once.
    if (std::ranges::count(started, status) == 0) started.push_back(status);
  }
  const auto view = RemotePacksStatus::Of(started);
  if (!started.empty()) _logger.Log("try to downloads packs {0}", view->PacksNames());
  return view;
}

Ptr<RemotePacksStatus> ExpansionController::GetAllDownloadInProgress() const {
  // Packs that wait for their turn or for another try are included: DownloadPack sets LoadStarted
  // before it waits, and a failure does not reset it.
  std::vector<Ptr<RemotePackStatus>> packs;
  for (const auto& [group, status] : _packsStatus)
    if (status->LoadStarted && !status->IsPackLoaded()) packs.push_back(status);
  return RemotePacksStatus::Of(std::move(packs));
}

Task<> ExpansionController::DownloadPack(Ptr<RemotePackStatus> status) {
  while (!status->IsPackLoaded()) {
    _logger.Log("DownloadPack {0}", EnumName(status->CurrentPack));
    status->LoadStarted = true;
    while (IsAnyInProgress()) co_await Delay(TurnPollSeconds);
    const PackDownload* download = status->OperationHandle.get();
    _logger.Log("packStatus.OperationHandle.IsValid() + {0} packStatus.OperationHandle.IsDone = {1}",
                download != nullptr, download && download->IsDone);
    co_await Attempt(status);
    if (_serverController->CheckInternet() && status->HasDownloadSucceeded()) {
      CompleteLoading(*status);
    } else {
      co_await RecoverFromFailure(status);
    }
  }
}

Task<> ExpansionController::Attempt(Ptr<RemotePackStatus> status) {
  const std::string name = EnumName(status->CurrentPack);
  const bool isOnline = _serverController->CheckInternet();
  _logger.Log("Start loading pack {0} internetActive = {1}", name, ToText(isOnline));
  // Offline, the turn is not taken, so the wait for the connection in RecoverFromFailure holds up
  // no other pack.
  if (!isOnline) co_return;

  // Nothing suspends between the end of the wait in DownloadPack and this line. A co_await in
  // between would let two waiting packs both see a free turn.
  status->InProgress = true;
  const auto download = status->OperationHandle = _locator->StartDownload(name);
  co_await WaitUntil([&] { return download->IsDone; });
  if (download->Error) {
    _logger.LogFatal(*download->Error);
    // The pause comes before InProgress is cleared, so after a failure the waiting packs are held
    // back for this second too.
    co_await Delay(RetrySeconds);
  }
  status->InProgress = false;
}

void ExpansionController::CompleteLoading(RemotePackStatus& status) {
  _logger.Log("Complete loading pack {0}", EnumName(status.CurrentPack));
  // The status is settled before either event fires, so a subscriber that looks at it finds the
  // pack cached and the handle gone.
  status.IsCached = true;
  status.OperationHandle = nullptr;
  status.Loaded(status.CurrentPack);
  LoadedCallback(status.CurrentPack);
}

Task<> ExpansionController::RecoverFromFailure(Ptr<RemotePackStatus> status) {
  _logger.LogError("Resource name: {0}, message: Fail load", EnumName(status->CurrentPack));
  while (!_serverController->CheckInternet()) co_await Delay(RetrySeconds);
  // Suspends at least once in each failed round, even if the connection is already there.
  co_await NextFrame();
  // The status gives up its handle before the next try, while the local one keeps the error
  // readable for the log.
  const auto download = std::exchange(status->OperationHandle, nullptr);
  if (download && download->Error) _logger.LogError(*download->Error);
}

bool ExpansionController::IsAnyInProgress() const {
  return std::ranges::any_of(_packsStatus, [](const auto& entry) { return entry.second->InProgress; });
}

float ExpansionController::GetPacksSize() const { return _locator->CacheBytes() / BytesInMegabyte; }

// Groups that are local, unknown or already downloaded add nothing.
float ExpansionController::GetPacksSizeToLoad(const Groups& groups) const {
  float size = 0;
  for (const ResourceGroup group : groups)
    if (_packsStatus.contains(group) && !IsPackDownloaded(group)) size += _packsStatus.at(group)->TotalSize;
  return size;
}

bool ExpansionController::EnoughMemory(float requiredMemory) const {
  // A need equal to the free space is refused: 100 against 100 gives false.
  return requiredMemory < static_cast<float>(_memoryChecker->GetFreeDiskSpace());
}

Task<> ExpansionController::DeletePacksCache(Groups groups) {
  std::erase_if(groups, [this](ResourceGroup group) { return !_packsStatus.contains(group); });
  if (groups.empty()) _logger.LogWarn("Empty expansions list");
  for (const ResourceGroup group : groups) {
    // Comes before ClearCache, which unmounts the group and removes its folder.
    _resourceManager->ReleaseGroupImmediate(group);
    RemotePackStatus& status = *_packsStatus.at(group);
    if (!status.OperationHandle && !status.IsCached) continue;
    status.OperationHandle = nullptr;
    // Cleared before the removal and whatever its outcome, so a folder that could not be removed
    // still leaves the pack marked as not cached.
    status.IsCached = false;
    if (_locator->ClearCache(EnumName(group))) {
      _logger.Log("{0} cache cleared", EnumName(group));
    } else {
      _logger.LogWarn("{0} cache not cleared ", EnumName(group));
    }
  }
  // With no co_await in the body, this is what makes the function a coroutine.
  co_return;
}

}  // namespace bw::Core
