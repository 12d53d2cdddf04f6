/*
 * Works out the progress of single packs and sums it over a set. Of builds the view, passes on
 * each pack's Loaded event and starts one task that waits for all the downloads; the sums are
 * worked out afresh at each call.
 */
#include "net/packs/remote_packs_status.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "net/packs/content_catalogue.h"

namespace bw::Core {

float RemotePackStatus::DownloadedSize() const {
  // The bytes of a failed attempt do not count: the size falls back to TotalSize for a cached pack
  // and 0 for another.
  if (!OperationHandle || OperationHandle->Error) return CachedSize();
  // A finished download counts as the whole TotalSize, whatever its byte count; a running one with
  // 5242880 bytes counts as 5.
  return OperationHandle->IsDone ? TotalSize : OperationHandle->DownloadedBytes / BytesInMegabyte;
}

bool RemotePackStatus::HasDownloadSucceeded() const { return OperationHandle && OperationHandle->Succeeded(); }

Ptr<RemotePacksStatus> RemotePacksStatus::Of(std::vector<Ptr<RemotePackStatus>> packs) {
  const auto view = Make<RemotePacksStatus>();
  view->_packsToCheck = std::move(packs);
  for (const auto& pack : view->_packsToCheck)
    pack->Loaded.Subscribe(*view, [&completed = view->LoadCompleted](ResourceGroup group) { completed(group); });
  if (!view->_packsToCheck.empty()) view->Task = WaitForDownloads(view);
  return view;
}

// Takes the Ptr by value, so the suspended coroutine itself keeps the view alive.
Task<> RemotePacksStatus::WaitForDownloads(Ptr<RemotePacksStatus> view) {
  // The type needs its namespace here, as the member named Task hides it.
  for (const auto& pack : view->_packsToCheck) co_await bw::Task<>(pack->DownloadTask);
  co_await NextFrame();
}

std::vector<ResourceGroup> RemotePacksStatus::Packs() const {
  std::vector<ResourceGroup> groups;
  for (const auto& pack : _packsToCheck) groups.push_back(pack->CurrentPack);
  return groups;
}

std::string RemotePacksStatus::PacksNames() const {
  std::string names;
  for (const auto& pack : _packsToCheck) names += EnumName(pack->CurrentPack) + " ";
  return names;
}

float RemotePacksStatus::TotalSize() const {
  // Starting both sums at 1 makes an empty view 1 / 1, which is complete.
  float size = _packsToCheck.empty() ? 1 : 0;
  for (const auto& pack : _packsToCheck) size += pack->TotalSize;
  return size;
}

float RemotePacksStatus::DownloadedSize() const {
  float size = _packsToCheck.empty() ? 1 : 0;
  for (const auto& pack : _packsToCheck) size += pack->DownloadedSize();
  return size;
}

float RemotePacksStatus::Progress() const {
  const float total = TotalSize();
  // Packs of 30 and 10 megabytes, with 10 of the first downloaded and the second cached, give 20 /
  // 40 = 0.5. A total of 0 counts as complete instead of being divided by.
  return total > 0 ? DownloadedSize() / total : 1;
}

bool RemotePacksStatus::IsPacksLoaded() const {
  return std::ranges::all_of(_packsToCheck, &RemotePackStatus::IsPackLoaded);
}

bool RemotePacksStatus::HasExceptions() const {
  return std::ranges::any_of(_packsToCheck,
                             [](const auto& pack) { return pack->OperationHandle && pack->OperationHandle->Error; });
}

}  // namespace bw::Core
