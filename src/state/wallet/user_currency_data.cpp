/*
 * Changes balances together with the totals spent and received, and tracks what the screen has yet
 * to show. A spend or a grant alters the maps at once, then either announces the new view or
 * records a delay. Timed delays reveal themselves, while those filed under a reward source wait
 * for ReleaseDelayedCurrencies. AfterRead has to run on a loaded wallet before money moves,
 * because the changes reach their entries with `at`, which throws when one is absent.
 */
#include "state/wallet/user_currency_data.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/json/serialize.h"

namespace bw::Core {
namespace {

void Increase(CurrencyData& entry, int64_t amount) { entry.SetValue(AddSaturated(entry.Value(), amount)); }

int64_t SumOf(const auto& delays, CurrencyData::Types type) {
  int64_t sum = 0;
  for (const CurrencyDataDelay& delay : delays) sum += delay.Type == type ? delay.Value : 0;
  return sum;
}

}  // namespace

void AmountsJsonConverter::Read(const JsonIn& in, std::map<CurrencyData::Types, CurrencyData>& amounts) {
  if (in.IsNull()) in.Fail("the amounts are null");
  ReadValue(in, amounts);
}

int64_t UserCurrencyData::GetValue(Types type) const {
  const auto entry = Currencies.find(type);
  return entry == Currencies.end() ? 0 : entry->second.Value();
}

// Adds up both kinds of delay, with their signs. After a delayed spend of 30 from 100, the balance
// is 70 and the delay is -30, so the view value is 70 - (-30) = 100.
int64_t UserCurrencyData::GetDelayedValues(Types type) const {
  int64_t sum = SumOf(_waits.DelaysByTime, type);
  for (const auto& [source, delays] : _delaysById) sum += SumOf(delays, type);
  return sum;
}

bool UserCurrencyData::IsMoneyExist(Types type) const {
  return Currencies.contains(type) && SpendCurrencies.contains(type) && ReceivedCurrencies.contains(type);
}

void UserCurrencyData::RemoveMoney(Types type) {
  for (auto* amounts : {&Currencies, &SpendCurrencies, &ReceivedCurrencies}) amounts->erase(type);
}

bool UserCurrencyData::EnoughMoney(const CurrencyData& product, bool isUserAction) const {
  // A price below nothing would pay the player for spending, whatever the content says.
  if (product.Value() < 0) {
    Log::Warning(Format("A price of {0} {1} is refused", product.Value(), product.type));
    return false;
  }
  const int64_t have = GetValue(product.type);
  if (have >= product.Value()) return true;
  // Reports the shortfall and not the price: with 40 in hand and a price of 100, the last argument
  // is 60.
  if (isUserAction) NotEnoughMoney(product.type, have, product.Value() - have);
  return false;
}

bool UserCurrencyData::SpendMoney(const CurrencyData& currency, const std::string& target, float delay,
                                  RewardSource rewardSource, bool isUserAction) {
  if (!EnoughMoney(currency, isUserAction)) return false;

  // Read first: the price may be the wallet's own entry, as when everything is spent.
  const Types type = currency.type;
  const int64_t amount = currency.Value();
  const int64_t old = GetValue(type);
  Increase(Currencies.at(type), -amount);
  Increase(SpendCurrencies.at(type), amount);
  const int64_t now = GetValue(type);
  if (delay > 0) {
    // The difference is negative, which keeps the view value at the old balance until the delay
    // ends.
    AddDelayWithTime({type, now - old}, delay);
  } else {
    ViewMoneyAmountChanged(type, old, now);
  }
  MoneyAmountChanged(type, old, now, target, rewardSource, "");
  return true;
}

void UserCurrencyData::Add(const CurrencyData& currency, const std::string& target, RewardSource source,
                           const std::string& additionalSource) {
  const int64_t old = GetValue(currency.type);
  AddValue(currency, target, source, additionalSource);
  // What a full wallet could not take is not shown as taken.
  const CurrencyDataDelay added{currency.type, GetValue(currency.type) - old};
  if (source == RewardSource::NONE) {
    ViewMoneyAmountChanged(added.Type, old, old + added.Value);
  } else {
    _delaysById[source].push_back(added);
  }
}

void UserCurrencyData::AddValue(const CurrencyData& currency, const std::string& target, RewardSource source,
                                const std::string& additionalSource) {
  // Nothing grants a negative amount: one that damage made would take the balance below nothing.
  const int64_t amount = std::max<int64_t>(currency.Value(), 0);
  const int64_t old = GetValue(currency.type);
  Increase(Currencies.at(currency.type), amount);
  // The total stops at its own limit, so it can still grow by the full amount when the balance
  // cannot.
  Increase(ReceivedCurrencies.at(currency.type), amount);
  MoneyAmountChanged(currency.type, old, GetValue(currency.type), target, source, additionalSource);
}

Task<> UserCurrencyData::ReleaseDelayedCurrencies(RewardSource delayId, float delay) {
  // With nothing held for the source, an empty task comes back and the delay is not waited for.
  return _delaysById.contains(delayId) ? Release(_waits.Running, delayId, delay) : Task<>();
}

void UserCurrencyData::AddDelayWithTime(CurrencyDataDelay delayedCurrency, float delay) {
  HoldBack(_waits.Running, delayedCurrency, delay);
}

void UserCurrencyData::AfterRead() {
  for (const Types type : EnumValues<Types>()) {
    // Totals without a balance mean nothing.
    if (!Currencies.contains(type)) RemoveMoney(type);
    for (auto* amounts : {&Currencies, &SpendCurrencies, &ReceivedCurrencies}) amounts->try_emplace(type, type, 0);
  }
  // The waits are ended before their list is cleared, because each one holds an iterator into it.
  _waits.Running.Clear();
  _waits.DelaysByTime.clear();
}

Task<> UserCurrencyData::HoldBack(Scope&, CurrencyDataDelay amount, float delay) {
  // A std::list keeps this iterator valid while other delays come and go during the wait, so each
  // wait removes exactly its own entry, even among equal amounts.
  const auto entry = _waits.DelaysByTime.insert(_waits.DelaysByTime.end(), amount);
  co_await Delay(delay);
  // The entry must go before Reveal, which takes the current view value as the new one.
  _waits.DelaysByTime.erase(entry);
  Reveal(amount);
}

Task<> UserCurrencyData::Release(Scope&, RewardSource source, float delay) {
  co_await Delay(delay);
  // Looked up only after the wait, so amounts added under the source in the meantime are released
  // too. Taking the whole list out first means that a second release of the same source finds
  // nothing to show twice.
  if (const auto released = _delaysById.extract(source)) {
    for (const CurrencyDataDelay amount : released.mapped()) Reveal(amount);
  }
}

// Works the old view back from the new one. For a delay of -30 on a balance of 70, with no other
// delays, the event goes from 70 - (-30) = 100 to 70.
void UserCurrencyData::Reveal(CurrencyDataDelay amount) const {
  const int64_t view = GetViewValue(amount.Type);
  ViewMoneyAmountChanged(amount.Type, view - amount.Value, view);
}

}  // namespace bw::Core
