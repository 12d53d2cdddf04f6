// The game's texts as one table. English is built in, stands in the first column and fills every gap; any other
// language is merged in as a further column, from a downloaded file if there is one and else from a built-in one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "state/locale/language_source.h"

namespace bw {
class IFileSystem;
}

namespace bw::Core {

class LocaleRequestController;

// What loads, saves or downloads logs its failure and answers false; the texts already in the table stay usable.
class LocaleControllerBase : public Scoped {
 public:
  static constexpr const char* DefaultLanguage = "English";
  static constexpr const char* DefaultLanguageCode = "en";

  // An unknown term is logged as a warning and comes back as it stands.
  std::string GetTranslation(const std::string& term) const;
  // Nothing, and no warning, for an unknown term.
  std::optional<std::string> TryGetTranslation(const std::string& term) const;
  // The column of the player's language.
  virtual int LanguageIndex() const = 0;
  // The column of a language; -1 when it is not loaded.
  int GetLanguageIndex(const std::string& code) const;

  // The catalogue: every language that the game knows.
  const std::vector<LanguageData>& LanguagesData() const { return _catalogue; }
  // By name or code, in any letter case.
  bool HasLanguage(const std::string& lang) const;
  // These two are exact, and empty for a language that the catalogue lacks. The second takes a name or a code.
  std::string GetLanguageByCode(const std::string& code) const;
  std::string GetLanguageCode(const std::string& language) const;
  std::string CurrentLanguageCode() const;

  // Begins the table anew, with English alone. Throws when that fails.
  void LoadDefaultLanguage();
  // Loads `CurrentLanguage`.
  Task<bool> LoadLanguages();
  Task<bool> LoadLanguageAsync(std::string languageCode);
  bool LoadLanguage(const std::string& languageCode);
  void LoadSecondLanguage() { LoadLanguageAsync("ja"); }
  // The texts are those of the first column of `terms`.
  void AddNewLanguage(const LanguageData& languageData, const LanguageSource::Terms& terms);
  void OnLoadLanguageFileNotFound(const std::string& languageCode);

  virtual Task<bool> DownloadLanguageAsync(std::string languageCode);
  virtual Task<bool> DownloadAndLoadLanguageAsync(std::string languageCode);
  // These two block until the server has answered.
  void DownloadLanguage(const std::string& languageCode);
  void DownloadAndLoadLanguage(const std::string& languageCode);

  // A name from the catalogue, or a code.
  std::string CurrentLanguage = DefaultLanguage;
  // The names, in lower case, of the languages that have a file in the folder.
  std::vector<std::string> DownloadedLanguages;

 protected:
  LocaleControllerBase();

  static std::string LanguagesFolder();
  void CheckFiles();
  size_t ColumnCount() const { return _table.Languages.size(); }

  Inject<IFileSystem> _files;
  Inject<LocaleRequestController> _localeRequestController;

 private:
  static std::string GetLanguageFilepath(const std::string& code);
  void CheckFolder() const;
  bool IsLanguageDataDownloaded(const LanguageData& language) const;
  void MarkDownloaded(const std::string& name);
  void DeserializeAndAddLanguage(const std::string& languageCode, std::string_view bytes);
  bool StoreDownload(const std::string& languageCode, const std::optional<std::string>& bytes);

  std::vector<LanguageData> _catalogue;
  // Why the catalogue could not be read: the start-up that loads the languages fails with it.
  std::optional<std::string> _catalogueError;
  LanguageSource _table;
};

}  // namespace bw::Core
