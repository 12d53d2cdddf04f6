// From the first start, through runs and home, to a restart.
#include "drive/bot.h"
#include "drive/home_steps.h"
#include "state/player/user_controller.h"
#include "support/journey_test.h"

namespace bw {
namespace {

using MainRoad = JourneyTest;

Core::UserData& User() { return Resolve<Core::IUserController>().User(); }

auto Belongings() {
  using enum Core::CurrencyData::Types;
  const Core::UserGameData& progress = *User().GameData;
  return std::tuple(User().UserCurrencyData->GetValue(Hard), User().UserCurrencyData->GetValue(Energy),
                    progress.CurrentLocationIndex, progress.MaxCompletedLocationIndex, progress.MaxPercentPassed,
                    progress.WinsInRow, progress.LoseInRow);
}

TEST_F(MainRoad, TheBotPlaysFiveRunsAndARestartFindsAllAsItWas) {
  const auto score = drive::Bot(game).Play(5);
  EXPECT_GE(score.Completed, 1);
  drive::SettleAtHome(game);
  const auto before = Belongings();
  EXPECT_GT(User().UserCurrencyData->GetReceivedMoneyDataByType(Core::CurrencyData::Types::Hard).Value(), 0);

  game.Restart();
  drive::SettleAtHome(game);
  EXPECT_EQ(Belongings(), before);
}

}  // namespace
}  // namespace bw
