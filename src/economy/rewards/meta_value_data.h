// A saved counter whose displayed amount may lag behind the real one, for a time or until a source is released.
#pragma once

#include <cstdint>

#include "economy/rewards/reward_enums.h"
#include "engine/async/scope.h"
#include "engine/async/task.h"
#include "engine/core/ordered_map.h"
#include "engine/events/event.h"
#include "engine/json/record.h"

namespace bw::Game {

struct MetaValueData : Scoped {
  std::int64_t value = 0;
  std::int64_t received = 0;  // the sum of all positive additions
  BW_RECORD(value, received);

  std::int64_t DelaysByTime = 0;
  OrderedMap<RewardSource, std::int64_t> AddDelaysById;  // the last amount added under each source
  Event<std::int64_t, std::int64_t> CoinsAmountChanged;  // old and new
  Event<std::int64_t, std::int64_t> ViewCoinsAmountChanged;

  std::int64_t GetValue() const { return value; }
  std::int64_t GetViewValue() const { return value - DelaysByTime; }
  std::int64_t GetDelayedValues() const { return DelaysByTime; }
  std::int64_t GetReceived() const { return received; }
  // A price below zero is never met.
  bool Enough(std::int64_t price) const { return price >= 0 && value >= price; }

  void AddValue(std::int64_t term);
  void Add(std::int64_t term, RewardSource delayId);
  void Add(std::int64_t term, float delay);
  bool Spend(std::int64_t price, float delay);
  Task<> ReleaseDelayedStars(RewardSource delayId, float delay);

 private:
  Task<> HoldBack(std::int64_t amount, float delay);
};

}  // namespace bw::Game
