#include "state/locale/locale_controller_base.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/json/serialize.h"
#include "engine/platform/disk_room.h"
#include "engine/platform/file_system.h"
#include "net/api/locale_request_controller.h"
#include "net/soft_update/content_check.h"
#include "shell/util/collections.h"
#include "shell/version_origin.h"

namespace bw::Core {
namespace {

// The group of the built-in language files.
constexpr std::string_view LanguagesGroup = "languages";
// Anything shorter is an error message, not a language file.
constexpr size_t SmallestDownload = 100;

std::vector<LanguageData> ReadCatalogue() {
  const Json tree = Json::Parse(ReadTextAsset("languages"), "languages");
  const JsonIn list(tree, "languages");
  std::vector<LanguageData> catalogue;
  for (const JsonIn& entry : list.Elements())
    catalogue.push_back({entry.At("Code").String(), entry.At("Name").String()});
  return catalogue;
}

LanguageSource ReadLanguage(const std::string& code, std::string_view bytes) try {
  return LanguageSource::Deserialize(bytes);
} catch (const std::exception& error) {
  throw std::runtime_error(Format("{0}.bytes: {1}", code, error.what()));
}

// A download that would fail the content check, which the shipped languages pass.
struct FaultyLanguage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws unless the download's terms, over the built-in language of that code as the game reads them, pass the
// content check: a malformed placeholder or a glyph that no font has would show only when its text is
// drawn.
void ExpectSoundLanguage(const std::string& code, const std::string& bytes) {
  LanguageSource download;
  try {
    download = LanguageSource::Deserialize(bytes);
  } catch (const std::exception&) {
    return;  // for `StoreDownload` to refuse, as it refuses whatever is no language file
  }
  if (!Assets().Find<TextAsset>(code, LanguagesGroup)) return;  // no built-in file: nothing to check it against
  LanguageSource merged = LanguageSource::Deserialize(ReadTextAsset(code, LanguagesGroup));
  for (const auto& [term, row] : download.Dictionary) merged.Dictionary.insert_or_assign(term, row);
  // Only the download's own texts count: a term that it adds may be missing from the other languages, which then
  // show the English text, as they do for every term that they lack.
  for (const std::string& problem : Core::FindContentProblems({{code, merged.Serialize()}})) {
    const auto ofTerm = [&](const auto& row) {
      return problem.starts_with(Format("texts/{0}: {1}: ", code, row.first));
    };
    if (std::ranges::any_of(download.Dictionary, ofTerm)) throw FaultyLanguage(Format("{0}.bytes: {1}", code, problem));
  }
}

}  // namespace

// The controller is made with the container, where a damaged file could only end the program.
LocaleControllerBase::LocaleControllerBase() {
  try {
    _catalogue = ReadCatalogue();
  } catch (const std::exception& error) {
    _catalogueError = error.what();
  }
}

std::string LocaleControllerBase::GetTranslation(const std::string& term) const {
  if (auto text = TryGetTranslation(term)) return std::move(*text);
  Log::Warning("Problem with translation term " + term);
  return term;
}

std::optional<std::string> LocaleControllerBase::TryGetTranslation(const std::string& term) const {
  const auto found = _table.Dictionary.find(term);
  if (term.empty() || found == _table.Dictionary.end()) return std::nullopt;

  const auto& row = found->second.Languages;
  const size_t column = LanguageIndex();
  const bool isTranslated = column < row.size() && row[column] != "";
  return row.empty() ? "" : row[isTranslated ? column : 0].value_or("");
}

int LocaleControllerBase::GetLanguageIndex(const std::string& code) const {
  const auto found = std::ranges::find(_table.Languages, code, &LanguageData::Code);
  return found == _table.Languages.end() ? -1 : static_cast<int>(found - _table.Languages.begin());
}

bool LocaleControllerBase::HasLanguage(const std::string& lang) const {
  if (!VersionOrigin::IsReleaseVersion() && EqualsIgnoreCase(lang, "russian")) return false;
  return std::ranges::any_of(_catalogue, [&](const LanguageData& language) {
    return EqualsIgnoreCase(language.Name, lang) || EqualsIgnoreCase(language.Code, lang);
  });
}

std::string LocaleControllerBase::GetLanguageByCode(const std::string& code) const {
  const auto found = std::ranges::find(_catalogue, code, &LanguageData::Code);
  return found == _catalogue.end() ? "" : found->Name;
}

std::string LocaleControllerBase::GetLanguageCode(const std::string& language) const {
  for (const auto& [code, name] : _catalogue) {
    if (name == language || code == language) return code;
  }
  return "";
}

std::string LocaleControllerBase::CurrentLanguageCode() const {
  const auto found = std::ranges::find(_catalogue, CurrentLanguage, &LanguageData::Name);
  return found == _catalogue.end() ? DefaultLanguageCode : found->Code;
}

void LocaleControllerBase::LoadDefaultLanguage() {
  if (_catalogueError) throw std::runtime_error(*_catalogueError);
  _table = ReadLanguage(DefaultLanguageCode, ReadTextAsset(DefaultLanguageCode, LanguagesGroup));
  if (_table.Languages.empty()) _table.Languages.emplace_back();
  if (_table.Languages.front().Code.empty()) _table.Languages.front() = {DefaultLanguageCode, DefaultLanguage};
  Log::Info("default language loaded");
}

Task<bool> LocaleControllerBase::LoadLanguages() {
  const auto current = std::ranges::find(_catalogue, CurrentLanguage, &LanguageData::Name);
  const bool folderRead = Guarded(
      [&] {
        CheckFolder();
        if (current != _catalogue.end() && IsLanguageDataDownloaded(*current)) MarkDownloaded(current->Name);
      },
      Log::Error);
  return folderRead && current != _catalogue.end() ? LoadLanguageAsync(current->Code) : FromResult(folderRead);
}

// A language file is small enough to be read within a frame.
Task<bool> LocaleControllerBase::LoadLanguageAsync(std::string languageCode) {
  return FromResult(LoadLanguage(languageCode));
}

bool LocaleControllerBase::LoadLanguage(const std::string& languageCode) {
  return Guarded(
      [&] {
        CheckFolder();
        const std::string path = GetLanguageFilepath(languageCode);
        if (_files->FileExists(path)) {
          const std::string bytes = _files->Read(path);
          try {
            return DeserializeAndAddLanguage(languageCode, bytes);
          } catch (const std::exception& error) {
            // Kept aside rather than read and refused at every start; the built-in file serves until a new download.
            Log::Warning(
                Excerpt("A damaged download gives way to the built-in language: " + std::string(error.what())));
            _files->SetAside(path);
          }
        }
        DeserializeAndAddLanguage(languageCode, ReadTextAsset(languageCode, LanguagesGroup));
      },
      Log::Error);
}

void LocaleControllerBase::AddNewLanguage(const LanguageData& languageData, const LanguageSource::Terms& terms) {
  if (GetLanguageIndex(languageData.Code) < 0) _table.Languages.push_back(languageData);
  const size_t column = GetLanguageIndex(languageData.Code);

  for (const auto& [term, source] : terms) {
    // A new term keeps its text in the first column, where it serves every language.
    const auto [entry, isNew] = _table.Dictionary.try_emplace(term, source);
    if (isNew || source.Languages.empty()) continue;
    auto& row = entry->second.Languages;
    if (row.size() <= column) row.resize(column + 1, "");
    row[column] = source.Languages.front();
  }
  Log::Info(Format("Language {0} added", languageData.Name));
}

// The cells go with the heading, or every later language would read its neighbour's texts.
void LocaleControllerBase::OnLoadLanguageFileNotFound(const std::string& languageCode) {
  const int column = GetLanguageIndex(languageCode);
  if (column <= 0) return;
  _table.Languages.erase(_table.Languages.begin() + column);
  for (auto& [term, row] : _table.Dictionary) {
    if (column < std::ssize(row.Languages)) row.Languages.erase(row.Languages.begin() + column);
  }
}

Task<bool> LocaleControllerBase::DownloadLanguageAsync(std::string languageCode) {
  try {
    const std::optional<std::string> bytes = co_await _localeRequestController->GetLocaleAsync(languageCode);
    // Off the main thread, as the check reads the whole content.
    if (bytes) co_await RunOnWorker([languageCode, text = *bytes] { ExpectSoundLanguage(languageCode, text); });
    co_return StoreDownload(languageCode, bytes);
  } catch (const FaultyLanguage& error) {
    Log::Warning("A downloaded language is refused, and what was installed stays: " + Excerpt(error.what()));
    co_return false;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    co_return false;
  }
}

Task<bool> LocaleControllerBase::DownloadAndLoadLanguageAsync(std::string languageCode) {
  if (!co_await DownloadLanguageAsync(languageCode)) co_return false;
  co_return co_await LoadLanguageAsync(languageCode);
}

void LocaleControllerBase::DownloadLanguage(const std::string& languageCode) {
  Guarded(
      [&] {
        const std::optional<std::string> bytes = _localeRequestController->GetLocale(languageCode);
        if (bytes) ExpectSoundLanguage(languageCode, *bytes);
        StoreDownload(languageCode, bytes);
      },
      Log::Error);
}

void LocaleControllerBase::DownloadAndLoadLanguage(const std::string& languageCode) {
  DownloadLanguage(languageCode);
  LoadLanguage(languageCode);
}

std::string LocaleControllerBase::LanguagesFolder() {
  return Resolve<IFileSystem>().PersistentDataFolder() + "/languages";
}

void LocaleControllerBase::CheckFiles() {
  Guarded(
      [this] {
        CheckFolder();
        for (const LanguageData& language : _catalogue) {
          if (IsLanguageDataDownloaded(language)) MarkDownloaded(language.Name);
        }
      },
      Log::Error);
}

// Codes also come from the save, so one that would lead out of the folder is refused.
std::string LocaleControllerBase::GetLanguageFilepath(const std::string& code) {
  if (Contains(code, "/")) throw std::invalid_argument(code + " is no language code");
  return LanguagesFolder() + "/" + code + ".bytes";
}

// The folder is walked, and a walk never goes through a link: a link in its place goes, as a link, and a folder of the
// game's own takes its place. What the link led to is left as it was.
void LocaleControllerBase::CheckFolder() const {
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(LanguagesFolder())))
    _files->Remove(LanguagesFolder());
  _files->CreateFolder(LanguagesFolder());
}

bool LocaleControllerBase::IsLanguageDataDownloaded(const LanguageData& language) const {
  for (const std::filesystem::path path : _files->List(LanguagesFolder())) {
    const std::string fileName = path.filename();
    if (!Contains(Split(fileName, '.').front(), language.Code)) continue;
    Log::Info(language.Code + " exist");
    return true;
  }
  return false;
}

void LocaleControllerBase::MarkDownloaded(const std::string& name) {
  if (!name.empty()) ListExtensions::AddIfNotContains(DownloadedLanguages, ToLower(name));
}

void LocaleControllerBase::DeserializeAndAddLanguage(const std::string& languageCode, std::string_view bytes) {
  const LanguageSource file = ReadLanguage(languageCode, bytes);
  Log::Info(Format("Language {0} loaded", file.Languages.empty() ? "" : file.Languages.front().Name));
  AddNewLanguage({languageCode, GetLanguageByCode(languageCode)}, file.Dictionary);
}

bool LocaleControllerBase::StoreDownload(const std::string& languageCode, const std::optional<std::string>& bytes) {
  if (!bytes || bytes->size() < SmallestDownload) return false;
  Log::Info(languageCode + " downloaded");
  // A file in the folder hides the built-in one, so an answer that is no language file must never get there.
  ReadLanguage(languageCode, *bytes);

  CheckFolder();
  const std::string path = GetLanguageFilepath(languageCode);
  DiskRoom::EnsureRoomForSave(path, bytes->size());
  _files->WriteAtomically(path, *bytes);
  Log::Info(Format("File {0} saved", path));
  MarkDownloaded(GetLanguageByCode(languageCode));
  return true;
}

}  // namespace bw::Core
