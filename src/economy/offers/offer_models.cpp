/*
 * Holds the rules by which offers are triggered, go on sale, cool down and are written back to the
 * save. Models copy their state from OffersSaveData when built, change it in memory, and return it
 * only through SaveState. Periods are stored as end instants and compared with the clock at each
 * question, so nothing has to tick. For the same reason BringPeriodsIntoReach must correct the
 * save before the models are built from it.
 */
#include "economy/offers/offer_models.h"

#include "engine/core/math.h"
#include "engine/platform/clock.h"
#include "shell/time/time_utility.h"
#include "shell/util/collections.h"

namespace bw::Game {
namespace {

bool IsListed(const std::vector<std::string>& ids, const std::string& id) { return std::ranges::count(ids, id) > 0; }

// Adding keeps an id single and erasing removes every copy, so repeated saves do not grow the
// list.
void SetListed(std::vector<std::string>& ids, const std::string& id, bool listed) {
  if (listed) {
    Core::ListExtensions::AddIfNotContains(ids, id);
  } else {
    std::erase(ids, id);
  }
}

// The period without ads was paid for: a clock that looks wrong changes only how its end is read.
DateTime PaidEndAsRead(DateTime stored, std::int64_t nowMilliseconds, std::int64_t length) {
  using namespace Core::TimeUtility;
  return {
      ReadPaidEnd(stored.UnixMilliseconds, nowMilliseconds, length, ClockSetBackAllowedSeconds * MillisecondsInSecond)};
}

// An id without a saved time gets the earliest instant, which counts as long past: neither on sale
// nor cooling down.
DateTime TimeOf(const OffersTimeDictionary& times, const std::string& id) {
  return times.contains(id) ? times.at(id) : DateTime{};
}

// How a kind of trigger holds the amount that it is given against its own.
enum class Threshold { Never, Below, AtLeast };

Threshold ThresholdOf(TriggerType type) {
  switch (type) {
    using enum TriggerType;
    case PlayerHasLessGoldThen:
    case PlayerHasLessRunesThen:
    case PlayerHasLessGemsThen:
    case PlayerHasLessScrollsThen:
    case PlayerHasLessEnergyThen: return Threshold::Below;
    case PlayerWonInRow:
    case PlayerLoseInRow:
    case LevelComplete: return Threshold::AtLeast;
    default: return Threshold::Never;
  }
}

}  // namespace

bool OfferTriggerModel::IsTriggered(TriggerType triggerType, std::int64_t amount, int currentLevel,
                                    int maxTilePassed) const {
  if (triggerType != _config.Type) return false;
  // Pairs compare the level first and the tiles only on a tie. With level 3 and 20 tiles required,
  // level 4 with 0 tiles passes, but level 3 with 19 does not.
  if (std::pair(currentLevel, maxTilePassed) < std::pair(_config.RequireCompletedLevel, _config.RequireTilesPassed))
    return false;

  switch (ThresholdOf(triggerType)) {
    case Threshold::Below: return amount < _config.Amount;
    case Threshold::AtLeast: return amount >= _config.Amount;
    case Threshold::Never: return false;
  }
  return false;
}

// A relighting is counted by the islands relit; the other amounts are counts, any of them may come, and the one
// to try is the highest below a threshold or the threshold itself.
bool OfferTriggerModel::CanFireAt(int currentLevel, int maxTilePassed) const {
  const std::int64_t own = _config.Amount;
  std::int64_t amount = own;
  if (_config.Type == TriggerType::LevelComplete) {
    amount = currentLevel;
  } else if (ThresholdOf(_config.Type) == Threshold::Below) {
    // No count lies below a threshold of 0. A threshold of 10 is tried with 9, the highest amount
    // that still fires.
    if (own <= 0) return false;
    amount = own - 1;
  }
  return IsTriggered(_config.Type, amount, currentLevel, maxTilePassed);
}

// This template can be defined here because the constructors that use it are in the same file. Id
// is declared first and so is already set when the shown list is searched for it.
template <class Config>
IOfferModel::IOfferModel(std::string id, Game::OfferType type, bool isRepeatable, const Config& config,
                         const OffersSaveData& save)
    : Id(std::move(id)),
      OfferType(type),
      IsRepeatable(isRepeatable),
      StoreProductId(config.StoreProductId),
      Title(config.Title),
      Description(config.Description),
      Rewards(config.Rewards),
      Trigger(config.Trigger),
      IsAlreadyShown(IsListed(save.ShownOffers, Id)) {}

void IOfferModel::Shown() {
  // Set before the event, so that its listeners already see the offer as shown.
  IsAlreadyShown = true;
  OnShown();
}

std::int64_t IOfferModel::Now() const { return _clock->UnixMilliseconds(); }

DateTime IOfferModel::FromNow(std::int64_t milliseconds) const { return {Now() + milliseconds}; }

std::int64_t IOfferModel::MillisecondsUntil(DateTime instant) const {
  // Stops at zero, so callers can test for "still running" with > 0.
  return std::max<std::int64_t>(0, instant.UnixMilliseconds - Now());
}

OfferModel::OfferModel(const OfferConfig& config, const OffersSaveData& save)
    : IOfferModel(config.Id, config.Type, config.Repeatable, config, save),
      _config(config),
      _willCompleteOn(TimeOf(save.OfferDurations, Id)),
      _willCooldownCompleteOn(TimeOf(save.OfferCooldowns, Id)),
      _isAlreadyBought(IsListed(save.BoughtOffers, Id)) {}

bool OfferModel::IsCooldown() const {
  return OfferType != Game::OfferType::LevelOffer && MillisecondsUntil(_willCooldownCompleteOn) > 0;
}

// An offer that returns is for sale again: were it still marked as bought, it would not survive a restart.
void OfferModel::Activate() {
  // Both periods start now, so the cooldown includes the time on sale: with a duration of 1 hour
  // and a cooldown of 3, the offer is off sale for the last 2.
  _willCompleteOn = FromNow(_config.DurationMS);
  _willCooldownCompleteOn = FromNow(_config.CooldownMS);
  _isAlreadyBought = false;
}

void OfferModel::SaveState(OffersSaveData& save) const {
  // An offer ends up in exactly one of the bought and active lists, whether or not its time on
  // sale has run out.
  SetListed(save.BoughtOffers, Id, _isAlreadyBought);
  SetListed(save.ActiveOffers, Id, !_isAlreadyBought);
  SetListed(save.ShownOffers, Id, IsAlreadyShown);
  save.OfferDurations[Id] = _willCompleteOn;
  save.OfferCooldowns[Id] = _willCooldownCompleteOn;
}

// _endAsRead is worked out from _currentDuration, so the two must stay declared in that order.
AdsFreeOfferModel::AdsFreeOfferModel(const AdsFreeOfferConfig& config, const OffersSaveData& save)
    : IOfferModel(AdsFreeOfferId, Game::OfferType::AdsFreeOffer, true, config, save),
      _config(config),
      _currentDuration(save.AdsFreeOfferDuration),
      _endAsRead(PaidEndAsRead(_currentDuration, Now(), _config.DurationMS)),
      _isActive(IsListed(save.ActiveOffers, Id)) {}

std::string AdsFreeOfferModel::MainScreenIconName() const {
  return IsAlreadyBought() ? _config.ActiveMainScreenIcon : _config.InActiveMainScreenIcon;
}

void AdsFreeOfferModel::Reset() {
  IsAlreadyShown = _isActive = false;
  // Both ends return to the earliest instant, so a running period without ads stops at once.
  _currentDuration = _endAsRead = {};
}

void AdsFreeOfferModel::SaveState(OffersSaveData& save) const {
  SetListed(save.ActiveOffers, Id, true);
  SetListed(save.ShownOffers, Id, IsAlreadyShown);
  // Saves the stored end and not _endAsRead, so that a wrong clock at one start cannot shorten
  // what was paid for.
  save.AdsFreeOfferDuration = _currentDuration;
}

void BringPeriodsIntoReach(OffersSaveData& save, const OffersConfig& config, std::int64_t nowMilliseconds) {
  using namespace Core::TimeUtility;
  const auto bring = [nowMilliseconds](DateTime& end, std::int64_t length) {
    // A negative length counts as 0, so the latest end allowed is never before now.
    const std::int64_t latest = AddSaturated(nowMilliseconds, std::max<std::int64_t>(length, 0));
    BringBack(end.UnixMilliseconds, latest, ClockSetBackAllowedSeconds * MillisecondsInSecond);
  };
  for (const OfferConfig& offer : config.Offers) {
    // Looks up with find because operator[] would add entries for offers that have no saved
    // period. With a length of 1 hour, an end 30 minutes ahead stays, while one a year ahead
    // becomes an hour from now.
    if (const auto end = save.OfferDurations.find(offer.Id); end != save.OfferDurations.end())
      bring(end->second, offer.DurationMS);
    if (const auto end = save.OfferCooldowns.find(offer.Id); end != save.OfferCooldowns.end())
      bring(end->second, offer.CooldownMS);
  }
}

}  // namespace bw::Game
