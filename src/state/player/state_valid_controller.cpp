/*
 * Brings a player record up to the running version by applying a table of steps to a copy. A step
 * runs when the record's version lies below its bound, and later steps see what earlier ones
 * changed. The default record, parsed from the given text, supplies base stats that the old one
 * lacks.
 */
#include "state/player/state_valid_controller.h"

#include <limits>

#include "abilities/characters/character_data.h"
#include "economy/offers/offer_records.h"
#include "engine/core/log.h"
#include "progression/star_quests/quest_records.h"
#include "shell/version_origin.h"

namespace bw::Core {
namespace {

void AddNewBaseStats(UserData& user, const UserData& defaults) {
  auto& stats = user.CharacterData->BaseStatsData;
  for (const auto& [stat, value] : defaults.CharacterData->BaseStatsData) {
    if (!stats.contains(stat)) stats.Add(stat, value);
  }
}

void CountActiveOffersAsShown(UserData& user, const UserData&) {
  Game::OffersSaveData& offers = *user.OffersSave;
  if (offers.ShownOffers.empty()) offers.ShownOffers = offers.ActiveOffers;
}

void GrantStarsForCompletedQuests(UserData& user, const UserData&) {
  // One star for each completed quest: three completed quests add three.
  for (const auto& quest : user.GameData->QuestsData) {
    if (!quest->IsCompleted) continue;
    user.UserCurrencyData->Add({CurrencyData::Types::Stars, 1}, "", Game::RewardSource::STATE_VALIDATION);
  }
}

void SkipFirstRun(UserData& user, const UserData&) { user.GameData->IsFirstRun = false; }

struct Migration {
  // A record from before this version needs the step.
  int Since;
  void (*Apply)(UserData& user, const UserData& defaults);
};

// The first bound lies above real versions, so new stats are filled in at every upgrade; a record
// of 60'000'000 also gets the last two steps, but not the second.
constexpr Migration Migrations[] = {
    {std::numeric_limits<int>::max(), AddNewBaseStats},
    {56'000'000, CountActiveOffersAsShown},
    {63'000'000, GrantStarsForCompletedQuests},
    {68'000'000, SkipFirstRun},
};

}  // namespace

Ptr<UserData> StateValidController::ValidateState(const Ptr<UserData>& state, std::string_view data) {
  if (!VersionOrigin::VersionChanged(state->Version)) return state;
  Log::Info("Validate state");

  const Ptr<UserData> defaults = UserData::Parse(data, "state");
  const Ptr<UserData> copy = state->Copy();
  copy->Version = VersionOrigin::GetIntAppVersion();
  for (const Migration& migration : Migrations) {
    // Compares the version in `state`, as the copy's has just been overwritten.
    if (state->Version < migration.Since) Guarded([&] { migration.Apply(*copy, *defaults); });
  }
  return copy;
}

}  // namespace bw::Core
