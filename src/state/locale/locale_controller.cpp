/*
 * Picks the language in use, records it in the player's data and the preferences, and decides when
 * language files are fetched or dropped. At start-up Init works from the preferences alone;
 * SetStartCurrentLanguage follows once the player's data can be read. For updates, CheckUpdate
 * must come first, as its answer decides whether later download calls fetch anything. Downloads
 * only store files: the table of texts, kept in the base class, changes when a language is loaded.
 */
#include "state/locale/locale_controller.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/file_system.h"
#include "engine/platform/housekeeping.h"
#include "engine/platform/preferences.h"
#include "net/api/locale_request_controller.h"
#include "net/time/server_controller.h"
#include "services/analytics/statistic_producers.h"
#include "shell/util/collections.h"
#include "shell/version_origin.h"
#include "state/player/user_controller.h"

namespace bw::Core {

int LocaleController::LanguageIndex() const {
  // A new player's record has no language until start-up has chosen one.
  const Ptr<UserData> user = _userController->GetState();
  const std::string& language = user && !user->CurrentLanguage().empty() ? user->CurrentLanguage() : CurrentLanguage;
  // The width is part of the key because loading or removing a language can move or add a column
  // while the chosen language stays the same.
  if (language != _indexedLanguage || _indexedColumns != ColumnCount()) {
    const int column = GetLanguageIndex(GetLanguageCode(language));
    // The first column serves until the language is loaded. This miss is not remembered, so the
    // next call searches again and finds a column added meanwhile.
    if (column < 0) return 0;
    _languageIndex = column;
    _indexedLanguage = language;
    _indexedColumns = ColumnCount();
  }
  return _languageIndex;
}

Task<> LocaleController::Init() {
  // Must come first: it replaces the whole table and supplies the first column, to which
  // untranslated texts fall back.
  LoadDefaultLanguage();
  // LoadLanguages loads whatever CurrentLanguage names, so the preference has to be applied before
  // it.
  SetStartLanguageFromPrefs();
  co_await LoadLanguages();
  SetLocaleController(*this);
}

Task<> LocaleController::SetStartCurrentLanguage() {
  const std::string systemLanguage = _device->Facts().Language;
  Log::Info("System language: " + systemLanguage);
  const std::string& chosen = _userController->User().CurrentLanguage();
  const std::string& language = chosen.empty() ? systemLanguage : chosen;
  // A language the catalogue lacks gives way to the default, and so does "russian" outside a
  // release version, which HasLanguage refuses.
  return SetStartLanguage(HasLanguage(language) ? language : DefaultLanguage);
}

// The name is taken by value because the task can outlast the caller's string:
// SetStartCurrentLanguage returns it while its own local text goes away.
Task<> LocaleController::SetStartLanguage(std::string language) {
  if (!co_await LoadLanguageAsync(GetLanguageCode(language))) co_return;
  CurrentLanguage = language;
  _userController->User().SetCurrentLanguage(language);
  _preferences->SetString(UserData::LanguagePrefName, language);
  // Raised last, so that a listener asking for LanguageIndex already gets the new language.
  OnLocaleChanged();
}

void LocaleController::CheckState() {
  std::erase_if(Downloads().Languages, [this](const std::string& code) {
    // DownloadedLanguages holds names in lower case, so the code is translated first. An unknown
    // code becomes an empty name, which is never in that list, and is dropped as well.
    return std::ranges::count(DownloadedLanguages, ToLower(GetLanguageByCode(code))) == 0;
  });
}

Task<> LocaleController::AfterGameUpdate() {
  // The old files must go before the languages are loaded, or they would hide the built-in ones.
  ClearAllFiles();
  ResetVersion();
  co_await LoadLanguages();
  Downloads().LocaleVersion = VersionOrigin::GetIntAppVersion();
}

void LocaleController::ClearLanguages() {
  auto& files = Resolve<IFileSystem>();
  // A link in the folder's place is no walk's way in: it goes, as a link, and what it led to stays.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(LanguagesFolder()))) {
    Guarded([&] { files.Remove(LanguagesFolder()); });
    return;
  }
  if (!files.FolderExists(LanguagesFolder())) return;
  for (const std::string& path : files.List(LanguagesFolder())) Guarded([&] { files.Remove(path); });
}

Task<> LocaleController::UpdateLocale() {
  try {
    // A failed check counts as no update and ends the call quietly.
    if (!co_await _serverController->CheckInternetAsync() || !co_await CheckUpdate()) co_return;
    Log::Info("start update locale");
    co_await UpdateLanguages();
    // The new files take effect only here, when the current language is read again.
    co_await LoadLanguages();
    Log::Info("end update locale");
  } catch (const std::exception& error) {
    Log::Error(error.what());
    throw;
  }
}

Task<bool> LocaleController::CheckUpdate() {
  try {
    _statisticLoadingController->SendLoadingEventByMode("localeCheckUpdate");
    co_return _hasUpdate = co_await _localeRequestController->HasUpdate(DefaultLanguageCode, Downloads().LastUpdate);
  } catch (const std::exception& error) {
    Log::Error(error.what());
    co_return false;
  }
}

Task<> LocaleController::UpdateLanguages() {
  // A copy, because DownloadLanguageAsync may append to the player's list while the downloads run.
  std::vector<std::string> codes = Downloads().Languages;
  if (codes.empty()) codes.emplace_back(DefaultLanguageCode);
  // After a failure the date stays, so that the server offers the same update again.
  if (co_await DownloadAll(codes)) Downloads().LastUpdate = _serverController->GetServerTimeInSeconds().ServerTime;
}

Task<bool> LocaleController::DownloadLanguages() { return DownloadAll(Downloads().Languages); }

Task<bool> LocaleController::DownloadLanguageAsync(std::string languageCode) {
  // Without an update there is nothing to fetch, and that counts as success.
  if (!_hasUpdate) co_return true;
  _statisticLoadingController->SendLoadingEventByMode("StartLoadingLocale");
  const bool arrived = co_await LocaleControllerBase::DownloadLanguageAsync(languageCode);
  _statisticLoadingController->SendLoadingEventByMode(arrived ? "EndLoadingLocaleSuccess" : "EndLoadingLocaleFailed");
  // Noted even when the download failed, so that the next update asks for this language again;
  // CheckState later drops codes that still have no file.
  ListExtensions::AddIfNotContains(Downloads().Languages, languageCode);
  co_return arrived;
}

// When the download fails, the built-in file still serves.
Task<bool> LocaleController::DownloadAndLoadLanguageAsync(std::string languageCode) {
  co_await DownloadLanguageAsync(languageCode);
  co_return co_await LoadLanguageAsync(languageCode);
}

void LocaleController::SetStartLanguageFromPrefs() {
  const auto preferred = _preferences->Find(UserData::LanguagePrefName);
  if (preferred && HasLanguage(*preferred)) CurrentLanguage = *preferred;
}

// The files of an older version are only left over: the built-in languages serve until new ones are downloaded.
void LocaleController::ClearAllFiles() {
  DownloadedLanguages.clear();
  Housekeep("removing the languages of an older version", [this] { _files->Remove(LanguagesFolder()); });
}

void LocaleController::ResetVersion() { Downloads().LastUpdate = 0; }

// Needs a loaded player, which is why no step of Init uses it.
UserLanguagesData& LocaleController::Downloads() const { return *_userController->User().LanguagesData; }

Task<bool> LocaleController::DownloadAll(std::vector<std::string> codes) {
  std::vector<Task<bool>> downloads;
  for (const std::string& code : codes) downloads.push_back(DownloadLanguageAsync(code));
  bool allArrived = true;
  // The await is not short-circuited: with results true, false, true all three are awaited and the
  // answer is false. An empty list gives true.
  for (const Task<bool>& download : downloads) allArrived &= co_await download;
  co_return allArrived;
}

}  // namespace bw::Core
