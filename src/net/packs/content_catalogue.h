// Knows where each asset group comes from: shipped with the game, or as a pack on the static host. A pack is a baked
// group folder, zipped; it is checked, unpacked into the cache and mounted. A group that ships is never fetched.
//
//   <base>/catalog.json       {"Packs": [{"Name": "location8", "Size": 1234567, "Crc": "8f3a01c2"}]}
//   <base>/<Name>-<Crc>.zip
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/json/record.h"

namespace bw {
class IFileSystem;
class IHttpTransport;
struct Settings;
}  // namespace bw

namespace bw::Core {

struct PackDownload {
  std::int64_t DownloadedBytes = 0;
  bool IsDone = false;
  std::optional<std::string> Error;

  bool Succeeded() const { return IsDone && !Error; }
};

struct RemotePack {
  std::string Name;
  std::int64_t Size = 0;  // of the archive, in bytes
  std::string Crc;        // of the archive, as eight hexadecimal digits

  BW_RECORD(Name, Size, Crc);
};

class ContentCatalogue : public Scoped {
 public:
  // Takes the list of packs from the host, or from the last start that could, and mounts those in the cache. The first
  // time, it clears what an unpacking that was killed left in the cache.
  Task<> Refresh(bool isOnline);

  bool HasKey(const std::string& name) const;
  bool IsRemote(const std::string& name) const { return _remotePacks.contains(name); }

  // These are for remote packs only.
  std::string AddressOf(const std::string& name) const;
  // 0 for a pack that is in the cache.
  std::int64_t GetDownloadSize(const std::string& name) const;
  Ptr<const PackDownload> StartDownload(const std::string& name);
  bool ClearCache(const std::string& name);

  void ClearAllCaches();
  std::int64_t CacheBytes() const;

 private:
  Task<std::optional<std::string>> FetchList();
  void AdoptList(const std::string& text);
  void MountIfCached(const RemotePack& pack);
  Task<> Download(RemotePack pack, Ptr<PackDownload> download);
  bool IsCached(const RemotePack& pack) const;
  std::string ExpansionsPath() const;
  std::filesystem::path CacheFolder() const;

  Inject<IFileSystem> _files;
  Inject<IHttpTransport> _transport;
  Inject<Settings> _settings;
  std::map<std::string, RemotePack> _remotePacks;
  bool _clearedKilledInstalls = false;
};

}  // namespace bw::Core
