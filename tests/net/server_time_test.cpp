#include "platform/headless/stepped_transport.h"
#include "shell/version_origin.h"
#include "support/host_test.h"

namespace bw::Core {
namespace {

using namespace std::string_literals;

constexpr std::int64_t Hour = 3'600'000, Day = 24 * Hour;

// The device's clock, which is an hour behind the server's and can change its zone.
struct TravellingClock : IClock {
  explicit TravellingClock(const IClock& truth) : Truth(truth) {}
  std::int64_t UnixMilliseconds() const override { return Truth.UnixMilliseconds() + Error; }
  std::int64_t MonotonicMilliseconds() const override { return Truth.MonotonicMilliseconds(); }
  int UtcOffsetSeconds() const override { return static_cast<int>(ZoneHours * 3600); }

  const IClock& Truth;
  std::int64_t Error = -Hour;
  double ZoneHours = 0;
};

class ServerTime : public HostTest {
 protected:
  ServerTime() {
    container.BindInstance<IClock>(deviceClock);
    container.BindInstance<IHttpTransport>(stepped);
    container.BindInterface<IServerController, ServerController>();
  }

  IServerController& Server() { return Resolve<IServerController>(); }
  UserTimeSync Now() { return Server().GetServerTimeInMilliseconds(); }
  void Start() {
    Server().ApplicationStart();
    Server().Init();
    Step(2);
  }
  std::int64_t HoursAheadAfter(std::int64_t days, double zoneHours) {
    clock.Advance(static_cast<double>(days * Day) / 1000);
    deviceClock.ZoneHours = zoneHours;
    Await(Server().CheckServerTime());
    return (Now().ServerLocalTime - Now().ServerTime) / Hour;
  }

  TravellingClock deviceClock{clock};
  BackEnd unused{{}, {}, {}};
  SteppedTransport stepped{unused, transport, false};
};

TEST_F(ServerTime, RunsFromTheDeviceUntilTheServerAnswersAndThenIgnoresIt) {
  Server().ApplicationStart();
  EXPECT_EQ(Now().ServerTime, deviceClock.UnixMilliseconds());
  EXPECT_FALSE(Now().IsSync);

  Start();
  deviceClock.Error = 3 * Day;
  clock.Advance(1.999);
  EXPECT_TRUE(Now().IsSync);
  EXPECT_EQ(Now().ServerTime, clock.UnixMilliseconds());
  EXPECT_EQ(Server().GetServerTimeInSeconds().ServerTime, SteppedClock::DefaultStart / 1000 + 1);

  stepped.SetOffline(true);
  EXPECT_FALSE(Await(Server().CheckServerTime()));
  EXPECT_EQ(Now().ServerTime, clock.UnixMilliseconds());
}

TEST_F(ServerTime, AGarbledTimeIsOnlineButUnsyncedAndIsAskedForAgainSoon) {
  for (const std::string& garbled : {"soon"s, ""s, "-5"s, "9223372036854775807"s}) {
    AnswerWith([garbled](auto) { return HttpResponse{.Status = 200, .Body = garbled}; });
    Start();
    EXPECT_FALSE(Await(Server().CheckServerTime())) << garbled.substr(0, 10);
    EXPECT_TRUE(Server().CheckInternet());
    EXPECT_EQ(Now().ServerTime, deviceClock.UnixMilliseconds());
  }
  // A reply longer than any time is not read at all.
  const std::string padded = std::string(5000, ' ') + std::to_string(SteppedClock::DefaultStart);
  AnswerWith([padded](auto) { return HttpResponse{.Status = 200, .Body = padded}; });
  EXPECT_FALSE(Await(Server().CheckServerTime()));
  EXPECT_EQ(Now().ServerTime, deviceClock.UnixMilliseconds());
  AnswerWith({});
  Wait(8);
  EXPECT_FALSE(Now().IsSync);
  Wait(1.5f);
  EXPECT_TRUE(Now().IsSync);
}

TEST_F(ServerTime, TheRegularCheckAnnouncesEachChangeOnce) {
  std::vector<bool> changes;
  Server().InternetStateChanged.Subscribe(scope, [&](bool isOnline) { changes.push_back(isOnline); });
  AnswerWith([](auto) { return HttpResponse{.Status = 503}; });
  Wait(16);
  AnswerWith({});
  Wait(11);
  EXPECT_THAT(changes, testing::ElementsAre(false, true));
}

TEST_F(ServerTime, ANewTimeZoneCountsOnlyAfterFiveDays) {
  deviceClock.ZoneHours = -3.5;
  Start();
  EXPECT_EQ(HoursAheadAfter(0, -3.5), -3);
  EXPECT_EQ(HoursAheadAfter(1, 5.5), -3);
  EXPECT_EQ(HoursAheadAfter(2, -3), -3);  // a visit home leaves the count running
  EXPECT_EQ(HoursAheadAfter(2, 5), -3);
  EXPECT_EQ(HoursAheadAfter(1, 5), 5);
  EXPECT_EQ(HoursAheadAfter(1, 9), 5);
  EXPECT_EQ(HoursAheadAfter(4, 2), 5);  // a third zone begins it anew
  EXPECT_EQ(HoursAheadAfter(4, 9), 5);
}

TEST_F(ServerTime, TheZoneGoesToTheRecordInUseAfterAMigrationReplacesIt) {
  Start();
  const Ptr<UserData> replaced = std::exchange(user.State, user.State->Copy());
  HoursAheadAfter(1, 5);
  EXPECT_EQ(user.State->tempUserTimeOffset->TimeZone, 5 * Hour);
  EXPECT_EQ(replaced->tempUserTimeOffset->TimeZone, 0);
}

TEST_F(ServerTime, OnlyADevBuildHeedsTheCheatOffset) {
  Start();
  Server().SetCheatOffset(60);
  EXPECT_EQ(Now().ServerTime, clock.UnixMilliseconds());
  VersionOrigin::SetStringVersion("68.0.1");
  Server().SetCheatOffset(Server().CheatOffset());
  EXPECT_EQ(Now().ServerTime, clock.UnixMilliseconds() + Hour);
}

}  // namespace
}  // namespace bw::Core
