/*
 * Listens to the wallet's change event, and on each change rebuilds the text of balances in
 * StatisticData and then sends an analytics event with the old and new amounts.
 */
#include "economy/rewards/balance_controller.h"

#include "engine/core/strings.h"
#include "services/analytics/statistic_actions_controller.h"
#include "services/analytics/statistic_data.h"
#include "state/player/user_controller.h"

namespace bw::Game {

void BalanceController::OnInit() {
  auto& user = _userController->User();
  user.UserCurrencyData->MoneyAmountChanged.Subscribe(
      *this, [this](Core::CurrencyData::Types type, std::int64_t oldValue, std::int64_t newValue,
                    const std::string& target, RewardSource source, const std::string& extra) {
        // Comes before the event, so that StatisticData already holds the new balances when it is
        // sent.
        UpdateCurrencyString();
        _statistics->SendActionsEvent({.name1 = "balance",
                                       .action = "change",
                                       .name2 = EnumName(type),
                                       .int1 = oldValue,
                                       .int2 = newValue,
                                       .str1 = extra,
                                       .str2 = EnumName(source),
                                       .str3 = target});
      });
  // Fills the text for a player who has none yet; a saved one stays until the next change.
  if (user.StatisticData->CurrencyString.empty()) UpdateCurrencyString();
}

// Joins name and amount pairs in the wallet's order: 120 Hard and 5 Runes give "Hard_120/Runes_5".
void BalanceController::UpdateCurrencyString() {
  auto& user = _userController->User();
  std::vector<std::string> balances;
  for (const auto& [type, amount] : user.UserCurrencyData->Currencies) {
    balances.push_back(Format("{0}_{1}", EnumName(type), user.UserCurrencyData->GetValue(type)));
  }
  user.StatisticData->CurrencyString = Join(balances, "/");
}

}  // namespace bw::Game
