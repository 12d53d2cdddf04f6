#include "net/soft_update/soft_update_controller.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>

#include "engine/async/wait.h"
#include "engine/json/serialize.h"
#include "engine/platform/disk_room.h"
#include "engine/platform/file_system.h"
#include "engine/platform/folder_access.h"
#include "engine/platform/housekeeping.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "net/http/exchange.h"
#include "net/http/text_decoding.h"
#include "net/soft_update/archive.h"
#include "net/soft_update/content_check.h"
#include "net/soft_update/staged_folder.h"
#include "shell/version_origin.h"

namespace bw::Core {

// The manifest, "update.json".
struct SoftUpdateJsonWrapper {
  int version = 0;
  bool needValidate = false;
  std::string crc;  // of the whole archive, in hexadecimal

  BW_RECORD(version, needValidate, crc);
};

namespace {

namespace fs = std::filesystem;

constexpr const char* GameVersionKey = "GameVersion";
// The fingerprint of the installed files when they last passed the content check.
constexpr const char* CheckedKey = "SoftUpdateChecked";
// The app version and the number of the last update that the game could not start on.
constexpr const char* RefusedKey = "SoftUpdateRefused";
constexpr std::chrono::seconds RequestLimit{4};
constexpr std::int64_t ManifestBytes = 64 << 10;

std::string ArchiveName(const SoftUpdateJsonWrapper& manifest) { return UpdateArchiveName(manifest.version); }
std::string RefusedMark(int version) { return fmt::format("{}:{}", VersionOrigin::GetIntAppVersion(), version); }

// Content that the game would not start or play on.
struct FaultyContent : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The files of an update's folder as the game reads them: two of one name, or one that cannot be read, fail the update.
ContentListing ListUpdate(const fs::path& folder) try {
  return ListContentFolder(folder);
} catch (const std::exception& error) {
  throw FaultyContent(error.what());
}

ContentFiles ReadUpdate(const fs::path& folder) try {
  return ReadContentFolder(folder);
} catch (const std::exception& error) {
  throw FaultyContent(error.what());
}

// Throws when the content that the files would make fails the content check. The message gives the first fault in a
// file of the update, or else the first of all, as a fault may show only where another file refers to the update's.
void RefuseIfFaulty(const ContentFiles& texts) {
  const std::vector<std::string> problems = FindContentProblems(texts);
  if (problems.empty()) return;
  const auto inUpdate = std::ranges::find_if(problems, [&](const std::string& problem) {
    return std::ranges::any_of(texts, [&](const auto& file) { return problem.starts_with(file.first + ":"); });
  });
  const std::string more = problems.size() > 1 ? fmt::format(" (and {} more)", problems.size() - 1) : "";
  throw FaultyContent((inUpdate != problems.end() ? *inUpdate : problems.front()) + more);
}

// Tells whether the files, or the game that they were checked against, have changed since: a CRC-32 of every name
// and text, after the app version.
std::string FingerprintOf(const ContentFiles& texts) {
  uLong crc = crc32_z(0, nullptr, 0);
  const auto add = [&](std::string_view bytes) {
    crc = crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    crc = crc32_z(crc, reinterpret_cast<const Bytef*>(""), 1);  // ends each part, so that none runs into the next
  };
  for (const auto& [name, text] : texts) add(name), add(text);
  return fmt::format("{}:{:08x}", VersionOrigin::GetIntAppVersion(), crc);
}

}  // namespace

int SoftUpdateController::GetSoftUpdateVersion() { return Resolve<IPreferences>().GetInt(SoftUpdateKey); }

void SoftUpdateController::SetSoftUpdateVersion(int version) { Resolve<IPreferences>().SetInt(SoftUpdateKey, version); }

std::string SoftUpdateController::Get(const std::string& filename) const {
  return DecodeText(_files->Read(_updateFiles.at(filename)));
}

std::unique_ptr<std::istream> SoftUpdateController::GetStream(const std::string& filename) const {
  auto stream = std::make_unique<std::ifstream>(VersionFolder() / filename, std::ios::binary);
  if (!*stream) throw std::runtime_error("The soft update has no file " + filename);
  return stream;
}

Task<> SoftUpdateController::InitAsync(bool hasInternet) {
  _logger.Log("soft");
  Housekeep("clearing what a killed install of an update left",
            [folder = UpdatesFolder()] { ClearKilledReplacements(folder); });
  if (hasInternet) co_await CheckAsync();
  CheckFiles();
  if (!_checkedInstalled) co_await SetAsideIfFaulty();
}

// What is installed may come from an older version of the game, or have been damaged on disk since it was checked.
// Files that were checked as they stand, by this version of the game, are not checked again.
Task<> SoftUpdateController::SetAsideIfFaulty() {
  if (_updateFiles.empty()) co_return;
  try {
    _preferences->SetString(
        CheckedKey, co_await RunOnWorker([folder = VersionFolder(), checked = _preferences->GetString(CheckedKey)] {
          const ContentFiles texts = ReadUpdate(folder);
          std::string fingerprint = FingerprintOf(texts);
          if (fingerprint != checked) RefuseIfFaulty(texts);
          return fingerprint;
        }));
  } catch (const std::exception& error) {
    SetAsideAtStart(error.what());
  }
}

void SoftUpdateController::SetAsideAtStart(const std::string& fault) {
  SetAside(fmt::format("The installed soft update is set aside, and the game starts on its own content: {0}", fault));
}

// Content may pass the check and still fail the start. The number is refused, or the host would bring the same update
// back at the next start; the files and the preferences reach the disk now, as a game stuck at its loader is likely
// to be killed.
void SoftUpdateController::StartFailed(const std::string& reason) {
  if (_updateFiles.empty()) return;
  if (const int version = GetSoftUpdateVersion(); version != 0)
    _preferences->SetString(RefusedKey, RefusedMark(version));
  SetAside(
      fmt::format("The game could not start on the installed soft update, which is set aside; the next start "
                  "is on its own content: {0}",
                  reason));
  Guarded([&] { _preferences->Save(); });
}

void SoftUpdateController::SetAside(const std::string& warning) {
  _logger.LogWarn("{0}", warning);
  _updateFiles.clear();
  DropSoftUpdate();
  Guarded([&] { _files->SetAside(VersionFolder()); });
}

Task<> SoftUpdateController::CheckAsync() {
  try {
    co_await FetchAndInstall();
  } catch (const HttpTimeLimitError& error) {
    _logger.LogWarn("soft update: {0}", error.what());
  } catch (const HttpRequestError& error) {
    _logger.LogWarn("soft update Ошибка HTTP-запроса: {0}", error.what());
  } catch (const HttpCancelledError& error) {
    _logger.LogWarn("soft update Запрос был отменен: {0}", error.what());
  } catch (const FaultyContent& error) {
    _logger.LogWarn("The soft update is refused, and what was installed stays: {0}", error.what());
  } catch (const std::exception& error) {
    _logger.LogWarn("soft update Неожиданная ошибка: {0}", error.what());
  }
}

Task<> SoftUpdateController::FetchAndInstall() {
  _client->SetTimeout(RequestLimit);
  const UniResponse response =
      co_await _client->GetAsync(BaseUrl() + "update.json", {.TimeLimit = RequestLimit, .MostBytes = ManifestBytes});
  if (!response.IsSuccessStatusCode) {
    RemoveUpdatesOfOlderApp();
    _logger.Log("soft update: network error or no soft updates, code: {0}", response.StatusCode);
    co_return;
  }

  const auto manifest = FromJson<SoftUpdateJsonWrapper>(response.GetString());
  if (_preferences->GetString(RefusedKey) == RefusedMark(manifest.version)) {
    _logger.Log("soft update {0} is refused: the game could not start on it", manifest.version);
    co_return;
  }
  if (_files->FileExists(VersionFolder() / ArchiveName(manifest))) co_return RememberInstalled(manifest.version);

  const std::int64_t archiveLimit = _settings->ArchiveLimitBytes();
  HttpResponse download = co_await Exchange(
      *_transport, {.Url = BaseUrl() + ArchiveName(manifest), .Timeout = RequestLimit, .MostBytes = archiveLimit});
  if (!download.IsSuccess()) {
    _logger.Log(download.Problem());
    _logger.LogError("soft update: zip error");
    co_return;
  }
  // What passed the check as it was installed is not checked again at the next start.
  _preferences->SetString(CheckedKey,
                          co_await Install(manifest, std::move(download.Body), {.MostBytes = archiveLimit}));
  _checkedInstalled = true;
  _needValidateState = manifest.needValidate;
  RememberInstalled(manifest.version);
}

// Off the main thread, as checking and unpacking take long enough to be seen. The files are held to the content check
// before they replace anything. The archive is kept beside its files: its presence marks the update as installed.
// The answer is the fingerprint of the files that passed.
Task<std::string> SoftUpdateController::Install(const SoftUpdateJsonWrapper& manifest, std::string archive,
                                                Archive::Limits limits) {
  return RunOnWorker([folder = VersionFolder(), name = ArchiveName(manifest), crc = manifest.crc,
                      archive = std::move(archive), limits] {
    if (!Archive::MatchesCrc(archive, crc)) throw std::runtime_error(name + " does not match its CRC");
    std::string fingerprint;
    ReplaceFolder(folder, [&](const fs::path& staged) {
      Archive::Unzip(archive, staged, Archive::Layout::Flat, limits);
      // Beside its files before they are listed, as the game will find it at the next start: a file of the archive's
      // name refuses the update here, and not after it has replaced what was installed.
      DiskRoom::EnsureRoomForSave(staged, archive.size());
      WriteOwnerOnly(staged / name, archive);
      const ContentFiles texts = ReadUpdate(staged);
      RefuseIfFaulty(texts);
      fingerprint = FingerprintOf(texts);
    });
    return fingerprint;
  });
}

void SoftUpdateController::RemoveUpdatesOfOlderApp() {
  if (!_preferences->HasKey(SoftUpdateKey) || !_preferences->HasKey(GameVersionKey)) return;
  if (_preferences->GetInt(GameVersionKey) == VersionOrigin::GetIntAppVersion()) return;
  // What was set aside is kept: only the updates themselves go, and the folder when nothing else is left in it.
  Housekeep("removing the updates of an older version", [folder = UpdatesFolder()] {
    if (!fs::exists(fs::symlink_status(folder))) return;
    // A link in the folder's place, or in it, goes as a link: what it leads to is not the game's.
    if (!fs::is_directory(fs::symlink_status(folder))) return RemoveWhole(folder);
    for (const fs::path& path : ListFolder(folder))
      if (path.filename().string().find(".bad") == std::string::npos) RemoveWhole(path);
    if (ListFolder(folder).empty()) RemoveWhole(folder);  // only when nothing else is left in it
  });
  RememberInstalled(0);
}

void SoftUpdateController::RememberInstalled(int version) {
  SetSoftUpdateVersion(version);
  _preferences->SetInt(GameVersionKey, VersionOrigin::GetIntAppVersion());
}

// The files that the content check reads, and no others.
void SoftUpdateController::CheckFiles() {
  try {
    if (!_files->FolderExists(VersionFolder())) return;
    for (const auto& [name, path] : ListUpdate(VersionFolder())) _updateFiles.emplace(name, path);
  } catch (const FaultyContent& error) {
    SetAsideAtStart(error.what());
  } catch (const std::exception&) {
    _logger.Log("soft update scan error");
  }
}

std::string SoftUpdateController::BaseUrl() const {
  return fmt::format("{}/projects/brasswick{}/softupdates/android/{}/", _settings->StaticHost,
                     VersionOrigin::IsReleaseVersion() ? "" : "-test", VersionOrigin::GetIntAppVersion());
}

fs::path SoftUpdateController::UpdatesFolder() const { return fs::path(_files->PersistentDataFolder()) / "updates"; }

fs::path SoftUpdateController::VersionFolder() const {
  return UpdatesFolder() / std::to_string(VersionOrigin::GetIntAppVersion());
}

}  // namespace bw::Core
