// However wrong the time server once was, every daily refresh comes when the true time says.
#include <atomic>

#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_records.h"
#include "engine/platform/clock.h"
#include "progression/tasks/task_records.h"
#include "services/ads/advertising_controller.h"
#include "shell/time/time_utility.h"
#include "state/player/user_controller.h"
#include "support/hosted_journey_test.h"

namespace bw::Core {
namespace {

using TimeUtility::MillisecondsInDay;
using TimeUtility::SecondsInDay;

// The first second of the year 2100.
constexpr std::int64_t FarYear = 4'102'444'800'000;

class WrongTime : public HostedJourneyTest {
 protected:
  WrongTime() : _clock(Resolve<IClock>()) {
    AnswerWith([this](const Received& request) -> std::optional<HttpResponse> {
      if (!request.Path.ends_with("timeChecker.php")) return std::nullopt;
      // Once, or for as long as it is told to.
      const bool lies = _lying || _wrongAnswers.fetch_sub(1) > 0;
      const std::int64_t said = lies ? FarYear : _clock.UnixMilliseconds();
      return HttpResponse{.Status = 200, .Body = std::to_string(said)};
    });
  }

  static IServerController& Server() { return Resolve<IServerController>(); }
  static UserData& User() { return Resolve<IUserController>().User(); }
  // What the player does on the home screen: the free chest is claimed, and the ads are asked whether they may show.
  static void Play() {
    auto& shop = Resolve<Game::ShopController>();
    if (shop.CalculateFreeCommonChest()) shop.MarkFreeCommonChestClaimed();
    auto& ads = Resolve<IAdvertisingController>();
    ads.AdPlacementAvailable(ads.GetPlacementState<FreeEnergyAdState>());
  }
  void Sync() {
    Server().TrySyncTime();
    game.Wait(2);
  }

  // The server says the far year once, or to every check for a while; the player plays, and then the server is
  // right again. Gives when the daily quests were refreshed meanwhile, in milliseconds.
  std::int64_t AnswerWrongly(bool once) {
    (once ? _wrongAnswers : _lying) = 1;
    Sync();
    Play();
    game.Wait(2);
    const std::int64_t refreshed = User().DailyQuestsData->UpdateTime * 1000;
    _lying = 0;
    Sync();
    return refreshed;
  }
  // Four days on, every daily refresh has come within a day of the true time.
  void ExpectEveryRefreshFourDaysOn() {
    game.MoveClock(4.0 * SecondsInDay);
    Sync();
    Play();
    game.Wait(2);
    const std::int64_t now = Server().GetServerTimeInMilliseconds().ServerLocalTime;
    EXPECT_LE(std::abs(now - _clock.UnixMilliseconds()), MillisecondsInDay);
    const std::int64_t quests = User().DailyQuestsData->UpdateTime * 1000;
    EXPECT_TRUE(quests <= now && now - quests < MillisecondsInDay) << quests;
    EXPECT_EQ(User().ADState->LastWatchAdDay, TimeUtility::GetCurrentDay(now, 0));
    const std::int64_t chest = User().ShopData->CommonChestFreeClaimedTime * 1000;
    EXPECT_TRUE(chest <= now && now - chest < MillisecondsInDay) << chest;
  }

 private:
  const IClock& _clock;
  std::atomic<int> _wrongAnswers = 0, _lying = 0;
};

TEST_F(WrongTime, OneAnswerOfAFarYearIsNotBelieved) {
  EXPECT_LT(AnswerWrongly(true), FarYear);
  ExpectEveryRefreshFourDaysOn();
}

// Answers that agree are believed, and so the record is stamped in the far year; the true time brings it back.
TEST_F(WrongTime, TheTrueTimeBringsBackWhatASteadyFarYearStamped) {
  EXPECT_GE(AnswerWrongly(false), FarYear);
  ExpectEveryRefreshFourDaysOn();
}

}  // namespace
}  // namespace bw::Core
