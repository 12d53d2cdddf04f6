// How far the remote content packs have come: one by one, and summed over a set of them. Sizes are in megabytes.
#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/ptr.h"
#include "engine/events/event.h"
#include "state/resources/resource_group.h"

namespace bw::Core {

struct PackDownload;

inline constexpr float BytesInMegabyte = 1024 * 1024;

struct RemotePackStatus {
  ResourceGroup CurrentPack = ResourceGroup::none;
  float TotalSize = 0;    // 1 for a pack that was in the cache at start-up
  bool IsCached = false;  // it was there at start-up, or its download has succeeded
  Ptr<const PackDownload> OperationHandle;
  Task<> DownloadTask;
  Event<ResourceGroup> Loaded;
  bool LoadStarted = false;  // a download has been asked for
  bool InProgress = false;   // an attempt is running now

  float CachedSize() const { return IsCached ? TotalSize : 0; }
  float DownloadedSize() const;
  bool HasDownloadSucceeded() const;
  bool IsPackLoaded() const { return IsCached || HasDownloadSucceeded(); }
};

class RemotePacksStatus : public Scoped {
 public:
  // The view lives at least until its packs' downloads have ended.
  static Ptr<RemotePacksStatus> Of(std::vector<Ptr<RemotePackStatus>> packs);

  std::vector<ResourceGroup> Packs() const;
  // Each name followed by a space.
  std::string PacksNames() const;
  // All three are 1 for a view of no packs.
  float TotalSize() const;
  float DownloadedSize() const;
  float Progress() const;
  bool IsPacksLoaded() const;
  bool HasExceptions() const;

  // Ends one frame after the last download.
  bw::Task<> Task;
  Event<ResourceGroup> LoadCompleted;

 private:
  static bw::Task<> WaitForDownloads(Ptr<RemotePacksStatus> view);

  std::vector<Ptr<RemotePackStatus>> _packsToCheck;
};

}  // namespace bw::Core
