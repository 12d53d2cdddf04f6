/*
 * Plays the development game through its real screens and through the debug console, then compares
 * the player's state, the files of the game folder and the current scene with what a cheat should
 * leave behind. Console options are found by the start of their name; Press prepares the list anew
 * before it looks, while Find reads the list as it stands, and several tests depend on that
 * difference. A test first drives the game home or to the dice, because which options are listed
 * and what they do depends on whether a run is going on. Steps and waits follow the input, since
 * the game answers in later frames.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "abilities/characters/character_controller.h"
#include "devtools/cheats/cheat_actions.h"
#include "devtools/cheats/cheat_controller.h"
#include "devtools/console/debug_console.h"
#include "drive/board_steps.h"
#include "drive/bot.h"
#include "drive/home_steps.h"
#include "engine/async/loop.h"
#include "engine/platform/file_system.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "platform/headless/headless_device.h"
#include "progression/equipment/equip_config.h"
#include "progression/equipment/equip_data.h"
#include "run/board/dice_controller.h"
#include "run/board/game_play_interface.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/level/level_data.h"
#include "run/level/models_controller.h"
#include "services/analytics/statistic_data.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/ab_test_controller.h"
#include "state/config/configs_controller.h"
#include "state/player/user_data.h"
#include "support/journey_test.h"

namespace bw::Core {
namespace {

using enum Game::StatName;
using Currency = CurrencyData::Types;

// The program is a parameter so that a derived fixture can put the same helpers to work in another
// one, as CheatsInTheSimulator does.
class Cheats : public JourneyTest {
 protected:
  explicit Cheats(Program program = DevGame()) : JourneyTest({.Program = std::move(program)}) {}

  static CheatActions& Actions() { return Resolve<CheatActions>(); }
  static UserData& User() { return Actions().User(); }
  static Scene CurrentScene() { return Resolve<ISceneFlowManager>().CurrentScene(); }

  // Of the console as it was last prepared.
  static std::optional<Option> Find(std::string_view name) {
    const auto options = Resolve<DebugConsole>().Options();
    // The first option whose name begins with the text wins, so a short name can hit a longer one.
    // What is returned is a copy of the option, because the list it was found in ends with this
    // function.
    const auto found =
        std::ranges::find_if(options, [&](const Option& option) { return option.Name.starts_with(name); });
    return found == options.end() ? std::nullopt : std::optional(*found);
  }
  // Preparing first makes the list fit the present state of the game. An option that is not listed
  // makes value() throw, which fails the test at the press and not at some later check.
  static void Press(std::string_view name) {
    Resolve<CheatController>().PrepareCheats();
    Find(name).value().Method();
  }

  // The tap gives the field the focus, and emptying it makes the typed text replace the old one
  // instead of joining it. The text counts as entered with the Enter key, and two steps let the
  // game act on it.
  void Enter(std::string_view field, const std::string& text) {
    game.Tap(field);
    game.Find(field)->Get<ui::TextField>().SetText("");
    game.Type(text);
    game.App().Feed(KeyCode::Enter);
    game.Step(2);
  }
  // The first tap opens the list of choices, and the second finds the option by its path inside
  // that list.
  void Pick(std::string_view picker, const std::string& option) {
    game.Tap(picker);
    game.Tap("List/" + option);
  }
  void OpenOldCheats() {
    Press("Old Cheats");
    game.Step(2);
  }
  // Every option and button, but those that leave the scene and the long lists of cards and offers.
  void UseEverything() {
    Resolve<CheatController>().PrepareCheats();
    for (const Option& option : Resolve<DebugConsole>().Options()) {
      const bool isListed = option.Category == "_08_VacantSkills" || option.Category == "_13_Offers";
      if (isListed || option.Category == "_00_Temp" || option.Name == "Drop state") continue;
      // An option that carries a number is raised by one and the others are called, so both kinds
      // are exercised by the same pass.
      option.Number ? option.Number->Assign(option.Number->Get() + 1) : option.Method();
    }
    // This flips auto-play and does not set it, so the state it leaves depends on what the loop
    // has already pressed.
    Press("Toggle AutoPlay");
    for (const char* name : {"Heal", "Level up", "Bug setup 2", "Start"}) {
      OpenOldCheats();
      // The button's signal is raised directly because a tap goes through the hit test and fails
      // on a covered target, and the cheats before this may have opened windows on top. The old
      // window is opened anew for each button, since using one can close it.
      game.Find(std::string("CheatWindow/") + name)->Get<ui::Button>().Clicked();
    }
    // Leaves time for whatever the cheats have set going to play out, and to break if it is going
    // to.
    game.Wait(3);
  }
  void AwaitQuit() {
    game.Until([&] { return game.App().QuitRequested(); }, "the game to quit");
  }
};

TEST(ReleaseBuild, HasNoCheats) {
  drive::Driver game;
  drive::ReachDice(game);
  // The same key and the same two steps produce a screenshot in the development game, so finding
  // none here is not a matter of looking too early.
  game.App().Feed(KeyCode::F12);
  game.Step(2);
  EXPECT_FALSE(game.IsVisible("CheatOverlay"));
  EXPECT_FALSE(std::filesystem::exists(game.Folder() / "Screenshot.png"));
}

TEST_F(Cheats, F12TakesAScreenshot) {
  game.Wait(1);
  game.App().Feed(KeyCode::F12);
  game.Step(2);
  EXPECT_TRUE(std::filesystem::exists(game.Folder() / "Screenshot.png"));
}

// The picture is written as every file of the folder is: a link in its place fails the writing, with the file's name,
// and what the link leads to is left as it was.
TEST_F(Cheats, AScreenshotGoesThroughNoLink) {
  game.Wait(1);
  const std::filesystem::path elsewhere = game.Folder() / "kept.txt";
  {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the link is made and the game writes.
    std::ofstream(elsewhere) << "kept";
  }
  std::filesystem::create_symlink(elsewhere, game.Folder() / "Screenshot.png");
  game.App().Feed(KeyCode::F12);
  game.Step(2);
  std::stringstream kept;
  kept << std::ifstream(elsewhere).rdbuf();
  EXPECT_EQ(kept.str(), "kept");
  // The ending is the system's wording for ELOOP, the error of an open that refuses to follow a
  // link.
  EXPECT_THAT(game.TakeErrors(),
              testing::Contains(testing::HasSubstr("Screenshot.png: Too many levels of symbolic links")));
}

TEST_F(Cheats, WalletFieldsAddButOnlyWhenTypedIn) {
  drive::ReachHome(game, 1, [](UserData& user) { drive::SetBalance(user, Currency::Runes, 300); });
  game.Tap("CheatButton");
  game.Tap("Tabs/Resources");
  // Focuses the field and types nothing, then leaves it for another. If losing the focus counted
  // as an entry, the 300 on show would be added to itself and give 600.
  game.Tap("Runes Amount/Value");
  Enter("Gold Amount/Value", "many");
  EXPECT_EQ(game.TextOf("Runes Amount/Value"), "300");

  // An entry is added to the balance and does not replace it: 300 + 500 = 800. The field then
  // shows the new total, not the typed 500.
  Enter("Runes Amount/Value", "500");
  EXPECT_EQ(game.TextOf("Runes Amount/Value"), "800");
  EXPECT_EQ(User().UserCurrencyData->GetViewValue(Currency::Runes), 800);
}

TEST_F(Cheats, NothingBreaksAtHomeWithoutARun) {
  drive::ReachHome(game);
  for (const char* name :
       {"Full Heal", "Max HP & Def", "Win", "Lose", "Add Exp", "Clear user daily", "Mediation", "Copy State"})
    Press(name);
  // Reads the list that the last Press prepared. Options for the hero's stats, the fight and the
  // cards are left out while there is no run, whereas those pressed above are listed and must cope
  // without one.
  EXPECT_FALSE(Find("Fight Speed") || Find("Damage") || Find("idFireWeapon1"));
  // Copy State puts the same text into a file and on the clipboard.
  EXPECT_EQ(Resolve<IFileSystem>().Read(game.Folder() / "copy_state.json"), game.Device().Clipboard());
  for (const char* name : {"Heal", "Max HP & Def", "Level up", "Win", "Lose", "Bug setup 1", "Start"}) {
    OpenOldCheats();
    game.Tap(std::string("CheatWindow/") + name);
    EXPECT_FALSE(game.IsVisible("CheatWindow")) << name;
  }
  // Win and Lose were pressed with no run to end, so the wait gives a mistaken end-of-run window
  // the time to appear.
  game.Wait(2);
  EXPECT_FALSE(game.IsVisible("CoreCompletedWindow"));
}

TEST_F(Cheats, NothingBreaksAtHomeAfterARun) {
  drive::ReachDice(game);
  // The run is given a card and then lost, so the cheats at home are tried after a run that had
  // something in it.
  Press("idFireWeapon1");
  Press("Lose");
  game.Until("CoreCompletedWindow");
  drive::Bot bot(game);
  // The comma makes a move, drops its result and then tests for the button, so the bot closes the
  // windows on the way until home is reached.
  game.Until([&] { return bot.MakeMove(), game.IsVisible("PlayButton"); }, "home");
  UseEverything();
}

TEST_F(Cheats, NothingBreaksInTheMiddleOfAFight) {
  drive::ReachDice(game);
  // The key of an enemy model serves as an event id and starts a fight at once, without rolling
  // towards one.
  Resolve<Game::DiceController>().DebugEvent(Resolve<Game::ModelsController>().EnemyModels.begin()->first);
  game.Until("CoreProgressBar");
  UseEverything();
  // After all the cheats the fight and the rest of the run must still be playable to an end.
  EXPECT_EQ(drive::Bot(game).Play(1).Runs, 1);
}

struct CheatsInTheSimulator : Cheats {
  CheatsInTheSimulator() : Cheats(BalancingSimulator("windup_ram")) {}
};

TEST_F(CheatsInTheSimulator, NothingBreaks) {
  game.Until("CoreHitsPanel");
  game.Tap("Pause");
  game.Until("CorePausePanel/Resume");
  // Resume has already been seen, so the panel is open and a missing Exit is really left out, not
  // merely late.
  EXPECT_FALSE(game.IsVisible("CorePausePanel/Exit"));
  game.Tap("CorePausePanel/Resume");
  UseEverything();
  game.FinishSimulation();
}

TEST_F(Cheats, LocationsStayWithinTheCampaign) {
  drive::ReachHome(game);
  const UserGameData& progress = *User().GameData;
  Resolve<CheatController>().PrepareCheats();
  // The console's number counts from one and is clamped: 3 gives index 2, -5 gives the first
  // location and 99 the last.
  for (const auto [entered, index] :
       {std::pair(-5, 0), {99, static_cast<int>(progress.LocationsData.size()) - 1}, {3, 2}}) {
    // Find is used for both options, since Press would prepare the console again between entering
    // the number and applying it.
    Find("Location Index")->Number->Assign(entered);
    Find("Set Location")->Method();
    EXPECT_EQ(progress.CurrentLocationIndex, index);
    EXPECT_EQ(progress.CurrentLocation()->CompletedWaves, 0);
  }
  // The old window counts from zero and ignores what is out of range. The index is still 2 from
  // the loop above, so "99" and "-1" leave it there, and "3" gives 3.
  for (const auto [entered, index] : {std::pair("99", 2), {"-1", 2}, {"3", 3}}) {
    OpenOldCheats();
    Enter("CheatWindow/Location", entered);
    EXPECT_EQ(progress.CurrentLocationIndex, index);
  }
}

TEST_F(Cheats, SevenOfEverythingMergeIntoTwoAndOneOver) {
  drive::ReachHome(game);
  for (int time = 0; time < 7; ++time) Press("Add all equip");
  Press("Merge all equip");
  const auto items = User().GameData->EquipsData->GetEquips();
  const auto kinds = std::ssize(Resolve<IConfigsController>().SystemModel().EquipsConfig->Configs);
  // Three equal items merge into one. Seven Common ones of a kind make two better ones from six
  // and leave one over, and two are too few to merge further, so three remain per kind. The totals
  // hold because the player had no equipment before.
  EXPECT_EQ(std::ranges::count(items, Game::Rarity::Common, &Game::EquipData::Rarity), kinds);
  EXPECT_EQ(std::ssize(items), 3 * kinds);
}

TEST_F(Cheats, AnOfferCanBeCalledUp) {
  drive::ReachHome(game);
  Press("ads_free_offer");
  game.Until("MetaAdsFreeOfferWindow");
}

TEST_F(Cheats, TheHeroIsChangedInARun) {
  drive::ReachDice(game);
  // Takes the stat away altogether, so that the option has to show 0 for a stat the hero lacks and
  // create it when a number is assigned.
  Actions().Hero()->Data().BaseStatsData.erase(CounterResist);
  Press("Max HP & Def");
  EXPECT_EQ(Actions().Stat(CurrentHealth), 1'000'000);
  EXPECT_EQ(Find("CounterResist")->Number->Get(), 0);
  Find("CounterResist")->Number->Assign(2);
  Find("CurrentRage")->Number->Assign(5);
  EXPECT_EQ(Actions().Hero()->GetStatValue(CounterResist), 2);
  // Rage stops at 1, so the assigned 5 is cut down to that.
  EXPECT_EQ(Actions().Stat(CurrentRage), 1);

  // In a run the amount is set and not added: after 300 and then 500 the money is 500, where
  // adding would end at 800 or more.
  for (const int gold : {300, 500}) Find("Gold Amount")->Number->Assign(gold);
  EXPECT_EQ(Actions().RunData()->LevelState.Money(), 500);

  Press("idFireWeapon1");
  // The card counts as active straight after the press, without the test preparing the console
  // again. A second press of the same option takes the card away.
  EXPECT_EQ(Find("idFireWeapon1")->Category, "_09_ActiveSkills");
  Press("idFireWeapon1");
  EXPECT_TRUE(Actions().HeldCards().empty());

  Press("Disable DEF");
  Press("Enable DEF");
  Press("Win");
  game.Until("CoreCompletedWindow");
}

TEST_F(Cheats, TheOldWindowFindsCardsAndHandsOutSets) {
  drive::ReachDice(game);
  for (const auto [set, cards] : {std::pair("Bug setup 3", 3u), {"Bug setup 1", 12u}}) {
    OpenOldCheats();
    game.Tap(set);
    game.Wait(1);
    EXPECT_EQ(Actions().HeldCards().size(), cards);
  }
  OpenOldCheats();
  // The filter ignores case and matches inside the id, so "MELT" finds idMelting1.
  Enter("HeldCards/Filter", "MELT");
  EXPECT_EQ(game.TextOf("HeldCards/Found"), "idMelting1");
  game.Tap("HeldCards/Remove");
  EXPECT_EQ(Actions().HeldCards().size(), 11u);

  // The window stays open after Remove, so this button can be tapped without opening it again.
  game.Tap("Level up");
  EXPECT_EQ(Actions().RunData()->LevelState.CurrentLevel, 2);
}

TEST_F(Cheats, TheInspectorMovesThePlayerToAnotherBranch) {
  drive::ReachHome(game);
  // Each pair of hex digits is one slot: 0A, 1B, 2C, 3D, 00, 07 are shown as 10 27 44 61 0 7.
  User().StatisticData->UserId = "0A1B2C3D-0007-0000-0000-00000000FFFF";
  Resolve<IConfigsController>().SystemModel().ABTestModel->activeTests = {{1, {"energy"}, {"_x"}},
                                                                          {5, {"shop"}, {"_b", "_c"}}};
  OpenOldCheats();
  EXPECT_THAT(game.TextOf("CheatWindow/Slots"), testing::StartsWith("10 27 44 61 0 7 "));
  Pick("CheatWindow/Test", "Group: 5");
  EXPECT_EQ(game.TextOf("CheatWindow/Branch"), "_b");
  Pick("CheatWindow/Branch", "_c");
  Enter("CheatWindow/Slot", "15");
  Enter("CheatWindow/Slot value", "1");
  // A slot holds one byte, so 256 is refused and the 1 entered before it stays.
  Enter("CheatWindow/Slot value", "256");
  game.Tap("Apply id and quit");
  AwaitQuit();

  game.Restart();
  game.Until("CheatButton");
  // Group 5 is read from slot 5, where choosing _c turned 07 into 02. Slot 15, the last byte, went
  // from ff to 01. The other bytes are kept, and the id is written in lower case.
  EXPECT_EQ(User().StatisticData->UserId, "0a1b2c3d-0002-0000-0000-00000000ff01");
}

TEST_F(Cheats, DropStateBeginsANewGameAndSparesTheRestOfTheFolder) {
  drive::ReachHome(game, 2);
  // A copy, because the state it is read from is gone after the restart.
  const std::string oldId = User().StatisticData->UserId;
  // Leaves a file in the folder that is no part of the saved game, to show that dropping the state
  // does not clear the whole folder.
  Press("Copy State");
  Press("Drop state");
  AwaitQuit();

  game.Restart();
  drive::ReachDice(game);
  EXPECT_NE(User().StatisticData->UserId, oldId);
  EXPECT_EQ(User().GameData->CurrentLocationIndex, 0);
  EXPECT_TRUE(std::filesystem::exists(game.Folder() / "copy_state.json"));
}

TEST_F(Cheats, TheStripStartsMovesElixirsAndEvents) {
  drive::ReachHome(game, 1);
  Press("Start Level 1");
  drive::ReachDice(game);
  // The typed number stands in for the roll, so the hero goes from tile 0 to tile 1.
  Enter("Strip/Steps", "1");
  drive::ReachDice(game);
  EXPECT_EQ(Resolve<Game::IGamePlayController>().TileIndex.Value(), 1);
  EXPECT_NE(game.TextOf("DebugText"), "");

  Pick("Strip/Elixir", "SkillsCount");
  game.Tap("Strip/Use");
  EXPECT_TRUE(Resolve<Game::IElixirsController>().IsActiveElixir(Game::ElixirType::SkillsCount));

  Enter("Strip/Event id", "tent");
  game.Until("ChoiceWindow");
  game.Restart();
  drive::ReachDice(game);
  // One step lets the strip fill its field with the event id it kept across the restart.
  game.Step();
  EXPECT_EQ(game.Find("Strip/Event id")->Get<ui::TextField>().Text(), "tent");
}

TEST_F(Cheats, AutoPlayGetsThroughEveryWindowAndStopsAtHome) {
  drive::ReachHome(game, 1);
  Press("Start Level 1");
  drive::ReachDice(game);
  Press("Start Level 2");
  // Starting a level during a run leads through home. Waiting for Core alone would succeed at
  // once, because the old run is in that scene too.
  game.Until([] { return CurrentScene() == Scene::Meta; }, "the way home");
  game.Until([] { return CurrentScene() == Scene::Core; }, "the second level");
  drive::ReachDice(game);
  // Keeps the hero alive through the events that follow.
  Press("Max HP & Def");

  const auto& models = Resolve<Game::ModelsController>();
  std::vector<std::string> events{models.ElixirBundleModels.begin()->first};
  for (const auto& [id, model] : models.MiniGameModels) events.push_back(id);
  for (const std::string& id : events) {
    Resolve<Game::DiceController>().DebugEvent(id);
    // The dice can still be rolled until the event has opened. Without this wait, the one for its
    // end would be over before the event began.
    game.Until([&] { return !drive::CanRoll(game); }, id);
    Press("Toggle AutoPlay");
    game.Until([&] { return drive::CanRoll(game); }, "the end of " + id);
    // Auto-play is switched off as soon as the dice are free, so that it does not roll on before
    // the next event is called.
    Press("Toggle AutoPlay");
    drive::ReachDice(game);
  }

  Press("Toggle AutoPlay");
  EXPECT_EQ(Time::Scale(), 10);
  game.Until("CoreCompletedWindow", 120);
  // Leaving the run must end auto-play by itself and bring the time scale back from 10 to 1;
  // nothing here toggles it off.
  Resolve<ISceneFlowManager>().SwitchSceneAsync(Scene::Meta);
  game.Until([] { return !Resolve<CheatController>().IsAutoPlay(); }, "auto-play to stop");
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace bw::Core
