#include "net/packs/content_catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/sprite.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/json/serialize.h"
#include "engine/platform/disk_room.h"
#include "engine/platform/file_system.h"
#include "engine/platform/folder_access.h"
#include "engine/platform/housekeeping.h"
#include "engine/platform/settings.h"
#include "engine/rig/rig_data.h"
#include "net/http/exchange.h"
#include "net/soft_update/archive.h"
#include "net/soft_update/staged_folder.h"
#include "shell/version_origin.h"

namespace bw::Core {

struct RemotePackList {
  std::vector<RemotePack> Packs;

  BW_RECORD(Packs);
};

namespace {

namespace fs = std::filesystem;

constexpr const char* ListFile = "catalog.json";
constexpr const char* CrcFile = ".crc";  // in a cached pack's folder: which edition it is
constexpr std::chrono::seconds ListLimit{4};
constexpr std::int64_t ListBytes = 1 << 20;
// A pack may take as long as a slow line needs for its size, and no longer.
constexpr std::chrono::seconds PackBaseLimit{4};
constexpr std::int64_t SlowestBytesPerSecond = 32 << 10;

// Throws unless the unpacked pack mounts as a group, every file that its index names is there, and every rig in it
// reads whole with its pictures: the game would meet each fault only when it draws from the pack. Mounted on a
// catalogue of its own, so that nothing that the game has mounted changes meanwhile.
void ExpectSoundPack(const fs::path& unpacked) {
  Catalogue scratch;
  scratch.Mount(unpacked);
  // As the game loads the group to draw from it: every file and atlas page that the index names must be there.
  if (const LoadHandle whole = scratch.LoadGroup(unpacked.filename().string()); whole.Failed())
    throw std::runtime_error(whole.Error());
  constexpr std::string_view RigSuffix = ".rig";
  for (const Asset* asset : scratch.Locate(unpacked.filename().string())) {
    const auto* text = dynamic_cast<const TextAsset*>(asset);
    if (!text) continue;
    const std::string bytes = text->Read();
    if (!asset->Name.ends_with(RigSuffix)) continue;
    const std::string rig = asset->Name.substr(0, asset->Name.size() - RigSuffix.size());
    RigData::Read(
        rig, {.ReadText =
                  [&](std::string_view file) {
                    const auto* found = scratch.Find<TextAsset>(fmt::format("{}{}", file, RigSuffix));
                    if (!found) throw std::runtime_error(fmt::format("The pack has no rig {}", file));
                    return found->Read();
                  },
              .FindPicture = [&](std::string_view id) { return scratch.Find<Sprite>(fmt::format("{}/{}", rig, id)); }});
  }
}

// A name and a CRC become parts of paths and addresses, so they may hold nothing that means something there.
bool IsPlainWord(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

RemotePackList ParseList(const std::string& text) {
  auto list = FromJson<RemotePackList>(text);
  for (const RemotePack& pack : list.Packs) {
    if (!IsPlainWord(pack.Name) || !IsPlainWord(pack.Crc) || pack.Size <= 0)
      throw std::runtime_error(fmt::format("The entry \"{}\" is not valid", pack.Name));
  }
  return list;
}

std::chrono::milliseconds PackLimit(std::int64_t size) {
  return PackBaseLimit + std::chrono::milliseconds(size * 1000 / SlowestBytesPerSecond);
}

}  // namespace

Task<> ContentCatalogue::Refresh(bool isOnline) {
  if (!std::exchange(_clearedKilledInstalls, true)) {
    Housekeep("clearing what a killed install of a content pack left",
              [folder = CacheFolder()] { ClearKilledReplacements(folder); });
  }
  const fs::path listPath = CacheFolder() / ListFile;
  std::optional<std::string> list;
  if (isOnline) list = co_await FetchList();
  try {
    if (list) {
      _files->CreateFolder(CacheFolder());
      DiskRoom::EnsureRoomForSave(listPath, list->size());
      _files->WriteAtomically(listPath, *list);
    }
    if (_files->FileExists(listPath)) AdoptList(_files->Read(listPath));
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("The stored list of content packs is unusable: {}", error.what()));
  }
}

Task<std::optional<std::string>> ContentCatalogue::FetchList() {
  HttpResponse response = co_await Exchange(
      *_transport, {.Url = ExpansionsPath() + "/" + ListFile, .Timeout = ListLimit, .MostBytes = ListBytes});
  if (response.Failure == HttpFailure::TooLarge)
    Log::Warning(fmt::format("The host's list of content packs is unusable: {}", response.Error));
  if (!response.IsSuccess()) co_return std::nullopt;
  try {
    ParseList(response.Body);
    co_return std::move(response.Body);
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("The host's list of content packs is unusable: {}", error.what()));
    co_return std::nullopt;
  }
}

void ContentCatalogue::AdoptList(const std::string& text) {
  for (const RemotePack& pack : ParseList(text).Packs) {
    if (HasKey(pack.Name)) continue;
    _remotePacks[pack.Name] = pack;
    MountIfCached(pack);
  }
}

void ContentCatalogue::MountIfCached(const RemotePack& pack) {
  try {
    if (IsCached(pack)) Assets().Mount(CacheFolder() / pack.Name);
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("The cached pack {} is damaged: {}", pack.Name, error.what()));
    ClearCache(pack.Name);
  }
}

bool ContentCatalogue::HasKey(const std::string& name) const { return IsRemote(name) || Assets().HasGroup(name); }

std::string ContentCatalogue::AddressOf(const std::string& name) const {
  return fmt::format("{}/{}-{}.zip", ExpansionsPath(), name, _remotePacks.at(name).Crc);
}

std::int64_t ContentCatalogue::GetDownloadSize(const std::string& name) const {
  const RemotePack& pack = _remotePacks.at(name);
  return IsCached(pack) ? 0 : pack.Size;
}

Ptr<const PackDownload> ContentCatalogue::StartDownload(const std::string& name) {
  const auto download = Make<PackDownload>();
  Download(_remotePacks.at(name), download);
  return download;
}

Task<> ContentCatalogue::Download(RemotePack pack, Ptr<PackDownload> download) {
  const fs::path folder = CacheFolder() / pack.Name;
  const Archive::Limits limits{.MostBytes = _settings->ArchiveLimitBytes()};
  try {
    if (pack.Size > limits.MostBytes)
      throw std::runtime_error(fmt::format("The pack is larger than the limit of {} bytes", limits.MostBytes));
    // The reply may be no longer than the size that the list declares.
    const std::unique_ptr<IHttpExchange> exchange =
        _transport->Start({.Url = AddressOf(pack.Name), .Timeout = PackLimit(pack.Size), .MostBytes = pack.Size});
    co_await WaitUntil([&] {
      download->DownloadedBytes = std::min(exchange->DownloadedBytes(), pack.Size);
      return exchange->IsDone();
    });
    HttpResponse response = exchange->TakeResponse();
    if (!response.IsSuccess()) throw std::runtime_error(response.Problem());

    co_await RunOnWorker([archive = std::move(response.Body), crc = pack.Crc, folder, limits] {
      if (!Archive::MatchesCrc(archive, crc)) throw std::runtime_error("The archive does not match its CRC");
      ReplaceFolder(folder, [&](const fs::path& staged) {
        Archive::Unzip(archive, staged, Archive::Layout::Folders, limits);
        ExpectSoundPack(staged);
        // The mark is written once the pack is mounted; its room is kept now, while a refusal still leaves the old
        // pack in place.
        DiskRoom::EnsureRoomForSave(staged / CrcFile, crc.size());
      });
    });
    Assets().Mount(folder);
    // Last of all, so that only a pack that could be mounted counts as cached.
    _files->Write(folder / CrcFile, pack.Crc);
  } catch (const std::exception& error) {
    download->Error = fmt::format("{}: {}", AddressOf(pack.Name), error.what());
  }
  download->IsDone = true;
}

bool ContentCatalogue::ClearCache(const std::string& name) {
  if (!IsRemote(name)) return false;
  Assets().Unmount(name);
  return Housekeep("removing the cached pack " + name, [&] { RemoveWhole(CacheFolder() / name); });
}

void ContentCatalogue::ClearAllCaches() {
  for (const auto& [name, pack] : _remotePacks) Assets().Unmount(name);
  _files->Remove(CacheFolder());
}

std::int64_t ContentCatalogue::CacheBytes() const {
  // Links are counted as nothing, and never walked through.
  std::int64_t bytes = 0;
  std::vector<fs::path> folders{CacheFolder()};
  while (!folders.empty()) {
    const fs::path folder = folders.back();
    folders.pop_back();
    std::vector<fs::path> inside;
    try {
      inside = ListFolder(folder);
    } catch (const std::exception&) {
      continue;
    }
    for (const fs::path& path : inside) {
      std::error_code gone;
      const fs::file_status status = fs::symlink_status(path, gone);
      if (fs::is_directory(status)) folders.push_back(path);
      if (fs::is_regular_file(status)) bytes += static_cast<std::int64_t>(fs::file_size(path, gone));
    }
  }
  return bytes;
}

bool ContentCatalogue::IsCached(const RemotePack& pack) const {
  const fs::path crcFile = CacheFolder() / pack.Name / CrcFile;
  return _files->FileExists(crcFile) && _files->Read(crcFile) == pack.Crc;
}

std::string ContentCatalogue::ExpansionsPath() const {
  constexpr const char* mainUrl = "/projects/brasswick/expansions";
  constexpr const char* testUrl = "/projects/brasswick-test/expansions";
  return fmt::format("{}{}/Android", _settings->StaticHost, VersionOrigin::IsReleaseVersion() ? mainUrl : testUrl);
}

fs::path ContentCatalogue::CacheFolder() const { return fs::path(_files->PersistentDataFolder()) / "packs"; }

}  // namespace bw::Core
