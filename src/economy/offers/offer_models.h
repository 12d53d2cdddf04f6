// Offers as they stand while the game runs: whether each is on sale, seen, bought or cooling down, by the device's
// clock.
#pragma once

#include <string>
#include <vector>

#include "economy/offers/offer_records.h"
#include "engine/core/container.h"
#include "engine/events/event.h"

namespace bw {
class IClock;
}

namespace bw::Game {

class OfferTriggerModel {
 public:
  explicit OfferTriggerModel(const OfferTriggerConfig& config) : _config(config) {}

  bool IsTriggered(TriggerType triggerType, std::int64_t amount, int currentLevel, int maxTilePassed) const;
  // Whether it can fire at that progress: a relighting's when it makes `currentLevel` islands relit, another's at an
  // amount that it takes. The content check asks this of each island and tile.
  bool CanFireAt(int currentLevel, int maxTilePassed) const;

 private:
  OfferTriggerConfig _config;
};

class IOfferModel {
 public:
  virtual ~IOfferModel() = default;

  virtual bool IsActive() const = 0;
  virtual bool IsAlreadyBought() const = 0;
  virtual bool IsCooldown() const = 0;
  virtual std::string MainScreenIconName() const = 0;
  // Of the time on sale, or of the period without ads; never below zero.
  virtual std::int64_t MillisecondsLeft() const = 0;

  virtual void Activate() = 0;
  virtual void Bought() = 0;
  virtual void Reset() = 0;
  virtual void SaveState(OffersSaveData& save) const = 0;

  // What its views report.
  void Buy() const { OnBuyClicked(); }
  void Decline() const { OnDeclineClicked(); }
  void Shown();
  Event<> OnShown, OnBuyClicked, OnDeclineClicked;

  const std::string Id;
  const Game::OfferType OfferType;
  const bool IsRepeatable;
  const std::string StoreProductId;
  const std::string Title, Description;  // terms
  const RewardList Rewards;
  const OfferTriggerModel Trigger;

  bool IsAlreadyShown;

  // These two come from the store, if it answers.
  std::string Price = "N/A";
  bool IsPossibleToBuyAgain = false;

 protected:
  template <class Config>
  IOfferModel(std::string id, Game::OfferType type, bool isRepeatable, const Config& config,
              const OffersSaveData& save);

  std::int64_t Now() const;
  DateTime FromNow(std::int64_t milliseconds) const;
  std::int64_t MillisecondsUntil(DateTime instant) const;

 private:
  Inject<IClock> _clock;
};

// A level offer stays on sale until it is bought; the other kinds run out.
class OfferModel final : public IOfferModel {
 public:
  OfferModel(const OfferConfig& config, const OffersSaveData& save);

  bool IsActive() const override { return OfferType == Game::OfferType::LevelOffer || MillisecondsLeft() > 0; }
  bool IsAlreadyBought() const override { return _isAlreadyBought; }
  bool IsCooldown() const override;
  std::string MainScreenIconName() const override { return _config.MainScreenIconName; }
  std::int64_t MillisecondsLeft() const override { return MillisecondsUntil(_willCompleteOn); }

  void Activate() override;
  void Bought() override { _isAlreadyBought = true; }
  void Reset() override { IsAlreadyShown = _isAlreadyBought = false; }
  void SaveState(OffersSaveData& save) const override;

  int Level() const { return _config.Level; }
  int Profitability() const { return _config.Profitability; }
  OfferColor Color() const { return _config.Color; }

 private:
  OfferConfig _config;
  DateTime _willCompleteOn, _willCooldownCompleteOn;
  bool _isAlreadyBought;
};

// Counts as bought for as long as the period without ads runs.
class AdsFreeOfferModel final : public IOfferModel {
 public:
  static constexpr const char* AdsFreeOfferId = "ads_free_offer";

  AdsFreeOfferModel(const AdsFreeOfferConfig& config, const OffersSaveData& save);

  bool IsActive() const override { return _isActive; }
  bool IsAlreadyBought() const override { return MillisecondsLeft() > 0; }
  bool IsCooldown() const override { return IsAlreadyBought(); }
  std::string MainScreenIconName() const override;
  std::int64_t MillisecondsLeft() const override { return MillisecondsUntil(_endAsRead); }

  void Activate() override { _isActive = true; }
  void Bought() override { _currentDuration = _endAsRead = FromNow(_config.DurationMS); }
  void Reset() override;
  void SaveState(OffersSaveData& save) const override;

  const std::string& SubDescription() const { return _config.SubDescription; }

 private:
  AdsFreeOfferConfig _config;
  DateTime _currentDuration;  // when the period ends, as stored
  DateTime _endAsRead;        // and as this start reads it by its clock
  bool _isActive;
};

// An offer's period on sale or cooldown that the device's clock began ends no further ahead than its length, but for a
// clock set back since. One that the save holds further ahead came from a clock far wrong, and would keep its offer
// waiting as long: it ends a length from `nowMilliseconds` instead. The period without ads was paid for: each start
// only reads it that way, and its stored end stands (`Core::TimeUtility::ReadPaidEnd`).
void BringPeriodsIntoReach(OffersSaveData& save, const OffersConfig& config, std::int64_t nowMilliseconds);

}  // namespace bw::Game
