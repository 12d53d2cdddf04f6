/*
 * Moves the real amount and raises CoinsAmountChanged at once, while ViewCoinsAmountChanged is
 * raised at once, after a timer, or on the release of a source.
 */
#include "economy/rewards/meta_value_data.h"

#include "engine/async/wait.h"

namespace bw::Game {

void MetaValueData::AddValue(std::int64_t term) {
  value += term;
  if (term > 0) received += term;
  CoinsAmountChanged(value - term, value);
}

void MetaValueData::Add(std::int64_t term, RewardSource delayId) {
  AddValue(term);
  if (delayId == RewardSource::NONE) {
    ViewCoinsAmountChanged(value - term, value);
  } else {
    AddDelaysById[delayId] = term;
  }
}

void MetaValueData::Add(std::int64_t term, float delay) {
  AddValue(term);
  if (delay == 0) {
    ViewCoinsAmountChanged(value - term, value);
  } else {
    HoldBack(term, delay);
  }
}

// Spending 30 of 100 with a delay makes value 70 at once, but DelaysByTime is -30, so GetViewValue
// stays 100 until the delay ends.
bool MetaValueData::Spend(std::int64_t price, float delay) {
  if (!Enough(price)) return false;
  Add(-price, delay);
  return true;
}

Task<> MetaValueData::ReleaseDelayedStars(RewardSource delayId, float delay) {
  if (!AddDelaysById.contains(delayId)) co_return;
  co_await Delay(delay);
  // Checked again because another release of the same source may have erased the entry during the
  // wait.
  if (!AddDelaysById.contains(delayId)) co_return;

  const std::int64_t amount = AddDelaysById.at(delayId);
  AddDelaysById.erase(delayId);
  ViewCoinsAmountChanged(GetViewValue() - amount, GetViewValue());
}

Task<> MetaValueData::HoldBack(std::int64_t amount, float delay) {
  DelaysByTime += amount;
  co_await Delay(delay);
  DelaysByTime -= amount;
  ViewCoinsAmountChanged(GetViewValue() - amount, GetViewValue());
}

}  // namespace bw::Game
