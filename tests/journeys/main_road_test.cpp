// From the first start, through runs and home, to a restart.
#include "drive/bot.h"
#include "drive/home_steps.h"
#include "engine/json/serialize.h"
#include "state/player/user_controller.h"
#include "support/journey_test.h"

namespace bw {
namespace {

using testing::IsEmpty;

// Every number that the game reads read otherwise than it stands, from before the game starts.
struct NumbersReadOtherwise {
  std::vector<std::string> Read;
  NumberWatch Watch{[this](const JsonIn& in, const NumberWatch::Range&, std::string_view problem) {
    if (!problem.empty()) Read.push_back(Format("{0}: {1}", in.Where(), problem));
  }};
};

class MainRoad : protected NumbersReadOtherwise, public JourneyTest {};

Core::UserData& User() { return Resolve<Core::IUserController>().User(); }

auto Belongings() {
  using enum Core::CurrencyData::Types;
  const Core::UserGameData& progress = *User().GameData;
  return std::tuple(User().UserCurrencyData->GetValue(Hard), User().UserCurrencyData->GetValue(Energy),
                    progress.CurrentLocationIndex, progress.MaxCompletedLocationIndex, progress.MaxPercentPassed,
                    progress.WinsInRow, progress.LoseInRow);
}

TEST_F(MainRoad, TheBotPlaysFiveRunsAndARestartFindsAllAsItWas) {
  // A range drawn too narrow for the new player's record or for what play writes shows here.
  EXPECT_THAT(NumbersReadOtherwise::Read, IsEmpty()) << "in the new player's record";
  const auto score = drive::Bot(game).Play(5);
  EXPECT_GE(score.Completed, 1);
  drive::SettleAtHome(game);
  const auto before = Belongings();
  EXPECT_GT(User().UserCurrencyData->GetReceivedMoneyDataByType(Core::CurrencyData::Types::Hard).Value(), 0);

  game.Restart();
  drive::SettleAtHome(game);
  EXPECT_EQ(Belongings(), before);
  EXPECT_THAT(NumbersReadOtherwise::Read, IsEmpty()) << "in the played save";
}

}  // namespace
}  // namespace bw
