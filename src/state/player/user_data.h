// Everything the player owns and has done: the one record that is saved. Each feature changes its own part in place
// and then asks the user controller to save. The member list is the save file's format.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "state/player/user_game_data.h"
#include "state/wallet/user_currency_data.h"

namespace bw::Game {
struct BankItemModel;
struct CharacterData;
struct DailyQuestsData;
struct GameTasksData;
struct LevelData;
struct OffersSaveData;
struct OpenMechanicsData;
struct SeedData;
struct TovraSaveData;
struct UpgradesData;
struct UserEnergyData;
struct UserShopData;
}  // namespace bw::Game
namespace bw::UI {
enum class Window;
}

namespace bw::Core {

struct ADState;
struct ExpansionsData;
struct StatisticData;
struct SystemModel;
struct UserTimeZoneCheck;

struct UserLanguagesData {
  // The app version that the downloaded language files belong to.
  int LocaleVersion = 0;
  // The codes of those files, and the server's time in seconds when they were last fetched.
  std::vector<std::string> Languages;
  int64_t LastUpdate = 0;
  BW_RECORD(LocaleVersion, Languages, LastUpdate);
};

// What the bank offers today.
struct BankData {
  void Reset(int64_t serverTime) { *this = {.LastUpdateTime = serverTime}; }

  int64_t LastUpdateTime = 0;
  std::vector<Ptr<Game::BankItemModel>> Items;
  std::vector<int> ItemsIndexesBought;
  BW_RECORD(LastUpdateTime, Items, ItemsIndexesBought);
};

// Reads a set in place of the one that is there, where the plain rule would merge the two.
struct HashSetJsonConverter {
  static void Read(const JsonIn& in, std::vector<std::string>& set);
};

struct UserData {
  // Keys of the preference store.
  static constexpr const char* LanguagePrefName = "Language";
  static constexpr const char* AlreadySendEnterPoint = "enterPoint";

  // Makes the parts that always exist. The others are there only when the text that was read holds them.
  UserData();

  // Null for the text "null". An error names `fileName`. The text is read as the game writes it: a null anywhere
  // else than where the game writes one is an error.
  static Ptr<UserData> Parse(std::string_view text, std::string_view fileName);
  // Applies a partial record: objects are merged, lists extended, and plain values replaced.
  void Merge(std::string_view text, std::string_view fileName);
  std::string Serialize() const;
  // A deep copy without subscribers.
  Ptr<UserData> Copy() const;

  // Ties the owned equipment to the configuration, once that has loaded.
  void Update(const SystemModel& systemModel);

  // A name from the language catalogue, or a code; empty until one has been chosen.
  const std::string& CurrentLanguage() const { return _currentLanguage; }
  void SetCurrentLanguage(const std::string& language);
  bool IsActiveVibration() const { return _isActiveVibration; }
  void SetIsActiveVibration(bool active);

  // Only those two settings raise `Change`, which saves.
  Event<> Change;
  Event<std::string> LanguageChange;
  Event<bool> VibrationEnableChange;

  Ptr<Game::CharacterData> CharacterData;
  Ptr<Game::OpenMechanicsData> OpenMechanicsData;
  Ptr<Game::UpgradesData> UpgradesData;
  float SpeedMultiplier = 0;
  bool IsCompletedWindowShown = false;
  Ptr<Game::TovraSaveData> SavedRun;
  Ptr<Game::SeedData> SeedData;
  Ptr<Core::UserCurrencyData> UserCurrencyData;
  Ptr<UserLanguagesData> LanguagesData;
  Ptr<Core::ADState> ADState;
  // The accepted time zone, and the one that may replace it.
  Ptr<UserTimeZoneCheck> userTimeOffset, tempUserTimeOffset;
  Ptr<Core::ExpansionsData> ExpansionsData;
  Ptr<UserGameData> GameData;
  // The app version that created the record or last migrated it. One below the oldest kept, however far below, makes
  // the save too old to keep, so no bottom of its own applies.
  using AnyVersion = NotBelow<std::numeric_limits<int>::min()>;
  int Version = 0;
  bool StateValidated = false;
  bool StateNeedValidate = false;
  Ptr<Core::StatisticData> StatisticData;
  bool IsActiveMusic = true;
  bool IsActiveSFX = true;
  Ptr<Core::BankData> BankData;
  Ptr<Game::GameTasksData> AchievementsData;
  Ptr<Game::DailyQuestsData> DailyQuestsData;
  Ptr<Game::UserShopData> ShopData;
  Ptr<Game::UserEnergyData> EnergyData;
  Ptr<Game::OffersSaveData> OffersSave;
  std::vector<std::string> CompletedTutorials;
  // The store's transactions that have been granted, oldest first.
  std::vector<std::string> ProcessedTransactionIds;
  // The number of runs won.
  int MaxCompletedLevel = 0;

  // Not saved: the current run, the clocks, and the window that the run was started from.
  Ptr<Game::LevelData> LevelData;
  int64_t LocalTime = 0, ServerTime = 0, ServerLocalTime = 0;
  UI::Window LevelStartFromWindow{};

  BW_RECORD(CharacterData, OpenMechanicsData, UpgradesData, SpeedMultiplier, IsCompletedWindowShown, SavedRun, SeedData,
            UserCurrencyData, LanguagesData, ADState, userTimeOffset, tempUserTimeOffset, ExpansionsData, GameData,
            With<AnyVersion>("Version", Version), StateValidated, StateNeedValidate, StatisticData, IsActiveMusic,
            IsActiveSFX, BankData, AchievementsData, DailyQuestsData, ShopData, EnergyData, OffersSave,
            CompletedTutorials, With<HashSetJsonConverter>("ProcessedTransactionIds", ProcessedTransactionIds),
            Key("CurrentLanguage", _currentLanguage), Key("IsActiveVibration", _isActiveVibration), MaxCompletedLevel);

 private:
  std::string _currentLanguage;
  bool _isActiveVibration = true;
};

}  // namespace bw::Core
