// The wallet. A balance changes at once, but part of a change can be held back from the "view value" that the screen
// shows, until the coins have finished flying. It never saves: whoever changes it does.
#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "economy/rewards/reward_enums.h"
#include "engine/async/task.h"
#include "state/wallet/currency_data.h"

namespace bw::Core {

// An amount that is not shown yet: positive when received, negative when spent.
struct CurrencyDataDelay {
  CurrencyData::Types Type{};
  int64_t Value = 0;
};

// Only damage writes null for a map of amounts, and reading it as empty would lose all that the player owns.
struct AmountsJsonConverter {
  static void Read(const JsonIn& in, std::map<CurrencyData::Types, CurrencyData>& amounts);
};

struct UserCurrencyData {
  using Types = CurrencyData::Types;
  using RewardSource = Game::RewardSource;

  int64_t GetValue(Types type) const;
  int64_t GetDelayedValues(Types type) const;
  int64_t GetViewValue(Types type) const { return GetValue(type) - GetDelayedValues(type); }

  // Writing through these changes the wallet without its events.
  CurrencyData& GetCurrencyDataByType(Types type) { return Currencies.at(type); }
  CurrencyData& GetSpentMoneyDataByType(Types type) { return SpendCurrencies.at(type); }
  CurrencyData& GetReceivedMoneyDataByType(Types type) { return ReceivedCurrencies.at(type); }
  bool IsMoneyExist(Types type) const;
  void RemoveMoney(Types type);

  // Only a user action that falls short raises `NotEnoughMoney`. A price below zero is never met, so that every spend
  // refuses it.
  bool EnoughMoney(const CurrencyData& product, bool isUserAction = false) const;
  // A refused spend changes nothing. With a delay, the screen shows the old balance for that many more seconds.
  bool SpendMoney(const CurrencyData& currency, const std::string& target, float delay = 0,
                  RewardSource rewardSource = RewardSource::NONE, bool isUserAction = false);
  // With any source but NONE, the amount is not shown until that source is released.
  void Add(const CurrencyData& currency, const std::string& target = {}, RewardSource source = RewardSource::NONE,
           const std::string& additionalSource = {});
  // The bookkeeping of `Add` alone: the screen is not told.
  void AddValue(const CurrencyData& currency, const std::string& target, RewardSource source,
                const std::string& additionalSource = {});

  Task<> ReleaseDelayedCurrencies(RewardSource delayId, float delay = 0);
  void AddDelayWithTime(CurrencyDataDelay delayedCurrency, float delay);
  void InvokeNeedResourcesWindow(Types type) const { NeedResourcesWindow(type, GetValue(type), 0); }

  // Gives every currency its three entries.
  void AfterRead();

  // The balances, and the totals ever spent and received. Amounts stop at the ends of their range rather than wrap.
  std::map<Types, CurrencyData> Currencies, SpendCurrencies, ReceivedCurrencies;
  BW_RECORD(With<AmountsJsonConverter>("Currencies", Currencies),
            With<AmountsJsonConverter>("SpendCurrencies", SpendCurrencies),
            With<AmountsJsonConverter>("ReceivedCurrencies", ReceivedCurrencies));

  // Currency, old and new balance, target, source and additional source.
  Event<Types, int64_t, int64_t, std::string, RewardSource, std::string> MoneyAmountChanged;
  // Currency, old and new view value.
  Event<Types, int64_t, int64_t> ViewMoneyAmountChanged;
  // Currency, balance, and how much is missing.
  Event<Types, int64_t, int64_t> NotEnoughMoney, NeedResourcesWindow;

 private:
  // The waits in progress, which end with the wallet. A copy of the wallet starts without any.
  struct Waits {
    Waits() = default;
    Waits(const Waits&) {}
    std::list<CurrencyDataDelay> DelaysByTime;
    Scope Running;
  };

  Task<> HoldBack(Scope& scope, CurrencyDataDelay amount, float delay);
  Task<> Release(Scope& scope, RewardSource source, float delay);
  void Reveal(CurrencyDataDelay amount) const;

  std::map<RewardSource, std::vector<CurrencyDataDelay>> _delaysById;
  Waits _waits;
};

}  // namespace bw::Core
