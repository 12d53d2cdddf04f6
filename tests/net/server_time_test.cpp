/*
 * Tests the controller that supplies the game's time from a server's answers and falls back on the
 * device's clock. The device's clock is derived from the fixture's stepped clock plus an error, so
 * the value returned shows which source it came from. The base fixture binds that clock and a
 * stepped transport, then starts the controller; the derived one also answers the time requests
 * itself, from a clock of its own that must be moved along with the stepped one. Both rely on each
 * resolve returning the same controller, since its state carries over from call to call.
 */
#include "economy/shop/shop_records.h"
#include "engine/json/serialize.h"
#include "platform/headless/stepped_transport.h"
#include "progression/tasks/task_records.h"
#include "services/ads/ad_state.h"
#include "shell/version_origin.h"
#include "support/host_test.h"

namespace bw::Core {
namespace {

using namespace std::string_literals;

constexpr std::int64_t Hour = 3'600'000, Day = 24 * Hour;
// The first second of the year 2100.
constexpr std::int64_t FarYear = 4'102'444'800'000;

// The device's clock, which is an hour behind the server's and can change its zone.
struct TravellingClock : IClock {
  explicit TravellingClock(const IClock& truth) : Truth(truth) {}
  // Only the wall time is wrong. The monotonic time passes through unchanged, so changing Error
  // mid-test acts like a player resetting the clock, not like time passing.
  std::int64_t UnixMilliseconds() const override { return Truth.UnixMilliseconds() + Error; }
  std::int64_t MonotonicMilliseconds() const override { return Truth.MonotonicMilliseconds(); }
  // The product is taken as a double before the cast, so half-hour zones survive: -3.5 gives
  // -12600.
  int UtcOffsetSeconds() const override { return static_cast<int>(ZoneHours * 3600); }

  const IClock& Truth;
  std::int64_t Error = -Hour;
  double ZoneHours = 0;
};

class ServerTime : public HostTest {
 protected:
  // The bindings come before the first resolve, and the members they refer to are already built
  // when this body runs.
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
  // Advances by whole days, changes the zone, then runs a check, as it is a check that takes note
  // of a zone. The division cuts toward zero, so a lead of -3.5 hours is returned as -3.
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
  // The device jumps from an hour behind to three days ahead. A synced time that still read the
  // device's wall clock would jump with it.
  deviceClock.Error = 3 * Day;
  clock.Advance(1.999);
  EXPECT_TRUE(Now().IsSync);
  EXPECT_EQ(Now().ServerTime, clock.UnixMilliseconds());
  // 1.999 seconds have passed and only 1 is expected: seconds are cut, not rounded.
  EXPECT_EQ(Server().GetServerTimeInSeconds().ServerTime, SteppedClock::DefaultStart / 1000 + 1);

  // Losing the network fails the check but does not undo the earlier sync, so time runs on from
  // the last good answer.
  stepped.SetOffline(true);
  EXPECT_FALSE(Await(Server().CheckServerTime()));
  EXPECT_EQ(Now().ServerTime, clock.UnixMilliseconds());
}

TEST_F(ServerTime, AGarbledTimeIsOnlineButUnsyncedAndIsAskedForAgainSoon) {
  // In turn: no number, nothing, a negative time, and the largest 64-bit value, which would
  // overflow if anything were added to it.
  for (const std::string& garbled : {"soon"s, ""s, "-5"s, "9223372036854775807"s}) {
    AnswerWith([garbled](auto) { return HttpResponse{.Status = 200, .Body = garbled}; });
    Start();
    EXPECT_FALSE(Await(Server().CheckServerTime())) << garbled.substr(0, 10);
    EXPECT_TRUE(Server().CheckInternet());
    EXPECT_EQ(Now().ServerTime, deviceClock.UnixMilliseconds());
  }
  // A reply longer than any time is not read at all.
  const std::string padded = std::string(5000, ' ') + std::to_string(SteppedClock::DefaultStart);
  // The number after the spaces is the right time, so a reader that merely skipped spaces would
  // sync here and lose the device's one-hour error.
  AnswerWith([padded](auto) { return HttpResponse{.Status = 200, .Body = padded}; });
  EXPECT_FALSE(Await(Server().CheckServerTime()));
  EXPECT_EQ(Now().ServerTime, deviceClock.UnixMilliseconds());
  // An empty handler brings back the usual answers. The next request then has to fall after a wait
  // of 8 and before one of 9.5.
  AnswerWith({});
  Wait(8);
  EXPECT_FALSE(Now().IsSync);
  Wait(1.5f);
  EXPECT_TRUE(Now().IsSync);
}

TEST_F(ServerTime, TheRegularCheckAnnouncesEachChangeOnce) {
  std::vector<bool> changes;
  Server().InternetStateChanged.Subscribe(scope, [&](bool isOnline) { changes.push_back(isOnline); });
  // A 503 counts as offline, unlike the garbled 200 replies above. However many checks fall within
  // each wait, one change is expected from each.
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
  // The count starts on day 1. On day 5 it is four days old, so -3 holds; on day 6 it reaches five
  // and 5 takes over. 5.5 and 5 count as one zone, or the change between them would restart it.
  EXPECT_EQ(HoursAheadAfter(1, 5.5), -3);
  EXPECT_EQ(HoursAheadAfter(2, -3), -3);  // a visit home leaves the count running
  EXPECT_EQ(HoursAheadAfter(2, 5), -3);
  EXPECT_EQ(HoursAheadAfter(1, 5), 5);
  EXPECT_EQ(HoursAheadAfter(1, 9), 5);
  EXPECT_EQ(HoursAheadAfter(4, 2), 5);  // a third zone begins it anew
  // Zone 9 was first seen on day 7, eight days ago, but the visit to zone 2 on day 11 ended that
  // count, so 5 remains.
  EXPECT_EQ(HoursAheadAfter(4, 9), 5);
}

TEST(TimeZoneRecord, AnOffsetPastAnyZoneIsReadAsTheFurthestOne) {
  const auto zoneOf = [](std::string_view text) {
    return FromJson<UserTimeZoneCheck>(text, "state", JsonIn::Writer::Game).TimeZone;
  };
  // Offsets are held to 14 hours either way as the record is read. The smallest 64-bit value is a
  // case of its own, since negating it overflows.
  EXPECT_EQ(zoneOf(R"({"TimeZone": 9223372036854775807})"), 14 * Hour);
  EXPECT_EQ(zoneOf(R"({"TimeZone": -9223372036854775808})"), -14 * Hour);
  EXPECT_EQ(zoneOf(R"({"TimeZone": -10800000})"), -3 * Hour);
}

TEST_F(ServerTime, TheZoneGoesToTheRecordInUseAfterAMigrationReplacesIt) {
  Start();
  // The controller has already started with the old record. Had it kept a pointer to it, the new
  // zone would land there and not in the copy.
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
  // The 60 set earlier was kept though it had no effect; setting it again under the new version
  // applies it, as minutes.
  Server().SetCheatOffset(Server().CheatOffset());
  EXPECT_EQ(Now().ServerTime, clock.UnixMilliseconds() + Hour);
}

// A time server that tells the true time, but in the ways that it is told to lie. The regular check of the network
// asks it too, at its own moments, so no way depends on which answers the clock's check gets.
class WrongAnswers : public ServerTime {
 protected:
  enum class Lie { None, Once, EachFurther, Always };

  WrongAnswers() {
    AnswerWith([this](const Received& request) -> std::optional<HttpResponse> {
      // Other requests get no answer here and go on to the usual handling.
      if (!request.Path.ends_with("timeChecker.php")) return std::nullopt;
      const std::scoped_lock lock(_mutex);
      const std::int64_t told = _told++;
      // Once lies only for the first answer after Say, then falls through to the truth.
      // EachFurther gives the far year, then 5 days past it, then 10, so no two answers agree.
      const std::int64_t said = _lie == Lie::Once && told == 0 ? FarYear
                                : _lie == Lie::EachFurther     ? FarYear + told * 5 * Day
                                : _lie == Lie::Always          ? FarYear
                                                               : _truth;
      return HttpResponse{.Status = 200, .Body = std::to_string(said)};
    });
    Start();
  }
  void Say(Lie lie) {
    const std::scoped_lock lock(_mutex);
    _lie = lie;
    // Restarting the count makes the next answer number 0, the one that Once lies in.
    _told = 0;
  }
  // Only the server's clock moves, or the device's with it.
  void MoveServer(std::int64_t milliseconds) {
    const std::scoped_lock lock(_mutex);
    _truth += milliseconds;
  }
  // The server's time does not follow the stepped clock by itself, so both move by the same
  // amount.
  void Move(std::int64_t milliseconds) {
    clock.Advance(static_cast<double>(milliseconds) / 1000);
    MoveServer(milliseconds);
  }

 private:
  std::mutex _mutex;
  std::int64_t _truth = SteppedClock::DefaultStart;
  Lie _lie = Lie::None;
  std::int64_t _told = 0;
};

TEST_F(WrongAnswers, AFarTimeIsBelievedOnlyWhenTheNextAnswerAgrees) {
  ASSERT_EQ(Now().ServerTime, clock.UnixMilliseconds());
  Say(Lie::Once);
  EXPECT_TRUE(Await(Server().CheckServerTime()));
  EXPECT_EQ(Now().ServerTime, clock.UnixMilliseconds());

  Say(Lie::EachFurther);
  // Two far answers five days apart fail the check, yet the server did reply, so the internet
  // counts as present and the time stays.
  EXPECT_FALSE(Await(Server().CheckServerTime()));
  EXPECT_TRUE(Server().CheckInternet());
  EXPECT_EQ(Now().ServerTime, clock.UnixMilliseconds());
  EXPECT_TRUE(Logged("lies far from the clock, and the next answer does not agree with it"));

  // The server's clock, unlike the device's, really moved: both answers say so, and it is believed at once.
  Say(Lie::None);
  MoveServer(4 * Day);
  EXPECT_TRUE(Await(Server().CheckServerTime()));
  EXPECT_EQ(Now().ServerTime, clock.UnixMilliseconds() + 4 * Day);
  // And so is a server that keeps to the far year, as its word is the only one there is.
  Say(Lie::Always);
  EXPECT_TRUE(Await(Server().CheckServerTime()));
  EXPECT_EQ(Now().ServerTime, FarYear);
}

// As a server believed twice in the far year, or an older game, would have left the record.
TEST_F(WrongAnswers, StoredTimesBeyondTheTrustedClockAreBroughtBack) {
  UserData& record = *user.State;
  record.DailyQuestsData = Make<Game::DailyQuestsData>();
  record.ShopData = Make<Game::UserShopData>();
  record.ADState = Make<ADState>();
  record.ADState->Placements.push_back(Make<FreeEnergyAdState>());
  record.BankData = Make<BankData>();
  record.LanguagesData = Make<UserLanguagesData>();
  record.tempUserTimeOffset = Make<UserTimeZoneCheck>();

  const std::int64_t earlier = clock.UnixMilliseconds() - Hour;
  record.ShopData->EpicChestAdClaimedTime = earlier / 1000;  // an honest stamp stays
  record.DailyQuestsData->UpdateTime = FarYear / 1000;
  // The units differ by field: seconds here, days for the ad day, milliseconds for the bank and
  // the zone marks.
  record.ShopData->CommonChestFreeClaimedTime = FarYear / 1000 + 57;
  record.ShopData->CommonChestAdClaimedTime = FarYear / 1000;
  record.ADState->LastWatchAdDay = static_cast<int>(FarYear / Day);
  // The far year in seconds, 4102444800, does not fit a 32-bit int, so the largest int stands in.
  record.ADState->Placements[0]->LastWatchTime = std::numeric_limits<int>::max();
  record.BankData->LastUpdateTime = FarYear;
  record.LanguagesData->LastUpdate = FarYear / 1000;
  record.userTimeOffset->TimeCheckMark = FarYear;
  record.tempUserTimeOffset->TimeCheckMark = FarYear;

  Move(4 * Day);
  EXPECT_TRUE(Await(Server().CheckServerTime()));
  // Read after the move, so stamps must come back to the newly checked time, not to that of the
  // start.
  const std::int64_t now = clock.UnixMilliseconds(), nowSeconds = now / 1000;
  EXPECT_EQ(record.DailyQuestsData->UpdateTime, nowSeconds);
  EXPECT_EQ(record.ShopData->CommonChestFreeClaimedTime, nowSeconds);
  EXPECT_EQ(record.ShopData->CommonChestAdClaimedTime, nowSeconds);
  EXPECT_EQ(record.ShopData->EpicChestAdClaimedTime, earlier / 1000);
  EXPECT_EQ(record.ADState->LastWatchAdDay, now / Day);
  EXPECT_EQ(record.ADState->Placements[0]->LastWatchTime, nowSeconds);
  EXPECT_EQ(record.BankData->LastUpdateTime, now);
  EXPECT_EQ(record.LanguagesData->LastUpdate, nowSeconds);
  EXPECT_EQ(record.userTimeOffset->TimeCheckMark, now);
  EXPECT_EQ(record.tempUserTimeOffset->TimeCheckMark, now);
  EXPECT_TRUE(Logged("Stored times beyond the server's clock were brought back to it: DailyQuestsData.UpdateTime, "));
}

}  // namespace
}  // namespace bw::Core
