// The one file that needs every part of the player record complete.
#include "state/player/user_data.h"

#include "abilities/characters/character_data.h"
#include "economy/bank/bank_records.h"
#include "economy/energy/energy_records.h"
#include "economy/offers/offer_records.h"
#include "economy/shop/shop_records.h"
#include "engine/json/deep_copy.h"
#include "engine/json/serialize.h"
#include "net/packs/expansion_records.h"
#include "net/time/user_time_sync.h"
#include "progression/collection/collection_records.h"
#include "progression/equipment/equip_data.h"
#include "progression/mechanics/mechanic_type.h"
#include "progression/star_quests/quest_records.h"
#include "progression/tasks/task_records.h"
#include "progression/upgrades/upgrade_records.h"
#include "run/level/saved_records.h"
#include "services/ads/ad_state.h"
#include "services/analytics/statistic_data.h"
#include "shell/util/collections.h"

namespace bw::Core {

// The old elements are gone before the text is read, so a read that throws leaves the set empty.
// Duplicates keep their first place: ["a","b","a"] read over ["c"] gives ["a","b"].
void HashSetJsonConverter::Read(const JsonIn& in, std::vector<std::string>& set) {
  set.clear();
  for (const auto& element : ReadAs<std::vector<std::string>>(in)) ListExtensions::AddIfNotContains(set, element);
}

// `Update` follows `GameData` and its `EquipsData` without a null test, so both have to be made
// here and in the constructor of `UserGameData`.
UserData::UserData()
    : UpgradesData(Make<Game::UpgradesData>()),
      GameData(Make<UserGameData>()),
      BankData(Make<Core::BankData>()),
      AchievementsData(Make<Game::GameTasksData>()),
      DailyQuestsData(Make<Game::DailyQuestsData>()),
      ShopData(Make<Game::UserShopData>()),
      EnergyData(Make<Game::UserEnergyData>()),
      OffersSave(Make<Game::OffersSaveData>()) {}

Ptr<UserData> UserData::Parse(std::string_view text, std::string_view fileName) {
  return FromJson<Ptr<UserData>>(text, fileName, JsonIn::Writer::Game);
}

// The record binds the language and vibration fields themselves, not their setters, so a merge
// raises none of the events.
void UserData::Merge(std::string_view text, std::string_view fileName) { ReadJsonInto(text, *this, fileName); }

std::string UserData::Serialize() const { return ToJson(*this); }

Ptr<UserData> UserData::Copy() const { return Make<UserData>(DeepCopy(*this)); }

void UserData::Update(const SystemModel& systemModel) { GameData->EquipsData->Update(systemModel); }

// The field is set before the events, so a subscriber that asks for `CurrentLanguage` sees the new
// one. Setting the same language again raises nothing.
void UserData::SetCurrentLanguage(const std::string& language) {
  if (language == _currentLanguage) return;
  _currentLanguage = language;
  Change();
  LanguageChange(language);
}

void UserData::SetIsActiveVibration(bool active) {
  // Stores the new value and compares the old one in a single step; true on a fresh record, which
  // starts as true, ends here.
  if (std::exchange(_isActiveVibration, active) == active) return;
  VibrationEnableChange(active);
  Change();
}

}  // namespace bw::Core
