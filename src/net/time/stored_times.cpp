/*
 * Passes the times kept in the player record through one helper, which compares each with the
 * server's clock in the stamp's own unit and collects the names of those it changed. Parts of the
 * record that are null are skipped.
 */
#include "net/time/stored_times.h"

#include "economy/shop/shop_records.h"
#include "progression/tasks/task_records.h"
#include "services/ads/ad_state.h"
#include "shell/time/time_utility.h"
#include "state/player/user_data.h"

namespace bw::Core {
namespace {

using namespace TimeUtility;

// A stamp of this session may lie a little ahead of a later answer, as the stopwatch and the server drift apart.
constexpr std::int64_t AllowedAheadMilliseconds = MillisecondsInMinute;

// The method called must match the clock and unit a field is saved in. Seconds checked as
// milliseconds would look like January 1970, and so never seem to lie ahead.
class Stamps {
 public:
  explicit Stamps(const UserTimeSync& now) : _now(now) {}

  void ServerMilliseconds(const char* name, std::int64_t& stamp) {
    BringBack(name, stamp, _now.ServerTime, AllowedAheadMilliseconds);
  }
  void ServerSeconds(const char* name, std::int64_t& stamp) {
    // Both the clock and the allowance are scaled down, so the minute of 60,000 becomes 60.
    BringBack(name, stamp, _now.ServerTime / MillisecondsInSecond, AllowedAheadMilliseconds / MillisecondsInSecond);
  }
  // A template, as a non-const reference binds only to a field of exactly its own type.
  template <class Seconds>
  void LocalSeconds(const char* name, Seconds& stamp) {
    BringBack(name, stamp, _now.ServerLocalTime / MillisecondsInSecond,
              AllowedAheadMilliseconds / MillisecondsInSecond);
  }
  // Whole days cannot express a minute's allowance, so there is none.
  void LocalDay(const char* name, int& day) { BringBack(name, day, GetCurrentDay(_now.ServerLocalTime, 0), 0); }

  std::vector<std::string> TakeNames() { return std::move(_names); }

 private:
  template <class Stamp>
  void BringBack(const char* name, Stamp& stamp, std::int64_t now, std::int64_t allowedAhead) {
    // Qualified, because the bare name would find this member instead.
    if (TimeUtility::BringBack(stamp, now, allowedAhead)) _names.emplace_back(name);
  }

  // One reading of the clock serves the whole pass.
  const UserTimeSync _now;
  std::vector<std::string> _names;
};

}  // namespace

std::vector<std::string> BringBackStoredTimes(UserData& user, const UserTimeSync& now) {
  Stamps stamps(now);
  if (user.DailyQuestsData) stamps.LocalSeconds("DailyQuestsData.UpdateTime", user.DailyQuestsData->UpdateTime);
  if (const auto& shop = user.ShopData) {
    stamps.LocalSeconds("ShopData.CommonChestFreeClaimedTime", shop->CommonChestFreeClaimedTime);
    stamps.LocalSeconds("ShopData.CommonChestAdClaimedTime", shop->CommonChestAdClaimedTime);
    stamps.LocalSeconds("ShopData.EpicChestAdClaimedTime", shop->EpicChestAdClaimedTime);
  }
  if (const auto& ads = user.ADState) {
    stamps.LocalDay("ADState.LastWatchAdDay", ads->LastWatchAdDay);
    for (const auto& placement : ads->Placements)
      if (placement) stamps.LocalSeconds("ADState.Placements.LastWatchTime", placement->LastWatchTime);
  }
  if (user.BankData) stamps.ServerMilliseconds("BankData.LastUpdateTime", user.BankData->LastUpdateTime);
  if (user.LanguagesData) stamps.ServerSeconds("LanguagesData.LastUpdate", user.LanguagesData->LastUpdate);
  // A mark 30 days ahead would make a candidate zone wait 35 days instead of five, so both zone
  // records are checked.
  if (user.userTimeOffset)
    stamps.ServerMilliseconds("userTimeOffset.TimeCheckMark", user.userTimeOffset->TimeCheckMark);
  if (user.tempUserTimeOffset)
    stamps.ServerMilliseconds("tempUserTimeOffset.TimeCheckMark", user.tempUserTimeOffset->TimeCheckMark);
  return stamps.TakeNames();
}

}  // namespace bw::Core
