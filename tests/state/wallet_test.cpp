/*
 * Checks a wallet loaded from JSON through the three signals it raises and the totals it keeps.
 * The fixture turns signals into short lines of text, so a test can compare their order and
 * numbers in one list. Real and shown amounts are checked apart, because a delayed spend or a held
 * grant changes them at different moments.
 */
#include <gmock/gmock.h>

#include "engine/json/serialize.h"
#include "state/wallet/user_currency_data.h"
#include "support/engine_test.h"

namespace bw::Core {
namespace {

using enum CurrencyData::Types;
using Game::RewardSource;
using testing::ElementsAre;

class Wallet : public EngineTest {
 protected:
  Wallet() {
    // The trailing pack swallows extra arguments, so one generic handler fits all three signals.
    const auto note = [this](const char* kind) {
      return [this, kind](auto type, int64_t a, int64_t b, const auto&...) {
        _events.push_back(Format("{0} {1} {2} {3}", kind, type, a, b));
      };
    };
    wallet->MoneyAmountChanged.Subscribe(scope, note("money"));
    wallet->ViewMoneyAmountChanged.Subscribe(scope, note("view"));
    wallet->NotEnoughMoney.Subscribe(scope, note("short"));
  }
  // Empties the list as it returns it, so the next check sees only later events.
  std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

  Ptr<UserCurrencyData> wallet = FromJson<Ptr<UserCurrencyData>>(
      R"({"Currencies": {"1": {"type": 1, "Value": 100}, "Gems": {"type": 3, "Value": 10}}})");

 private:
  std::vector<std::string> _events;
};

TEST_F(Wallet, SpendsOnlyWhatIsThere) {
  EXPECT_FALSE(wallet->SpendMoney({Hard, 150}, "shop"));
  // The last argument silences the refusal: two failed spends leave one "short" line, with 100
  // owned and 50 missing.
  EXPECT_FALSE(wallet->SpendMoney({Hard, 150}, "shop", 0, RewardSource::NONE, true));
  EXPECT_TRUE(wallet->SpendMoney({Hard, 30}, "shop"));
  EXPECT_THAT(TakeEvents(), ElementsAre("short Hard 100 50", "view Hard 100 70", "money Hard 100 70"));

  // The price is the wallet's own entry, so 30 + 70 = 100 spent also shows that the amount
  // survives the entry dropping to 0.
  EXPECT_TRUE(wallet->SpendMoney(wallet->GetCurrencyDataByType(Hard), "everything"));
  EXPECT_EQ(wallet->GetValue(Hard), 0);
  EXPECT_EQ(wallet->GetSpentMoneyDataByType(Hard).Value(), 100);
}

TEST_F(Wallet, ADelayedSpendShowsLater) {
  wallet->SpendMoney({Hard, 30}, "shop", 1.5f);
  Wait(1.4f);
  EXPECT_EQ(wallet->GetViewValue(Hard), 100);
  Wait(0.2f);
  EXPECT_THAT(TakeEvents(), ElementsAre("money Hard 100 70", "view Hard 100 70"));

  wallet->SpendMoney({Hard, 1}, "shop", 1);
  // The wallet goes while a view update is pending; no "view" line may follow.
  wallet = nullptr;
  Wait(2);
  EXPECT_THAT(TakeEvents(), ElementsAre("money Hard 70 69"));
}

TEST_F(Wallet, AGrantIsHiddenUntilItsSourceIsReleased) {
  wallet->Add({Gems, 5}, "", RewardSource::SHOP);
  wallet->Add({Gems, 7}, "", RewardSource::SHOP);
  // Nothing is held for this source, so the task is done at once despite the delay of 9.
  EXPECT_TRUE(wallet->ReleaseDelayedCurrencies(RewardSource::DAILY_QUEST, 9).Done());
  EXPECT_EQ(wallet->GetViewValue(Gems), 10);
  TakeEvents();

  wallet->ReleaseDelayedCurrencies(RewardSource::SHOP, 0.5f);
  wallet->ReleaseDelayedCurrencies(RewardSource::SHOP, 0.5f);
  Wait(0.6f);
  wallet->Add({Gems, 1});
  // Each held grant is shown by itself: 22 - 5 = 17, then 22 - 7 = 15. The second release adds no
  // lines.
  EXPECT_THAT(TakeEvents(), ElementsAre("view Gems 17 22", "view Gems 15 22", "money Gems 22 23", "view Gems 22 23"));
  EXPECT_EQ(wallet->GetReceivedMoneyDataByType(Gems).Value(), 13);
}

TEST_F(Wallet, IsSavedByNameWithEveryCurrencyAndAll64Bits) {
  // 2^53 + 1, which a double cannot hold.
  wallet->Add({Stars, 9'007'199'254'740'993});
  EXPECT_THAT(ToJson(wallet), testing::HasSubstr(R"("Stars":{"type":8,"Value":9007199254740993}},"SpendCurrencies")"));
}

TEST_F(Wallet, AFullWalletStaysFullAndShowsOnlyWhatItTook) {
  constexpr int64_t Most = std::numeric_limits<int64_t>::max();
  // Only 5 of the 10 fit.
  wallet->GetCurrencyDataByType(Hard).SetValue(Most - 5);
  wallet->GetReceivedMoneyDataByType(Hard).SetValue(Most);
  wallet->Add({Hard, 10}, "run");
  EXPECT_EQ(wallet->GetValue(Hard), Most);
  EXPECT_EQ(wallet->GetReceivedMoneyDataByType(Hard).Value(), Most);
  EXPECT_THAT(TakeEvents(),
              ElementsAre(Format("money Hard {0} {1}", Most - 5, Most), Format("view Hard {0} {1}", Most - 5, Most)));

  wallet->Add({Hard, 10}, "run", RewardSource::SHOP);
  EXPECT_EQ(wallet->GetViewValue(Hard), Most) << "nothing was held back, because nothing was taken";
}

TEST_F(Wallet, AGrantOfANegativeAmountTakesNothing) {
  // The last value has no positive counterpart in 64 bits, so negating it would overflow.
  for (const int64_t amount :
       {int64_t{-5}, int64_t{std::numeric_limits<int>::min()}, std::numeric_limits<int64_t>::min()}) {
    wallet->Add({Gems, amount}, "quest");
    EXPECT_EQ(wallet->GetValue(Gems), 10) << amount;
    EXPECT_EQ(wallet->GetReceivedMoneyDataByType(Gems).Value(), 0) << amount;
  }
}

}  // namespace
}  // namespace bw::Core
