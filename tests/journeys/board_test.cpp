// The board in the real game, from a new player's first roll on.
#include <gmock/gmock.h>

#include "abilities/characters/character_controller.h"
#include "battle/outcome/exp_controller.h"
#include "drive/board_steps.h"
#include "drive/bot.h"
#include "drive/home_steps.h"
#include "drive/sight.h"
#include "engine/async/wait.h"
#include "engine/events/signal_bus.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/rig/rig.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "run/board/camera_gesture_move_controller.h"
#include "run/board/dice_controller.h"
#include "run/board/field_view_controller.h"
#include "run/board/game_play_controller.h"
#include "run/cells/cell_battles.h"
#include "run/cells/cell_effects.h"
#include "run/cells/cell_properties_controller.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/level/models_controller.h"
#include "run/scene/core_scene_behaviour.h"
#include "run/views/cell_view.h"
#include "run/views/event_views.h"
#include "run/views/player_pin_view.h"
#include "run_ui/dice/dice_panel.h"
#include "shell/scenes/scene_flow.h"
#include "shell/scenes/start_level_controller.h"
#include "state/config/conf_content.h"
#include "state/config/configurator.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"
#include "support/journey_test.h"
#include "tutorial/tutorial_signals.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using namespace drive;
using testing::ElementsAre;
using testing::HasSubstr;

// Notes the cells on which the dice would have answered a tap, and so used up a roll, before the move was over.
struct DiceWatcher final : Component {
  // Runs with the frames of the game. A cell is noted when the dice are up and available while the
  // board still counts as moving; the set keeps one name for each kind of cell, which makes a
  // failure readable.
  void OnUpdate() override {
    const auto dice = UI::DicePanel::Find();
    const auto& board = Resolve<GamePlayController>();
    if (!dice || !dice->IsAvailable() || !board.IsMoving()) return;
    Early.insert(EnumName(board.Cells().at(board.CurrentCellID())->EventType));
  }

  std::set<std::string> Early;
};

// Starts at the dice of a new player's first run and records the index of each cell that the board
// processes. Board, Scene and Cell look things up afresh on each call, so they follow the game
// into a new run, while a reference kept from the old run may not.
class BoardJourney : public JourneyTest {
 protected:
  BoardJourney() {
    // The subscription comes after the dice are reached, so the list of stops begins with the
    // first roll of the test itself.
    ReachDice(game);
    Board().OnProcessCell.Subscribe(scope, [this](const Ptr<ICell>& cell) { stops.push_back(cell->Index); });
  }

  static GamePlayController& Board() { return Resolve<GamePlayController>(); }
  static Core::ISceneFlowManager& Flow() { return Resolve<Core::ISceneFlowManager>(); }
  static CoreSceneBehaviour& Scene() { return *Flow().GetSceneController<CoreSceneBehaviour>(); }
  static ICell& Cell(int index) { return *Board().Cells().at(Format("Cell{0}", index)); }
  static StatValue& HeroStat(StatName name) { return Scene().LevelData().LevelState.Character->Data().Stat(name); }
  static Vec2 CameraPosition() { return Camera::Main()->GetNode().Position(); }

  // Gives the lowest index with this type. The board must have such a cell, since the search has
  // no other end.
  static int FirstCellOf(CellEventType type) {
    int index = 0;
    while (Cell(index).EventType != type) ++index;
    return index;
  }

  // Keeps the game running while it waits, because a task that depends on frames would not finish
  // under a blocking wait.
  void Await(const Task<>& task) {
    game.Until([&] { return task.Done(); }, "a task");
    task.Result();
  }

  // By way of no scene at all, so that nothing but the run is involved.
  void StartAnotherRun() {
    // Windows are closed first, then the old run is left, and the next level is loaded before its
    // scene is entered. Changes to the user or the configuration that should shape the new run
    // have to be made before this call.
    Resolve<UI::ViewManager>().CloseAllWindows();
    Await(Flow().SwitchSceneAsync(Core::Scene::NONE));
    Await(Flow().EndLoadAsync(Core::Scene::NONE));
    Await(Resolve<Core::StartLevelController>().LoadNextLevel());
    Await(Flow().SwitchSceneAsync(Core::Scene::Core));
    ReachDice(game);
  }

  std::vector<int> stops;
  Scope scope;
};

TEST_F(BoardJourney, TheFirstRollWalksThePinToACellThatRaisesHisAttack) {
  std::vector<std::string> tutorials;
  Resolve<SignalBus>().Subscribe<TutorialStartSignal>(
      scope, [&](const auto& signal) { tutorials.push_back(signal.EventName); });
  const float attack = HeroStat(StatName::Damage).Value();

  game.Tap("DicePanel/Roll");
  game.Wait(0.3);
  // This tap comes while the pin is walking. If it counted as a roll, a second stop would follow
  // the 3 in the list.
  game.TryTap("DicePanel/Roll");
  ReachDice(game);

  const CellView& stop = *Cell(3).CellPoint->View();
  EXPECT_THAT(stops, ElementsAre(3));
  EXPECT_THAT(tutorials, testing::Contains("cell_stats"));
  EXPECT_EQ(Board().PlayerPinView()->GetNode().Position(), stop.PinPosition());
  // The pin crossed cell 2 without stopping, so the mark belongs to the cell where it landed.
  EXPECT_TRUE(stop.IsPassed() && !Cell(2).CellPoint->View()->IsPassed());
  EXPECT_EQ(game.TextOf("Track/Percent"), "10%");
  EXPECT_GT(HeroStat(StatName::Damage).Value(), attack);

  // The distance is saved, but the raised attack belongs to the run: the saved hero still has the
  // value from before the roll.
  const Core::UserData& saved = Resolve<Core::IUserController>().User();
  EXPECT_EQ(saved.GameData->MaxTilesPassed, 3);
  EXPECT_EQ(saved.CharacterData->Stat(StatName::Damage).Value(), attack);
}

TEST_F(BoardJourney, TheDiceNeverAnswerDuringAMove) {
  // The watcher hangs from the root of the stage, so it is updated along with the game while the
  // bot plays.
  const auto& watcher = Stage::Root().AddChild("Watcher").Add<DiceWatcher>();
  Bot(game).Play(2);
  EXPECT_THAT(watcher.Early, testing::IsEmpty());
}

TEST_F(BoardJourney, OnlyTheFirstIslandIsTheTutorials) {
  EXPECT_TRUE(Board().IsTutorLoc());
  // Islands are counted from 0, so this is the second one. The new value takes effect with the
  // next run.
  Resolve<Core::IUserController>().User().GameData->CurrentLocationIndex = 1;
  StartAnotherRun();
  EXPECT_FALSE(Board().IsTutorLoc());
}

TEST_F(BoardJourney, TheCameraFitsABoardOfThreeCells) {
  // The configurator gives out its content as const. The cast lets the test shorten the first
  // island in place, so that the next run is built with three cells.
  auto& location = const_cast<Core::ConfLocation&>(Resolve<Core::IConfigurator>().Content().Locations.front());
  location.CellsCount = 3;
  location.ChunksCount = 1;
  StartAnotherRun();
  const FieldViewController& field = *Board().FieldViewController();
  // With three cells the limits are simply the first and the last of them, and the camera takes
  // its x from the last.
  EXPECT_EQ(field.MinY, Cell(0).CellPoint->ViewRefPoint().Position().y);
  EXPECT_EQ(field.MaxY, Cell(2).CellPoint->ViewRefPoint().Position().y);
  EXPECT_EQ(CameraPosition().x, Cell(2).CellPoint->ViewRefPoint().Position().x);
}

TEST_F(BoardJourney, ATimedCameraMoveIgnoresTheLimitsAndTheFinger) {
  auto& camera = *Scene().GetNode().FindInChildren<CameraGestureMoveController>();
  const Vec2 start = CameraPosition();
  // The run starts with the camera at its lower limit, so 1000 further down is out of bounds, yet
  // the move gets there. The 500 sideways are dropped, and the drag made on the way must not shift
  // the end point.
  const Task<> move = camera.MoveCameraToAsync(start + Vec2{500, -1000}, 1000);
  game.Drag({30, 400}, {30, 700});
  EXPECT_TRUE(camera.IsMoving());
  Await(move);
  EXPECT_LT(Distance(CameraPosition(), start + Vec2{0, -1000}), 0.01f);
}

TEST_F(BoardJourney, DraggingMovesTheCameraUpAndDownWithinItsLimits) {
  const FieldViewController& field = *Board().FieldViewController();
  const Vec2 start = CameraPosition(), finger{30, 400};
  ASSERT_EQ(start.y, field.MinY);

  // Touches count y from the top, so this finger moves up and would pull the camera down. It is at
  // its lower limit already and stays; the 200 sideways have no effect either.
  game.Drag(finger, finger + Vec2{200, -200});
  EXPECT_EQ(CameraPosition(), start);
  // The screen is half the size of the canvas.
  game.Drag(finger, finger + Vec2{200, 150});
  // 150 on the screen are 300 on the canvas, and a finger moving down sends the camera up.
  EXPECT_NEAR(CameraPosition().y, start.y + 300, 25);
  for (int drag = 0; drag < 4; ++drag) game.Drag(finger, finger + Vec2{0, 400});
  EXPECT_EQ(CameraPosition(), (Vec2{start.x, field.MaxY}));

  // This drag starts on the dice. Had it reached the board, it would have lowered the camera from
  // its upper limit.
  const Vec2 dice{270, 960};
  game.Drag(dice, dice + Vec2{0, -400});
  EXPECT_EQ(CameraPosition().y, field.MaxY);
}

// The figures that wait on the cells of the mini-bosses and the boss are wider than a cell. From its landing until the
// fight covers the board, a pin on such a cell stands clear of the figure, facing it, while neither strikes.
TEST_F(BoardJourney, ThePinHaltsBeforeEachFigureOnTheFirstIslands) {
  for (const int island : {0, 1, 2}) {
    if (island > 0) {
      Resolve<Core::IUserController>().User().GameData->CurrentLocationIndex = island;
      StartAnotherRun();
    }
    // Collected before the first roll, while the figures still stand on their cells. Two at least
    // are required, so the loop below cannot pass by having nothing to visit.
    std::vector<int> foes;
    for (const auto& [id, cell] : Board().Cells())
      if (Board().EnemiesPreview().Find(id)) foes.push_back(cell->Index);
    ASSERT_THAT(foes, testing::SizeIs(testing::Ge(2)));

    for (const int foe : foes) {
      SCOPED_TRACE(Format("island {0}, {1}", island, Cell(foe).ViewType));
      // Set again before each foe, since the last fight may have cost health. Values this high let
      // the hero win and go on to the next figure.
      for (const StatName stat : {StatName::MaxHealth, StatName::CurrentHealth, StatName::Damage})
        HeroStat(stat).Set(100'000);
      // The reference empties when the figure is destroyed, which is one of the two ways for the
      // loop below to end.
      const Ref<BaseEnemy> figure = Board().EnemiesPreview().Find(Cell(foe).Id);
      Rig& pin = *Board().PlayerPinView()->SkeletonAnimation;
      RollUpTo(game, foe);

      int framesSeen = 0;
      // The other end is the camera ceasing to draw the board's layer as the fight covers it. NaN
      // equals nothing, so the first frame counts as movement and is skipped.
      for (Vec2 last{NAN, NAN}; figure && Camera::Main()->Draws(Layer::Default); game.Step()) {
        const Vec2 here = pin.GetNode().Position();
        // The exchange comes first in the condition so that the last position is kept up to date
        // in each frame, also in those that are skipped. What remains are frames where the pin
        // stands still and the figure idles.
        if (here != std::exchange(last, here) || figure->SkeletonAnimation->Current()->Name != Rig::IdleClip) continue;
        const Rect pinArea = pin.Area(), figureArea = figure->SkeletonAnimation->Area();
        EXPECT_TRUE(pinArea.Intersection(figureArea).Empty())
            << "the pin over " << pinArea.x << ".." << pinArea.Max().x << ", the figure over " << figureArea.x << ".."
            << figureArea.Max().x;
        // A positive x scale faces the pin to the right, which is correct just when the figure
        // stands on that side.
        EXPECT_EQ(pin.Scale.x > 0, figure->GetNode().Position().x > here.x);
        ++framesSeen;
      }
      // The loop may skip frames or end at once, so this makes sure that the pin really was seen
      // waiting.
      EXPECT_GT(framesSeen, 20);
      // After the last cell the run is over and no dice come up again.
      if (!Cell(foe).IsLastPoint()) ReachDice(game);
    }
  }
}

TEST_F(BoardJourney, TouchingACellExplainsItUntilTheNextTouch) {
  game.TapAt(PointOfCell(FirstCellOf(CellEventType::Enemy)));
  EXPECT_EQ(game.TextOf("CellTooltip/Title"), "Enemy");
  game.TapAt(PointOfCell(1));
  EXPECT_EQ(game.TextOf("CellTooltip/Title"), "Gold");
  // The first cell has no card, so touching it closes the open one and puts none in its place.
  game.TapAt(PointOfCell(0));
  EXPECT_FALSE(game.IsVisible("CellTooltip"));
}

// The roll button is a gear whose teeth and word stand out of its square. Wherever the board is dragged, a tap on any
// of them rolls, and no card comes up for the cell behind.
TEST_F(BoardJourney, ATapOnTheGearsTeethOrItsWordRollsWhateverCellLiesBehind) {
  // Three areas are compared: the square of the button, the larger picture of the gear, and the
  // ink of the word. The middle between the gear's edge and the square's edge falls on the teeth
  // outside the square, and the word is touched one pixel above its lower edge.
  const Rect square = ScreenArea(*game.Find("DicePanel/Roll")).value();
  const Rect gear = ScreenArea(*game.Find("DicePanel/Roll/dice_button")).value();
  const Rect word = InkArea(*game.Find("DicePanel/Roll/Caption/Label")).value();
  const std::vector<std::pair<std::string, Vec2>> spots{
      {"the top teeth", {gear.Center().x, (gear.Max().y + square.Max().y) / 2}},
      {"the bottom teeth", {gear.Center().x, (gear.y + square.y) / 2}},
      {"the word", {word.Center().x, word.y + 1}},
  };
  auto& camera = *Scene().GetNode().FindInChildren<CameraGestureMoveController>();
  const int behind = FirstCellOf(CellEventType::Enemy);
  for (const auto& [name, spot] : spots) {
    SCOPED_TRACE(name);
    const Vec2 tile = Cell(behind).CellPoint->View()->TileArea().Center();
    // Moving the camera by the distance from the spot's place in the world to the tile brings the
    // tile to the height of the spot on the screen.
    Await(camera.MoveCameraToAsync(CameraPosition() + tile - Camera::Main()->ScreenToWorld(spot), 100'000));
    // Until the gain of the last landing has gone, with the veil that it may have come up over.
    ReachDice(game);
    // Areas are measured from the bottom of the screen and taps from the top, so y is turned over.
    game.TapAt({spot.x, Screen::Size().y - spot.y});
    EXPECT_TRUE(Board().IsMoving());
    EXPECT_FALSE(game.IsVisible("CellTooltip"));
    ReachDice(game);
  }
}

// The card of a cell beside the roll button stands clear of it, and is what a touch on it reaches; it goes when a panel
// comes up.
TEST_F(BoardJourney, ACellsCardIsReadOverTheHudUntilAPanelComesUp) {
  const Rect gear = ui::DrawnScreenArea(*game.Find("DicePanel/Roll")).value();
  // The camera goes only up and down, so the card is of the cell that lies nearest beside the button.
  const CellView* cell = nullptr;
  float nearest = INFINITY;
  for (const auto& [id, each] : Board().Cells()) {
    const Rect tile = Camera::Main()->View().Bounds(each->CellPoint->View()->TileArea());
    // Positive only when the tile is wholly to the left or right of the gear. For a gear over 200
    // to 340 and a tile over 100 to 150 the two differences are 50 and -240, so the gap is 50; a
    // tile that overlaps sideways gives a negative one.
    const float gap = std::max(gear.x - tile.Max().x, tile.x - gear.Max().x);
    // Kinds of cell without a text of their own show no card and cannot serve here.
    const bool hasCard = Scene().LevelData().CoreModel->CellLocales.Find(each->CellPoint->View()->CellType());
    if (hasCard && gap > 0 && gap < nearest) {
      nearest = gap;
      cell = each->CellPoint->View().Get();
    }
  }
  ASSERT_TRUE(cell);
  // The same x at the height of the gear's middle. As the two points differ in y alone, the camera
  // can bring the tile there by moving up or down.
  const Vec2 tile = Camera::Main()->View().Bounds(cell->TileArea()).Center(), beside{tile.x, gear.Center().y};
  auto& camera = *Scene().GetNode().FindInChildren<CameraGestureMoveController>();
  Await(camera.MoveCameraToAsync(
      CameraPosition() + Camera::Main()->ScreenToWorld(tile) - Camera::Main()->ScreenToWorld(beside), 100'000));

  game.TapAt({beside.x, Screen::Size().y - beside.y});
  const Node* card = game.Find("CellTooltip");
  ASSERT_TRUE(card);
  const Rect drawn = ui::DrawnScreenArea(*card).value();
  EXPECT_TRUE(drawn.Intersection(gear).Empty());
  // The pieces are copied first, so the hit tests inside the loop cannot change the list being
  // walked.
  for (const Rect& piece : std::vector(ui::DrawnScreenPieces(*card))) {
    const Node* seen = ui::Canvas::HitTest(piece.Center());
    // The topmost thing at the middle of a drawn piece has to be the card or something within it;
    // otherwise a touch there would go to the HUD or the board.
    EXPECT_TRUE(seen && seen->IsWithin(*card)) << (seen ? seen->Path() : "nothing");
  }

  Resolve<UI::ViewManager>().Show(UI::UiPanel::CorePausePanel);
  game.Step();
  EXPECT_FALSE(game.IsVisible("CellTooltip"));
}

TEST_F(BoardJourney, AnEventTakesTheStageAndGivesTheBoardBack) {
  CellPropertyProcessorUtils::TryShowTopEvent(Scene(), {"Bonfire"});
  const Ref<CoreBaseEvent> view = Scene().LevelData().EventsManager.ActiveEvent;
  // The board is hidden behind the event, and a touch where one of its cells would be must not
  // bring up a card.
  game.TapAt(PointOfCell(1));
  EXPECT_TRUE(view && Camera::Main()->Draws(Layer::Fight) && !Camera::Main()->Draws(Layer::Default));
  EXPECT_FALSE(Scene().GetNode().Find("CellTooltip")->ActiveSelf());

  EXPECT_TRUE(CellPropertyProcessorUtils::FinishTopEventAsync(Scene()).Succeeded());
  game.Step();
  // The reference has emptied, so the event's view is gone and not merely hidden, and the board's
  // layer is drawn again.
  EXPECT_TRUE(!view && Camera::Main()->Draws(Layer::Default));
  EXPECT_EQ(Scene().LevelData().CoreState.Value(), CoreState::Map);
}

TEST_F(BoardJourney, TheDispatcherReportsWhatItCannotPlay) {
  auto& cells = Resolve<ICellPropertiesController>();
  const auto stats = Make<ChangeStatsModel>();
  // The results are read at once without stepping the game, so a call that cannot be played has to
  // finish immediately with false and not leave a task waiting.
  EXPECT_FALSE(cells.ProcessCellAsync(CellEventType::Enemy, nullptr, 0).Result());
  EXPECT_FALSE(cells.ProcessCellAsync(CellEventType::Start, stats, 0).Result());
  EXPECT_FALSE(cells.ProcessCellAsync(CellEventType::Heal, stats, 0).Result());
  EXPECT_TRUE(cells.ProcessCellAsync(CellEventType::Enemy, stats, 0).Result());
  EXPECT_FALSE(cells.ProcessBossBattleAsync(stats).Result());
  // The errors are expected, so they are taken from the log and compared. Others may be among
  // them.
  EXPECT_THAT(game.TakeErrors(),
              testing::IsSupersetOf({"cellProperty is NULL!", "Processor is NULL for eventType Start",
                                     "GetEventModel returned NULL!", " is not a reward property"}));
}

TEST_F(BoardJourney, AFaultyModelFileIsLoggedAndItsTableKeepsWhatItHad) {
  auto& models = Resolve<ModelsController>();
  Core::UserData& user = Resolve<Core::IUserController>().User();
  // No model file has this name. The mini-game table is emptied as well, to show that the same
  // load still fills the other tables.
  user.LevelData->LevelConfig.ChangeStatsConfig = "mislaid";
  models.MiniGameModels.clear();

  Await(models.LoadModelsAsync(user, Scene().SystemModel()));
  EXPECT_THAT(game.TakeErrors(), testing::Contains(HasSubstr("Parsing file error 'mislaid'. ")));
  // The entry is from the first load: a file that fails to parse must not clear the table it was
  // meant to replace.
  EXPECT_TRUE(models.ChangeStatsModels.contains("gold"));
  EXPECT_FALSE(models.MiniGameModels.empty());
}

TEST_F(BoardJourney, ALoadLeavesNothingPendingHoweverItEnds) {
  RunAssets assets;
  // The same event is asked for twice at once, along with an enemy that does not exist. Both kinds
  // of ending must remove their entry from the pending tasks, and the event is stored under its
  // name with "Event" added.
  Await(WhenAll({assets.LoadEvent("DuelHero"), assets.LoadEvent("DuelHero"), assets.LoadEnemy("nobody")}));
  EXPECT_TRUE(assets.LoadingTasks.empty() && assets.Enemies.empty() && assets.Events.contains("DuelHeroEvent"));
  EXPECT_THAT(game.TakeErrors(), testing::Contains("Cant load: nobody"));
}

TEST_F(BoardJourney, AStatCellHealsPaysAndCountsAnElixirOnce) {
  Resolve<ModelsController>().GetElixirModel("elixir_exp")->Parameters->ExpCoef = 1.5f;
  Resolve<IElixirsController>().ActivateElixir("elixir_exp", "Cell0");
  const auto change = Make<ChangeStatsModel>();
  change->Hp = 10;
  change->Exp = 7;
  change->Gold = 5;
  // Lowers the health, so that the healing has room below the maximum.
  HeroStat(StatName::CurrentHealth).Set(100);

  Resolve<ICellPropertiesController>().ProcessCellAsync(CellEventType::ChangeStats, change, 0);
  game.Wait(1);
  const LevelState& state = Scene().LevelData().LevelState;
  // The elixir turns 7 experience into 10.5, which is counted as 10. The model itself must still
  // say 7, or the next use of the same cell would apply the factor again.
  EXPECT_EQ(std::tuple(state.Exp, state.Money(), change->Exp), std::tuple(10, 5, 7));
  // The 10 in the model is a percentage of the maximum health, hence the tenth.
  EXPECT_EQ(HeroStat(StatName::CurrentHealth).Value(), 100 + HeroStat(StatName::MaxHealth).Value() / 10);
}

TEST_F(BoardJourney, AHeroWithoutCardsOrAbilitiesStillFightsTheDuel) {
  const auto rival = Cell(FirstCellOf(CellEventType::Enemy)).CellProperty.As<BattleEnemyModel>();
  // The win brings no experience, so no level-up can come of it.
  rival->Exp = 0;
  CellPropertyProcessorUtils::TryShowTopEvent(Scene(), {});
  const Task<bool> duel = CellPropertyProcessorUtils::StartCustomBattleForChoiceEventAsync(Scene(), rival);
  Await(duel);
  EXPECT_TRUE(duel.Result());
  // The duel sets the rival's health from the hero's attack: an attack of 20 gives 3 * 20 - 10 =
  // 50, which two blows of 20 leave at 10 and a third finishes.
  EXPECT_EQ(rival->Stats.at(StatName::MaxHealth), 3 * HeroStat(StatName::Damage).Value() - 10);
}

// A move that a mini-boss cuts short, two cells before its end.
class MiniBossJourney : public BoardJourney {
 protected:
  // Cell 2 becomes a mini-boss that lies on the way, and the roll is made to end on cell 4. The
  // stops then tell whether the walk was taken up again after the fight.
  void RollPastMiniBoss() {
    Cell(2).SetData(CellEventType::MiniBoss, miniBoss->ViewType, miniBoss, true);
    Resolve<DiceController>().OnNextRoll(2, 4);
  }

  // Taken from the board's own mini-boss when the fixture is built. The base class has reached the
  // dice by then, so the cells exist, and cell 2 has not been changed yet.
  Ptr<BattleEnemyModel> miniBoss = Cell(FirstCellOf(CellEventType::MiniBoss)).CellProperty.As<BattleEnemyModel>();
};

TEST_F(MiniBossJourney, TheWinnerWalksTheRestOfHisRoll) {
  HeroStat(StatName::Damage).Set(10'000);
  RollPastMiniBoss();
  ReachDice(game);
  EXPECT_THAT(stops, ElementsAre(2, 4));
}

TEST_F(MiniBossJourney, TheLoserStaysWhereHeFell) {
  // One round is too short for the hero to beat the mini-boss, and running out of rounds counts as
  // a defeat.
  Scene().LevelData().CoreModel->RoundsLimit = 1;
  RollPastMiniBoss();
  game.Until([] { return Scene().LevelData().LevelState.Lose; }, "the defeat");
  // Time enough for a walk that wrongly went on to show up as a second stop.
  game.Wait(10);
  EXPECT_THAT(stops, ElementsAre(2));
  EXPECT_EQ(Resolve<Core::IUserController>().User().GameData->MaxTilesPassed, 2);
}

TEST_F(MiniBossJourney, NoFightBeginsUnderThePausePanel) {
  RollPastMiniBoss();
  game.Tap("Pause");
  game.Wait(5);
  // The pin may finish its step under the panel, but the state must remain that of the map until
  // the player resumes.
  EXPECT_THAT(stops, ElementsAre(2));
  EXPECT_EQ(Scene().LevelData().CoreState.Value(), CoreState::Map);
  game.Tap("CorePausePanel/Resume");
  game.Until([] { return Scene().LevelData().CoreState.Value() == CoreState::Battle; }, "the fight", 3);
}

TEST_F(MiniBossJourney, AFightThatThePausePanelHoldsBackIsLeftBehindWithTheRun) {
  RollPastMiniBoss();
  game.Tap("Pause");
  game.Wait(5);
  bool hasBegun = false;
  // Subscribed once the panel is up and the fight is held back, so a change of state from here on
  // would mean that leaving the run had set the fight off.
  Scene().LevelData().CoreState.Changed.Subscribe(scope, [&] { hasBegun = true; });
  game.Tap("CorePausePanel/Exit");
  game.Tap("LeavePage/Leave");
  SettleAtHome(game);
  EXPECT_FALSE(hasBegun);
}

// The experience of a kill flies to its bar for a while after the fight. A level that it completes while the player
// leaves must not open its cards over the home screen, where they would act on a run that is gone.
TEST_F(BoardJourney, ALevelReachedOnTheWayOutOffersNoCardsAtHome) {
  // Leaves a little later on each pass, to catch the level being completed at different moments of
  // the way out.
  for (double seconds = 0; seconds < 1.2; seconds += 0.1) {
    SCOPED_TRACE(seconds);
    Scene().ExpController().AddExp(100'000);
    game.Wait(seconds);
    // From here on the cards already open within the run, where they belong, so later moments have
    // nothing more to show.
    if (game.IsVisible("LevelUpWindow")) break;
    // Not awaited on purpose of the case: the experience is still on its way while the scene
    // changes.
    Flow().SwitchSceneAsync(Core::Scene::Meta);
    SettleAtHome(game);
    game.Wait(3);
    EXPECT_FALSE(game.IsVisible("LevelUpWindow"));
    // Checked inside the loop, so that an error is reported with the delay that caused it.
    game.FailOnLoggedErrors();
    StartAnotherRun();
  }
}

TEST_F(BoardJourney, ARunCanBeLeftAtAnyMomentOfAMoveAndTheNextStartsClean) {
  // Twelve moments, from 0 to 4.95 seconds after the roll. Cell 2 is made an enemy's, so that the
  // later ones can fall into the landing and the fight.
  for (double seconds = 0; seconds < 5; seconds += 0.45) {
    SCOPED_TRACE(seconds);
    const auto enemy = Cell(FirstCellOf(CellEventType::Enemy)).CellProperty;
    Cell(2).SetData(CellEventType::Enemy, {}, enemy, false);
    Resolve<DiceController>().RollNext(2);
    game.Wait(seconds);
    StartAnotherRun();

    EXPECT_TRUE(Resolve<ModelsController>().UseGeneration);
    // As many cells as models, so none of the left run's cells remain; the pin is back at the
    // start with no rolls counted.
    EXPECT_EQ(Board().Cells().size(), Resolve<ModelsController>().FieldModels.size());
    EXPECT_EQ(std::tuple(Board().CurrentCellID(), Board().IsMoving(), Resolve<DiceController>().RollsCount()),
              std::tuple("Cell0", false, 0));
    game.FailOnLoggedErrors();
  }
}

struct BoardShape {
  // Left out of an initialiser, the location is 0, the first island; the printed name counts from
  // 1.
  int width, height;
  // From the fourth on, a run opens with the starting weapon's event, which puts the dice up again as it ends.
  int location = 0;
};
// Found by the test library, which would otherwise print the bytes of a failing shape.
void PrintTo(BoardShape shape, std::ostream* out) {
  *out << shape.width << " x " << shape.height << " on island " << shape.location + 1;
}

class BoardOnScreen : public JourneyTest, public testing::WithParamInterface<BoardShape> {
 protected:
  // The size goes to the base class, so that the game starts on this screen and is not resized
  // later.
  BoardOnScreen() : JourneyTest({.Width = GetParam().width, .Height = GetParam().height}) {}
};

// On a short screen the roll button reaches up to where the first cells lie, so the camera rests lower there: at the
// start of a run, and back at the dice after the first roll, no cell in sight lies under the button.
TEST_P(BoardOnScreen, TheFirstCellsLieClearOfTheRollButton) {
  // Used before and after the first move, so the button and the tiles are looked up again on each
  // call. The assertion returns from the lambda alone.
  const auto expectClear = [&] {
    const Node* roll = game.Find("DicePanel/Roll");
    const auto button = roll ? ScreenArea(*roll) : std::nullopt;
    ASSERT_TRUE(button);
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    int inSight = 0;
    for (const auto& [id, cell] : Resolve<GamePlayController>().Cells()) {
      const Rect tile = Camera::Main()->View().Bounds(cell->CellPoint->View()->TileArea());
      if (!Meet(tile, screen)) continue;
      ++inSight;
      EXPECT_FALSE(Meet(tile, *button)) << id;
    }
    // Tiles off the screen are skipped, so without this count an empty view would pass.
    EXPECT_GT(inSight, 5);
  };
  // Another island has to be picked from the home screen, while on the first one the game comes to
  // the dice by itself.
  if (GetParam().location > 0) {
    ReachHome(game, GetParam().location);
    game.Tap("PlayButton/Start");
  }
  ReachDice(game);
  expectClear();
  PlayMove(game);
  expectClear();
}

// A cell behind the track's bar has its bubble anchor off the top of the screen; its card comes up on the screen all
// the same.
TEST_P(BoardOnScreen, TheCardOfTheHighestCellLiesOnTheScreen) {
  if (GetParam().location > 0) {
    ReachHome(game, GetParam().location);
    game.Tap("PlayButton/Start");
  }
  ReachDice(game);
  game.TapAt(PointOfCell(HighestFreeCell()));
  const Node* card = game.Find("CellTooltip");
  ASSERT_TRUE(card);
  const Rect area = ScreenArea(*card).value(), screen = Rect::FromCorners({}, Screen::Size());
  // Cutting the card to the screen leaves it unchanged only if it lies wholly inside.
  EXPECT_EQ(area.Intersection(screen), area) << area.y << ".." << area.Max().y << " on " << screen.height;
}

// Both low, wide and tall, narrow screens are covered. The last two shapes use location 4, the
// fifth island, where the run opens with the weapon's event.
INSTANTIATE_TEST_SUITE_P(Phones, BoardOnScreen,
                         testing::Values(BoardShape{540, 960}, BoardShape{540, 1200}, BoardShape{540, 1260},
                                         BoardShape{1000, 1100}, BoardShape{540, 960, 4}, BoardShape{1000, 1100, 4}));

}  // namespace
}  // namespace bw::Game
