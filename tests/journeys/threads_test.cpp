// The save's writer, the analytics sender and the log's hook, side by side in the whole game.
#include <thread>

#include "platform/headless/stepped_transport.h"
#include "services/analytics/statistic_actions_controller.h"
#include "support/hosted_journey_test.h"

namespace bw::Core {
namespace {

using namespace std::chrono_literals;

class GameThreads : public HostedJourneyTest {
 protected:
  static void Report(const char* name) { Resolve<StatisticActionsController>().SendActionsEvent({.name1 = name}); }
  static int64_t& Wins() { return Resolve<IUserController>().User().GameData->WinsInRow; }

  bool HasArrived(std::string_view text) {
    std::this_thread::sleep_for(10ms);  // The sender keeps real time.
    return std::ranges::any_of(Requests(), [text](const Received& request) { return Contains(request.Body, text); });
  }
};

TEST_F(GameThreads, AnalyticsMadeOfflineArriveAfterARestart) {
  Resolve<SteppedTransport>().SetOffline(true);
  Report("made_offline");
  game.Wait(1);
  EXPECT_FALSE(HasArrived("name1=made_offline&"));
  StartWith(host.Address());
  game.Until([&] { return HasArrived("name1=made_offline&"); }, "the stored event");
}

TEST_F(GameThreads, SavesEventsAndErrorsFromElsewhereAllGetThrough) {
  std::jthread elsewhere([](const std::stop_token& stop) {
    for (; !stop.stop_requested(); std::this_thread::sleep_for(5ms)) Log::Error("from elsewhere");
  });
  game.Until(
      [&] {
        // Changed again while the writer is still busy with what it was.
        Resolve<IUserController>().SaveUserData();
        ++Wins();
        Report("busy");
        return HasArrived("error_condition=from elsewhere&");
      },
      "the error's report");
  elsewhere = {};

  const int64_t wins = Wins();
  StartWith(host.Address());
  EXPECT_EQ(Wins(), wins);
  EXPECT_THAT(game.TakeErrors(), testing::Each(testing::HasSubstr("from elsewhere")));
}

}  // namespace
}  // namespace bw::Core
