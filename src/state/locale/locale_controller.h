// Chooses the player's language, remembers the choice, and keeps the downloaded language files up to date.
#pragma once

#include "engine/events/event.h"
#include "state/locale/locale_controller_base.h"
#include "state/locale/localization.h"

namespace bw {
class IDevice;
class IPreferences;
}  // namespace bw

namespace bw::Core {

class IServerController;
class IUserController;
class StatisticLoadingController;
struct UserData;
struct UserLanguagesData;

class LocaleController final : public LocaleControllerBase {
 public:
  LocaleController() { CheckFiles(); }

  int LanguageIndex() const override;

  // Steps of start-up. The first comes before the save is read, and so goes by the preference store.
  Task<> Init();
  // The player's saved choice, else the device's language, else English.
  Task<> SetStartCurrentLanguage();
  // Forgets the downloads whose files have gone.
  void CheckState();
  // Drops the downloaded files, which belong to the previous version of the game.
  Task<> AfterGameUpdate();

  // Loads the language and stores the choice. When it does not load, the previous one stays.
  Task<> SetStartLanguage(std::string language);
  // Deletes the downloaded files, as many as it can.
  static void ClearLanguages();

  // The client of the locale server. Nothing is downloaded unless `CheckUpdate` has found newer texts.
  Task<> UpdateLocale();
  Task<bool> CheckUpdate();
  Task<> UpdateLanguages();
  Task<bool> DownloadLanguages();
  Task<bool> DownloadLanguageAsync(std::string languageCode) override;
  Task<bool> DownloadAndLoadLanguageAsync(std::string languageCode) override;

  Event<> OnLocaleChanged;

 private:
  void SetStartLanguageFromPrefs();
  void ClearAllFiles();
  void ResetVersion();
  UserLanguagesData& Downloads() const;
  Task<bool> DownloadAll(std::vector<std::string> codes);

  Inject<IUserController> _userController;
  Inject<IServerController> _serverController;
  Inject<StatisticLoadingController> _statisticLoadingController;
  Inject<IPreferences> _preferences;
  Inject<IDevice> _device;

  bool _hasUpdate = false;
  // The column, and the language and the width of the table that it was found for.
  mutable int _languageIndex = 0;
  mutable std::string _indexedLanguage;
  mutable size_t _indexedColumns = 0;
};

}  // namespace bw::Core
