// The island map, the play button, the bars above and below them, and the scene that holds them.
#include <gmock/gmock.h>

#include <regex>

#include "drive/board_steps.h"
#include "drive/home_steps.h"
#include "drive/sight.h"
#include "economy/energy/energy_controller.h"
#include "economy/level_rewards/level_rewards_controller.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "home_ui/map/meta_location_panel.h"
#include "home_ui/map/meta_location_panel_service.h"
#include "home_ui/settings/player_settings.h"
#include "home_ui/tabs/meta_bottom_panel.h"
#include "platform/headless/headless_device.h"
#include "progression/home/completed_game_controller.h"
#include "progression/home/meta_scene_behaviour.h"
#include "progression/star_quests/quests_controller.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/configs_controller.h"
#include "state/config/configurator.h"
#include "state/config/system_model.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "support/journey_test.h"
#include "ui/input/input_controller.h"
#include "ui/views/view_manager.h"

namespace bw {
namespace {

using Currency = Core::CurrencyData::Types;
using drive::ReachHome;
using drive::SwipeMap;
using UI::UiPanel;
using UI::Window;

// The accessors resolve their service on each call and keep nothing in the fixture, so a test can
// use them before and after a change of scene alike.
class HomeScreen : public JourneyTest {
 protected:
  // The options are passed on untouched. HomeOnScreen below uses them to set the window size,
  // while the plain tests take the defaults.
  explicit HomeScreen(drive::Options options = {}) : JourneyTest(std::move(options)) {}

  static Core::UserData& User() { return Resolve<Core::IUserController>().User(); }
  static Core::UserGameData& Progress() { return *User().GameData; }
  static Core::UserCurrencyData& Wallet() { return *User().UserCurrencyData; }
  static UI::ViewManager& Views() { return Resolve<UI::ViewManager>(); }
  static Core::ISceneFlowManager& Scenes() { return Resolve<Core::ISceneFlowManager>(); }
  static bool IsInputOpen() { return Resolve<UI::IInputController>().GetInputEnabled(); }

  // Plays the current island for that many moves, is told how the run ended, and gets as far as the loader has gone.
  void ComeHomeFromARun(int moves = 0, bool won = true) {
    // With moves at zero the run is left as soon as the dice can be thrown. That is enough for
    // tests that need just the homecoming and no record on the island.
    game.Tap("PlayButton/Start");
    drive::ReachDice(game);
    for (int move = 0; move < moves; ++move) drive::PlayMove(game);
    // The result window is shown directly, so the outcome is whatever the caller asks for and does
    // not depend on how the board was played. The first of the pair is the win.
    Views().Show(Window::CoreCompletedWindow, std::pair(won, true));
    game.Tap("Continue");
    // This wait ends once the home scene is current and loaded, which can be while a new island is
    // still being revealed and the input is held. Callers that need a quiet map call SettleAtHome
    // afterwards.
    game.Until([] { return Scenes().CurrentSceneIsMeta() && !Scenes().IsLoading(); }, "home");
  }
};

TEST_F(HomeScreen, TheMapChoosesOnlyOpenIslandsAndLeadsBackToTheFrontier) {
  // Location indexes count from zero and the island names in the tree from one, so index 2 is
  // Island3 and the locked neighbour is Island4.
  ReachHome(game, 2);
  SwipeMap(game, 1);
  // Swiping to a locked island moves the view but not the choice. The index stays at 2, and Play
  // cannot be tapped while the locked island is in front.
  EXPECT_EQ(Progress().CurrentLocationIndex, 2);
  EXPECT_FALSE(game.CanTap("PlayButton/Start"));
  game.Tap("Island4/Lock");
  game.Wait(0.5);
  EXPECT_THAT(game.Tree(), testing::HasSubstr("Complete island 3"));
  game.Tap("Return");
  game.Wait(1);
  EXPECT_EQ(game.TextOf("PlayButton/Start"), "Play");

  SwipeMap(game, -1);
  // An open island, by contrast, is chosen by the swipe itself: the index drops to 1, the button
  // offers a replay and the hero moves over to Island2.
  EXPECT_EQ(Progress().CurrentLocationIndex, 1);
  EXPECT_EQ(game.TextOf("PlayButton/Start"), "Replay");
  EXPECT_TRUE(game.IsVisible("Island2/Hero"));
  game.Tap("ReturnUp");
  game.Wait(1);
  EXPECT_EQ(Progress().CurrentLocationIndex, 2);
  EXPECT_TRUE(game.IsVisible("Island3/Hero"));
}

TEST_F(HomeScreen, WinningTheFirstIslandAgainLeavesTheThirdAsItWas) {
  constexpr int Moves = 3, Third = 2;
  ReachHome(game, Third);
  // A lost run of three moves gives the third island a partial record, which the later win on the
  // first island could overwrite.
  ComeHomeFromARun(Moves, false);
  drive::SettleAtHome(game);
  // Progress, chest and quest state of the third island are gathered in one tuple, so a single
  // comparison covers them all. The lambda reads live state, so it has to be called once before
  // and once after the replay.
  const auto third = [] {
    const auto& chests = Resolve<Game::LevelRewardsController>();
    return std::tuple(Progress().MaxTilesPassed, Progress().MaxPercentPassed, chests.GetProgress(Third),
                      chests.HasNotCollectedLevelReward(Third),
                      Resolve<Game::IQuestsController>().GetStataString(Third));
  };
  const auto before = third();
  // Without a record above zero the comparison further down would also hold for a game that had
  // reset it.
  ASSERT_GT(Progress().MaxTilesPassed, 0);
  const std::string best = Format("Best {0}%", Progress().MaxPercentPassed);
  EXPECT_THAT(game.Tree(), testing::HasSubstr(best));

  // Two swipes, one island each, lead from index 2 to index 0.
  SwipeMap(game, -1);
  SwipeMap(game, -1);
  ASSERT_EQ(Progress().CurrentLocationIndex, 0);
  ComeHomeFromARun(Moves);
  drive::SettleAtHome(game);
  // Winning a replay moves the choice on by one, from 0 to 1, and not straight back to the
  // frontier at 2. That is why one more swipe is needed before the third island's best can be
  // read.
  EXPECT_EQ(Progress().CurrentLocationIndex, 1);
  EXPECT_EQ(third(), before);
  SwipeMap(game, 1);
  EXPECT_THAT(game.Tree(), testing::HasSubstr(best));
}

TEST_F(HomeScreen, AnIslandShowsWhatItWillOpenUntilThatIsOpen) {
  ReachHome(game);
  game.Tap("Island2/UnlocksElixirs");
  EXPECT_THAT(game.Tree(), testing::HasSubstr("Walk 100%"));
  // The first tip has to be dismissed before the next icon is tapped.
  drive::TapAwayVeils(game);
  game.Tap("Island2/UnlocksShop");
  constexpr float ShopTile = 5;
  // The count is turned into a float so that the division keeps its fraction. On an island of 30
  // cells, 5 / 30 * 100 is 16.7 and the tip would say 17%; in whole numbers it would come to 0.
  // Location 1 is Island2.
  const auto cells = static_cast<float>(Resolve<Core::IConfigurator>().Content().Locations.at(1).CellsCount);
  EXPECT_THAT(game.Tree(), testing::HasSubstr(Format("Walk {0}%", RoundToInt(ShopTile / cells * 100))));
  // The mechanic is opened through the service while the map is on show, so the icon has to go
  // without the scene being loaded again.
  Resolve<UI::MetaLocationPanelService>().OpenMechanic(Game::MechanicType::Shop);
  EXPECT_FALSE(game.IsVisible("UnlocksShop"));
}

// The line under a feature to come is one text for every feature. In Spanish it once unlocked "it" in the masculine
// singular, under Misiones and Ofertas alike.
TEST_F(HomeScreen, TheLineUnderEveryFeatureToComeReadsRightInSpanish) {
  ReachHome(game);
  std::map<int, std::vector<Game::MechanicUnlockModel>> byIsland;
  for (const auto& feature : Resolve<Core::IConfigsController>().SystemModel().MechanicConfig->Configs) {
    // A feature that accepts any tile is announced one island earlier than its index says. With a
    // completed index of 2 it belongs to index 1 and shows on Island2, while one bound to a
    // certain tile stays with index 2, on Island3.
    const int island = feature.CompletedLocationIndex - (feature.CompletedTileIndex == feature.AnyTile ? 1 : 0);
    // A returning player stands on the second island at the earliest, and finds the first one's feature open.
    if (feature.ShowUnlock && island >= 1) byIsland[island].push_back(feature);
  }
  // Two wordings are allowed, a share of the island or a step onto it, and both end in a verb
  // without a pronoun, so they agree with a feature name of either gender and number.
  const std::regex agreeing(R"(<color=#\w+>(Recorre \d+% de esta isla|Pisa esta isla) para desbloquear\.</color>)");
  for (const auto& [island, toCome] : byIsland) {
    ReachHome(game, island);
    // The language is set again after each arrival at home, and the short wait gives the texts
    // time to follow.
    Resolve<UI::PlayerSettings>().ChangeLanguage("es-MX");
    game.Wait(0.1);
    const std::string item = Format("Island{0}/", island + 1);
    for (const Game::MechanicUnlockModel& feature : toCome) {
      drive::TapAwayVeils(game);
      game.Tap(item + "Unlocks" + EnumName(feature.Type));
      const std::string name = game.TextOf(item + "MechanicTip/Name");
      const std::string words = game.TextOf(item + "MechanicTip/Description");
      EXPECT_EQ(name, Core::Localize(feature.LocaleKey));
      // Just the last line of the description is matched. If there is no line break, rfind gives
      // npos, and adding one wraps it round to 0, so the whole text is taken.
      EXPECT_TRUE(std::regex_match(words.substr(words.rfind('\n') + 1), agreeing)) << name << ": " << words;
    }
  }
}

TEST_F(HomeScreen, PlayPaysOnceAndWithoutEnergyOffersMore) {
  ReachHome(game);
  // Spending 26 of the full 30 leaves 4, one short of the price of a run, so the tap on Play below
  // opens the offer and must take nothing.
  Resolve<Game::EnergyController>().TrySpendEnergy(26, "test", Game::RewardSource::NONE);
  game.Wait(0.6);
  EXPECT_EQ(game.TextOf("MetaEnergyPanel/Amount"), "4/30");
  EXPECT_THAT(game.TextOf("Cooldown"), testing::MatchesRegex("0[0-9]:[0-5][0-9]"));
  game.Tap("PlayButton/Start");
  game.Tap("MetaBuyEnergyPanel/Close");
  game.UntilGone("MetaBuyEnergyPanel");
  EXPECT_EQ(Wallet().GetValue(Currency::Energy), 4);

  // With 6 more there are 10, enough to pay for two runs at 5 each. A second charge would
  // therefore go through and leave 0 instead of the expected 5.
  Wallet().Add({Currency::Energy, 6});
  const Ref<ui::Button> start = game.Find("PlayButton/Start")->Get<ui::Button>();
  // Both clicks are raised with no frame between them, so the second arrives before the game has
  // had a step in which to leave the screen.
  start->Clicked();
  start->Clicked();
  game.Until("DicePanel");
  EXPECT_EQ(Wallet().GetValue(Currency::Energy), 5);
}

TEST_F(HomeScreen, ANewIslandIsRevealedWithTheInputHeld) {
  ReachHome(game);
  ComeHomeFromARun();
  // The homecoming starts with the old island in view, the input closed and Play hidden. These
  // checks must come before any further wait, or the reveal may already have moved on.
  EXPECT_FALSE(IsInputOpen());
  EXPECT_TRUE(game.IsVisible("Island2/Hero"));
  EXPECT_FALSE(game.IsVisible("PlayButton/Start"));
  // The input has to return within 2.5 seconds, and by then the map must already stand on the new
  // island with Play back in place.
  game.Until(IsInputOpen, "the input", 2.5);
  EXPECT_TRUE(game.IsVisible("Island3/Hero"));
  EXPECT_TRUE(game.IsVisible("PlayButton/Start"));
}

TEST_F(HomeScreen, ARevealThatFailsGivesTheInputBack) {
  ReachHome(game);
  ComeHomeFromARun();
  // Disposing of the service while the reveal is under way makes the animation fail halfway. The
  // input must come back all the same, or the player would be stuck at home.
  Resolve<UI::MetaLocationPanelService>().Dispose();
  game.Until(IsInputOpen, "the input", 1);
  EXPECT_FALSE(Scenes().GetSceneController<Game::MetaSceneBehaviour>()->AnimationIsPlaying());
  game.Step();
  // Recovering is not enough: the failure must also have left an error in the log.
  EXPECT_THAT(game.TakeErrors(), testing::Not(testing::IsEmpty()));
}

TEST_F(HomeScreen, AfterStarsTheMapRestsOnTheIslandThatPlayStarts) {
  ReachHome(game, 4);
  // The stars have already been cleared from the progress on arrival. The second's wait then lets
  // the map come to rest on index 4, which is Island5.
  EXPECT_EQ(Progress().StarsAnimation, 0);
  game.Wait(1);
  EXPECT_TRUE(game.IsVisible("Island5/Hero"));
}

TEST_F(HomeScreen, TabsSwapTheMapForTheirWindowUnlessTheyAreLocked) {
  ReachHome(game);
  const auto bar = Views().Get<UI::MetaBottomPanelController>(UiPanel::MetaBottomPanel);
  // The collection is still locked here, so the request is ignored and Home remains the last
  // active tab.
  bar->ChangeTab(UI::MetaTabs::Collection);
  EXPECT_EQ(bar->PrevActiveTab(), UI::MetaTabs::Home);

  // The tutorial action unlocks the tab, after which a real tap opens its window in place of the
  // map.
  Scenes().GetSceneController<Game::MetaSceneBehaviour>()->CustomTutorialAction("open_metaBottom_Collection");
  game.Tap("CollectionTab");
  game.Until("CollectionWindow");
  EXPECT_FALSE(game.IsVisible("MetaLocationPanel"));

  // Away, back and away again while the window is still closing.
  for (const auto tab : {UI::MetaTabs::Home, UI::MetaTabs::Collection, UI::MetaTabs::Home}) bar->ChangeTab(tab);
  // The three changes above were asked for without a frame between them. After the wait the last
  // one, Home, must have won, with no window left over and the map usable.
  game.Wait(2);
  EXPECT_FALSE(Views().IsShowingAnyWindow());
  EXPECT_TRUE(game.IsVisible("MetaLocationPanel"));
  EXPECT_TRUE(game.CanTap("PlayButton/Start"));
}

TEST_F(HomeScreen, TheCommunityWindowComesOnceALocationAndOnceMoreAtTheEnd) {
  // The record of locations that have had the window is emptied before the game reaches home, so
  // the first showing happens without a call from the test.
  ReachHome(game, 4, [](Core::UserData& user) { user.GameData->ShowedForLocationIndexes.clear(); });
  // Reports whether a check brought the window up, and closes it if so. Each call thus starts with
  // no window left from the one before.
  const auto comes = [&] {
    Resolve<Game::CompletedGameController>().Check(false);
    game.Wait(5);
    return game.TryTap("CompleteGameWindow/Close");
  };
  game.Tap("CompleteGameWindow/Join");
  EXPECT_THAT(game.Device().OpenedUrls, testing::ElementsAre(Resolve<Settings>().CommunityUrl));
  game.Tap("CompleteGameWindow/Close");
  EXPECT_FALSE(comes());
  // The finished game earns one showing of its own, although this location has already had its
  // turn. The second call after it must find nothing.
  Progress().LastLocationCompleted = true;
  EXPECT_TRUE(comes());
  EXPECT_FALSE(comes());
}

TEST_F(HomeScreen, TheHeroFaintsAtTheSixthPokeAndTheReloadPopupStartsARun) {
  ReachHome(game);
  const Ref<Rig> hero = Views().Show(UiPanel::MetaHero)->GetNode().FindInChildren<Rig>();
  // The seventh poke shows that the count starts over after the faint. Each round waits for the
  // idle clip, so a poke never lands on a reaction that is still playing.
  for (int poke = 1; poke <= 7; ++poke) {
    game.Tap("Poke");
    EXPECT_EQ(hero->Current()->Name, poke == 6 ? "death" : "shock");
    game.Until([&] { return hero->Current()->Name == "idle"; }, "the hero");
  }

  Views().Show(UiPanel::MetaReloadPopup);
  game.Tap("MetaReloadPopup/Continue");
  game.Until("DicePanel");
}

TEST_F(HomeScreen, APooledParticleComesBackWhenItArrives) {
  ReachHome(game);
  Game::MetaPoolManager& pools = Scenes().GetSceneController<Game::MetaSceneBehaviour>()->PoolManager();
  constexpr auto Type = Game::MetaPoolManager::ParticleType::LevelUp;
  const auto build = [](Node& root) { root.Add<Game::PooledParticle>(root.Add<ParticleSystem>("fly_plus_one")); };
  // The pool holds a single particle, so a particle handed out after the return can be recognised
  // by its address.
  pools.TryCreateParticlePool(Type, {"Particle", "", build}, 1);

  Game::PooledParticle& particle = pools.GetParticle(Type);
  int arrivals = 0;
  // The callback puts the particle back itself, as a user of the pool must. It captures locals by
  // reference, so the flight has to end within this test, which the two seconds below allow for.
  particle.Init(game.Find("Power")->Add<ParticleAttractor>(), {}, [&] {
    ++arrivals;
    pools.Return(Type, particle);
  });
  game.Wait(2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(&pools.GetParticle(Type), &particle);
}

struct WindowSize {
  int width, height;
};
// GoogleTest finds this function by the argument's type and uses it to print the parameter, so it
// has to stay in the same namespace as WindowSize.
void PrintTo(WindowSize size, std::ostream* out) { *out << size.width << " x " << size.height; }

class HomeOnScreen : public HomeScreen, public testing::WithParamInterface<WindowSize> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so GetParam can already be used
  // here and the game starts at the right size.
  HomeOnScreen() : HomeScreen({.Width = GetParam().width, .Height = GetParam().height}) {}
};

// On a short screen the island rests nearer the top, where the tasks, the settings and the offers reach down beside
// its name: the name passes between every one of them, on the island at rest and on an older one.
TEST_P(HomeOnScreen, AnIslandsNamePassesBetweenTheControlsAtTheCorners) {
  ReachHome(game, 4, [](Core::UserData& user) { user.GameData->MaxPercentPassed = 42; });
  const auto& map = Scenes().GetSceneController<Game::MetaSceneBehaviour>()->Panel();
  const size_t islands = Resolve<UI::MetaLocationPanelService>().Items().size();
  // Corner areas come in world coordinates and are turned into screen ones, because the ribbons
  // are measured on the screen. The lambda reads everything afresh, so it can be called again
  // after a swipe.
  const auto expectApart = [&] {
    std::vector<Rect> corners;
    for (const Rect world : map->CornerAreas()) corners.push_back(Camera::Main()->View().Bounds(world));
    EXPECT_GE(corners.size(), 3u) << "the tasks, the settings and the ads-free offer";
    int names = 0;
    for (size_t island = 1; island <= islands; ++island) {
      const Node* ribbon = game.Find(Format("Island{0}/Ribbon", island));
      const auto area = ribbon ? drive::ScreenArea(*ribbon) : std::nullopt;
      // An island that is missing or has no area on the screen is passed over.
      if (!area) continue;
      ++names;
      for (const Rect corner : corners) EXPECT_FALSE(drive::Meet(*area, corner)) << "island " << island;
    }
    // Guards against a pass in which no ribbon was on the screen and nothing was compared.
    EXPECT_GT(names, 0);
  };
  expectApart();
  SwipeMap(game, -1);
  expectApart();
}

// The first three are tall phones at 16:9, 20:9 and 21:9, and the last is nearly square, which
// leaves the least height for its width.
INSTANTIATE_TEST_SUITE_P(Phones, HomeOnScreen,
                         testing::Values(WindowSize{540, 960}, WindowSize{540, 1200}, WindowSize{540, 1260},
                                         WindowSize{1000, 1100}));

}  // namespace
}  // namespace bw
