// Consent, ads, purchases and analytics in the whole game, against the sandboxes.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <mutex>

#include "check/content.h"
#include "drive/bot.h"

#include "economy/energy/energy_records.h"
#include "engine/core/finally.h"
#include "engine/core/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/folder_access.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/text/text_layout.h"
#include "home_ui/settings/player_settings.h"
#include "net/soft_update/content_check.h"
#include "platform/local/sandbox_ads.h"
#include "platform/local/sandbox_consent.h"
#include "services/ads/advertising_controller.h"
#include "services/analytics/statistic_data.h"
#include "services/bridges/apps_flyer_controller.h"
#include "services/bridges/external_controller.h"
#include "services/consent/gdpr_controller.h"
#include "services/purchases/purchase_service.h"
#include "shell/startup/base_controller.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"
#include "support/host_test.h"
#include "support/journey_test.h"

namespace bw::Core {
namespace {

namespace fs = std::filesystem;

// The constructor leaves start-up where JourneyTest brought it. A test that needs the running game
// calls FinishStarting, and again after each Restart; the consent tests leave that call out.
class Services : public JourneyTest {
 protected:
  // Lets start-up run to its end, with consent given.
  static void FinishStarting(drive::Driver& game) {
    // With this key present the start does not stop at the AcceptPolicy window, which nothing here
    // would tap. So it must be written before the wait for the store.
    Resolve<IPreferences>().SetString(AcceptPolicyKey, "Accept");
    game.Until([] { return Resolve<IPurchaseService>().IsInitialized(); }, "the store");
    game.Wait(2);
  }
  template <class T>
  T Await(Task<T> task) {
    // A task moves on only while the game does, so the wait runs the game until it is done.
    // Calling Result before that would be too early.
    game.Until([&] { return task.Done(); }, "a task");
    return task.Result();
  }
  std::string Read(const std::string& file) { return Resolve<IFileSystem>().Read(game.Folder() / file); }
  void Write(const fs::path& file, std::string_view bytes) {
    // The site's folders need not exist yet, so they are made before the file is written.
    Resolve<IFileSystem>().CreateFolder((game.Folder() / file).parent_path());
    Resolve<IFileSystem>().Write(game.Folder() / file, bytes);
  }
  static UserData& User() { return Resolve<IUserController>().User(); }
  // An update that raises the most energy to 77, on the built-in back end.
  void PublishSoftUpdate() {
    const fs::path site = "back_end/projects/brasswick/softupdates/android/68000000";
    const std::string archive = Zip({{"energy.json", R"({"EnergyMaximum": 77, "EnergyRegenPeriodInSeconds": 60})"}});
    Write(site / "3.zip", archive);
    // Doubled braces come out of Format as single ones. The checksum is taken from the same bytes
    // that were written, and version 3 goes with the name 3.zip; the three must agree.
    Write(site / "update.json", Format(R"({{"version": 3, "crc": "{0}"}})", CrcOf(archive)));
  }
};

TEST_F(Services, ASoftUpdateReplacesAConfigurationFileAtTheNextStart) {
  PublishSoftUpdate();
  game.Restart();
  FinishStarting(game);
  EXPECT_EQ(Resolve<IConfigsController>().SystemModel().EnergyModel->EnergyMaximum, 77);
}

// Content that passes the check may still fail the start: here any start with the most energy at 77 fails. The host
// keeps offering the same update, which is not installed again.
TEST_F(Services, AnUpdateThatTheGameCannotStartOnIsSetAsideAndTheNextStartIsOnTheShippedContent) {
  // The subscription lives as long as this scope, through every restart below. It throws only at
  // 77, so a start on the shipped 30 goes through with the handler still in place.
  Scope fault;
  LifecycleEvents::OnInit.Subscribe(fault, [] {
    if (Resolve<IConfigsController>().SystemModel().EnergyModel->EnergyMaximum == 77)
      throw std::runtime_error("no energy");
  });
  std::mutex mutex;
  std::vector<std::string> warnings;  // about the soft update
  const LogSink sink([&](LogLevel level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    // Only warnings about the soft update are kept, so that the counts below are not disturbed by
    // others.
    if (level == LogLevel::Warning && Contains(line, "soft update")) warnings.emplace_back(line);
  });
  PublishSoftUpdate();
  game.Restart();
  game.Until(
      [&] {
        // The log sink appends to the same vector, perhaps in the middle of this check, so both
        // hold the mutex.
        const std::scoped_lock lock(mutex);
        return !warnings.empty();
      },
      "the update to be set aside");
  // One more second, in which a repeated warning would still arrive and break the match of exactly
  // one below.
  game.Wait(1);
  EXPECT_TRUE(game.IsVisible("Loader"));
  // With the analytics' echo.
  EXPECT_THAT(game.TakeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                                testing::Each(testing::HasSubstr("Start-up failed: no energy"))));
  EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(
                            "The game could not start on the installed soft update, which is set aside")));
  // The folder set aside keeps the archive byte for byte, under the update's own name with .bad
  // added.
  EXPECT_EQ(Read("data/updates/68000000.bad/3.zip"),
            Read("back_end/projects/brasswick/softupdates/android/68000000/3.zip"));

  // The site still offers version 3 at both starts. The first shows that it is not installed
  // again, the second that this was no matter of one start only.
  for (int start = 0; start < 2; ++start) {
    game.Restart();
    FinishStarting(game);
    EXPECT_EQ(Resolve<IConfigsController>().SystemModel().EnergyModel->EnergyMaximum, 30);
    EXPECT_FALSE(fs::exists(game.Folder() / "data/updates/68000000"));
  }
  EXPECT_TRUE(fs::exists(game.Folder() / "data/updates/68000000.bad/energy.json"));
  // The sink has listened through both later starts, so a second try at the update would have
  // raised this count.
  EXPECT_EQ(warnings.size(), 1);
}

TEST_F(Services, EveryFileThatTheGameWritesIsForItsPlayerAlone) {
  // The system takes the mask's bits away from the rights a file is created with: under 077, a
  // file asked for with 0666 becomes 0600 and looks right. A mask of 0 hides nothing.
  const mode_t umaskWas = umask(0);
  // The mask belongs to the whole process, so it must be put back however this test ends, or later
  // tests would run with it.
  const Finally restoreUmask([umaskWas] { umask(umaskWas); });
  PublishSoftUpdate();
  game.Restart();
  FinishStarting(game);
  drive::Bot(game).Play(1);
  game.Restart();
  FinishStarting(game);

  std::vector<std::string> readableByOthers, written;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(game.Folder())) {
    const std::string name = fs::relative(entry.path(), game.Folder());
    written.push_back(name);
    // The status is that of a link itself, not of its target. The mask keeps the nine read, write
    // and execute bits and drops the special ones.
    const fs::perms rights = entry.symlink_status().permissions() & fs::perms::all;
    // Compared for equality, so a right that the owner lacks is reported as well as one that
    // others have.
    if (rights != (entry.is_directory() ? OwnerOnlyFolder : OwnerOnlyFile)) readableByOthers.push_back(name);
  }
  EXPECT_THAT(readableByOthers, testing::IsEmpty());
  // An empty folder would pass the check above. These names prove that play, logging and the
  // update did write their files before the rights were looked at.
  for (const char* file : {"files/state.json", "database.bytes", "database.bytes-wal", "logs/sdks.log",
                           "logs/analytics.log", "preferences.json", "data/updates/68000000/energy.json"})
    EXPECT_THAT(written, testing::Contains(file));
}

TEST_F(Services, NeitherADamagedDatabaseNorDamagedSettingsStopStartUp) {
  // Neither file can be parsed: the database is 4096 times the letter x, and the settings break
  // off before their first value.
  Write("database.bytes", std::string(4096, 'x'));
  Write("settings.json", "{\"StaticHost\": ");
  game.Restart();
  // The consent key is not set here, so a start that survives both files comes to rest at this
  // window.
  game.Until("AcceptPolicy");
}

// A setting out of its range is refused as damaged settings are: the shipped ones stay in force, all of them.
TEST_F(Services, ASettingOutOfItsRangeLeavesTheShippedSettingsInForce) {
  // A copy, taken before the first bad file is written, so that the later starts have something
  // unchanged to be compared with.
  const Settings shipped = Resolve<Settings>();
  // Zero, a negative, and a number that still fits a double but becomes infinite once multiplied
  // by a million.
  for (const char* limit : {"0", "-1", "1e308"}) {
    SCOPED_TRACE(limit);
    // The address beside the limit is well formed. If it were taken over, the file would have been
    // applied in part.
    Write("settings.json",
          Format(R"({{"ArchiveLimitMegabytes": {0}, "TermsUrl": "https://elsewhere.example"}})", limit));
    game.Restart();
    EXPECT_EQ(Resolve<Settings>().ArchiveLimitMegabytes, shipped.ArchiveLimitMegabytes);
    EXPECT_EQ(Resolve<Settings>().TermsUrl, shipped.TermsUrl);
  }
  // The counterpart: with a limit of 1 the same address is accepted, so it was the limit alone
  // that had the files above refused.
  Write("settings.json", R"({"ArchiveLimitMegabytes": 1, "TermsUrl": "https://elsewhere.example"})");
  game.Restart();
  EXPECT_EQ(Resolve<Settings>().ArchiveLimitMegabytes, 1);
  EXPECT_EQ(Resolve<Settings>().TermsUrl, "https://elsewhere.example");
}

TEST_F(Services, TheMarketingSdksHearOfEachThingOnce) {
  FinishStarting(game);
  Resolve<IExternalController>().SendPurchase(2.5f, "EUR", "sku");
  game.Restart();
  FinishStarting(game);
  const std::string log = Read("logs/sdks.log");
  const auto count = [&](std::string_view text) {
    // Counts lines, not occurrences: a text found twice in one line counts once.
    return std::ranges::count_if(Split(log, '\n'), [&](auto line) { return Contains(line, text); });
  };
  // The log spans two starts. What is sent at each start is therefore found twice, and what is
  // sent once in a player's life, or for the one purchase, is found once.
  EXPECT_EQ(count("af_enter_0_day"), 2);
  EXPECT_EQ(count("activate_app"), 2);
  for (const char* once :
       {"af_login", "af_complete_registration", "attribution: gdpr", "in_app_purchase value=2.5 currency=EUR",
        R"({"key":"af_content_id","value":"sku"},{"key":"af_price","value":"2.5"})"})
    EXPECT_EQ(count(once), 1) << once;
}

TEST_F(Services, AttributionHearsOnlyOfMilestones) {
  FinishStarting(game);
  auto& attribution = Resolve<IAppsFlyerController>();
  // Start-up has written to this log already, so only what comes after this length is compared.
  const size_t start = Read("logs/sdks.log").size();
  // The bank is opened three times and reported once. Of levels 4, 5 and 6 only the last is
  // reported.
  for (const int count : {4, 5, 6}) {
    attribution.SendBankOpenEvent();
    attribution.SendLevelStartEvent(count);
    User().StatisticData->transactionHard = count;
    attribution.SendVirtualPurchaseEvent();
  }
  User().StatisticData->transactionHard = 1;
  // Moves the install a whole day into the past, so that the last purchase below comes from a
  // player past the first 24 hours.
  User().StatisticData->installTime -= 24 * 3600;
  attribution.SendVirtualPurchaseEvent();
  // The whole text is compared, order included. The purchase line stands after the start of level
  // 6, so the purchases at counts 4 and 5 must have written none.
  EXPECT_EQ(Read("logs/sdks.log").substr(start),
            "attribution: bankOpen \nattribution: af_level_start_6 \nattribution: af_virtual_purchase_5_24h \n");
}

TEST_F(Services, ADismissedConsentFormStandsInForTheGamesOwnWindow) {
  // FinishStarting is not called, since it would itself write the key that this test looks for.
  Resolve<SandboxConsent>().HasForm = true;
  game.Wait(3);
  EXPECT_TRUE(Resolve<IPreferences>().HasKey(AcceptPolicyKey));
  EXPECT_FALSE(game.IsVisible("AcceptPolicy"));
}

TEST_F(Services, AConsentFormThatFailsRecordsNothingAndLeadsToTheWindow) {
  // The step picks the fault through an array of pointers: 0 fails the update, 1 the load, 2 the
  // show. The sandbox is resolved anew in each round, after the restart.
  for (const int step : {0, 1, 2}) {
    auto& consent = Resolve<SandboxConsent>();
    consent.HasForm = true;
    *std::array{&consent.Faults.Update, &consent.Faults.Load, &consent.Faults.Show}[step] = "failed";
    game.Until("AcceptPolicy");
    // Were the key written in spite of the fault, the next round would start with consent given
    // and never reach the window.
    EXPECT_FALSE(Resolve<IPreferences>().HasKey(AcceptPolicyKey));
    game.Restart();
  }
}

class Ads : public Services {
 protected:
  Ads() { FinishStarting(game); }

  static IAdvertisingController& Controller() { return Resolve<IAdvertisingController>(); }
  // Asked for at each use and not kept, because a restart in the middle of a test may replace the
  // player's data.
  static Ptr<ShopRareChestAdState> OnceADay() { return Controller().GetPlacementState<ShopRareChestAdState>(); }
  // The countdown is three seconds long, so 1 closes the ad early and 4 lets it run out. The task
  // is held while the card is open and awaited only after the tap.
  BaseAdResult WatchFor(double seconds) {
    const Task<BaseAdResult> result = Controller().Watch(OnceADay());
    game.Until("AdCard");
    game.Wait(seconds);
    game.Tap("AdCard/Close");
    return Await(result);
  }
};

// The count of an ad's seconds says that they are seconds, in every language.
TEST_F(Ads, TheCountdownOfAnAdNamesItsUnit) {
  const std::vector<std::pair<const char*, const char*>> counts{
      {"en", "Reward in 3 s"}, {"ja", "報酬まで3秒"}, {"pt", "Prêmio em 3 s"}, {"es-MX", "Premio en 3 s"}};
  for (const auto& [language, count] : counts) {
    Resolve<UI::PlayerSettings>().ChangeLanguage(language);
    game.Step();
    const Task<BaseAdResult> result = Controller().Watch(OnceADay());
    game.Until("AdCard");
    EXPECT_EQ(WithoutBreakMarks(game.TextOf("AdCard/Value")), count) << language;
    // Closed before the reward, which leaves the placement available; a full watch would use up
    // its one ad a day and the next language could show none.
    game.Tap("AdCard/Close");
    Await(result);
  }
}

TEST_F(Ads, OnlyAnAdWatchedToItsEndCountsAndTheLimitLastsUntilTheServersMidnight) {
  const BaseAdResult early = WatchFor(1);
  EXPECT_TRUE(early.Shown && !early.WithReward);
  EXPECT_TRUE(Controller().AdPlacementAvailable(OnceADay()));

  EXPECT_TRUE(WatchFor(4).IsRewarded());
  // Both ads count as watched here, the one closed early too, while the placement's own total
  // below is 1, for the rewarded one alone.
  EXPECT_EQ(User().ADState->WatchCount, 2);
  game.Restart();
  FinishStarting(game);
  EXPECT_FALSE(Controller().AdPlacementAvailable(OnceADay()));

  // A whole day passes one midnight whatever the hour at which the test runs.
  game.MoveClock(24 * 3600);
  EXPECT_TRUE(Controller().AdPlacementAvailable(OnceADay()));
  EXPECT_EQ(OnceADay()->TotalWatchedCount, 1);
}

TEST_F(Ads, AFailedShowAnswersItsCallerAndFailedLoadsAreRetriedEverMoreSlowly) {
  Scope scope;
  std::vector<int> failedAt;
  const double start = game.Seconds();
  Controller().LoadedAction.Subscribe(scope, [&](AdType, bool loaded) {
    // Cut to whole seconds, so that the fraction of a frame by which a retry comes late does not
    // show.
    if (!loaded) failedAt.push_back(static_cast<int>(game.Seconds() - start));
  });
  // An ad was loaded before the faults were set, so the first watch fails only at the display. The
  // load that follows it fails too, and the second watch finds nothing loaded.
  Resolve<SandboxRewardedAds>().Faults = {.Load = AdErrorCode::NoFill, .Display = AdErrorCode::Unspecified};
  const BaseAdResult failed = Await(Controller().Watch(OnceADay()));
  EXPECT_TRUE(failed.Loaded && !failed.Shown);
  EXPECT_FALSE(Await(Controller().Watch(OnceADay())).Loaded);
  game.Wait(200);
  // The gaps are 2, 4, 8, 16, 32, 64 and 64 seconds: each wait doubles until it reaches 64 and
  // then stays there.
  EXPECT_THAT(failedAt, testing::ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));

  Controller().SetSkipAds(true);
  // The load fault is still set, so this reward cannot come from an ad. It counts towards the
  // day's limit like a watched one.
  EXPECT_TRUE(Await(Controller().Watch(OnceADay())).IsRewarded());
  EXPECT_EQ(OnceADay()->DayWatchedCount, 1);
}

TEST_F(Ads, ASavedPlacementThatIsNoLongerConfiguredHoldsNoOtherBack) {
  // Such a configuration fails the content check, which would refuse the update; the game copes with it all the same.
  RegisterContentRules([](const ContentFiles&) { return std::vector<std::string>{}; });
  // The rules are registered for the whole process, so the real check must come back even if an
  // assertion ends the test early.
  const Finally restoreCheck([] { RegisterContentRules(&check::FindProblems); });
  const fs::path site = "back_end/projects/brasswick/softupdates/android/68000000";
  const std::string archive = Zip({{"advertising.json", R"({"AdAvailable": true, "Placements": [{"Type": 1},
      {"Type": 7, "PlacementActive": true}, {"Type": 8, "PlacementActive": true, "MinLevel": 1},
      {"Type": 9, "PlacementActive": true, "ActivePayment": 1}]})"}});
  Write(site / "1.zip", archive);
  Write(site / "update.json", Format(R"({{"version": 1, "crc": "{0}"}})", CrcOf(archive)));
  // The fixture's constructor has already run a start on the shipped placements, so this one meets
  // a player whose data was made for a longer list.
  game.Restart();
  FinishStarting(game);
  EXPECT_FALSE(Controller().AdPlacementAvailable(Controller().GetPlacementState<LoseRespawnAdState>()));
  EXPECT_FALSE(Controller().AdPlacementAvailable(Controller().GetPlacementState<ShopGoldAdState>()));
  EXPECT_FALSE(Controller().AdPlacementAvailable(Controller().GetPlacementState<ShopGemAdState>()));
  // The placement that is still configured in full must work beside those that are refused.
  EXPECT_TRUE(WatchFor(4).IsRewarded());
}

}  // namespace
}  // namespace bw::Core
