// What floats over a crowded screen: the bubbles of the fight's skills, the tooltips of the upgrades, a cell's card on
// the board and the settings' notice. Each hides nothing of what it speaks of nor of a control, is drawn over all the
// rest and takes the taps on itself, and stays near what it speaks of where the screen lets it.
#include <gmock/gmock.h>

#include "abilities/characters/character_view.h"
#include "drive/board_steps.h"
#include "drive/home_steps.h"
#include "drive/sight.h"
#include "drive/staged_fight.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/ui/canvas.h"
#include "gallery/floating_judge.h"
#include "run/board/cell.h"
#include "run/board/game_play_interface.h"
#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"
#include "run/views/cell_view.h"
#include "shell/popups/popup_controller.h"
#include "support/journey_test.h"
#include "ui/kit/floating.h"
#include "ui/views/view_manager.h"

namespace bw {
namespace {

using drive::Meet;

struct Shape {
  int Width, Height;
  std::string Language = "English";
};
void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.Width << " x " << shape.Height << " in " << shape.Language;
}

class Crowded : public JourneyTest, public testing::WithParamInterface<Shape> {
 protected:
  Crowded() : JourneyTest({.Width = GetParam().Width, .Height = GetParam().Height, .Language = GetParam().Language}) {}

  // What a floating thing draws, in screen pixels.
  static Rect Drawn(const Node& floating) { return ui::DrawnScreenArea(floating).value(); }

  // Each piece that it draws is what a tap there reaches, whatever lies under it.
  static void ExpectTakesItsTaps(const Node& floating) {
    for (const Rect& piece : std::vector(ui::DrawnScreenPieces(floating))) {
      const Node* touched = ui::Canvas::HitTest(piece.Center());
      EXPECT_TRUE(touched && touched->IsWithin(floating))
          << floating.Path() << " lets a tap through to " << (touched ? touched->Path() : "nothing");
    }
  }

  // The room between the nearest edges of two areas.
  static float Apart(Rect a, Rect b) {
    const float x = std::max({0.f, b.x - a.Max().x, a.x - b.Max().x});
    const float y = std::max({0.f, b.y - a.Max().y, a.y - b.Max().y});
    return std::hypot(x, y);
  }

  // A tap at a point in screen pixels, from the bottom left.
  void TapOn(Vec2 point) { game.TapAt({point.x, Screen::Size().y - point.y}); }
};

class CrowdedFight : public Crowded {
 protected:
  void Begin(const std::vector<std::string>& cards) {
    for (const std::string& id : cards) fight.Scene().CardsController().TakeCard({.Id = id});
    fight.Run().LevelState.ActiveMechanics.insert(Game::MechanicType::X2Speed);
    fight.Begin({.Stats = {{Game::StatName::MaxHealth, 100000}, {Game::StatName::Damage, 1}}});
    game.Wait(2);
  }

  // The hero and his foe, in screen pixels.
  std::vector<Rect> Fighters() const {
    std::vector<Rect> areas;
    const auto add = [&](const Game::IBaseCharacterController& fighter) {
      areas.push_back(Camera::Main()->View().Bounds(fighter.View()->SkeletonAnimation->Area()));
    };
    add(*fight.Hero());
    for (const auto& enemy : fight.Run().EnemiesManager.Enemies) add(*enemy);
    return areas;
  }

  float Speed() const { return fight.Run().TimeConfig.TimeMultiplier(); }

  drive::StagedFight fight{game};
};

// One row of skills over the speed buttons, and two rows that fill the space under the fighters: each skill's bubble
// hides neither the buttons, nor another skill, nor the fighters, and a tap on it is its own and changes no speed.
TEST_P(CrowdedFight, ASkillsBubbleHidesNoControlNorFighterAndTakesItsOwnTaps) {
  const std::vector<std::vector<std::string>> hands{
      {"idFireWeapon1", "idIceShield1", "idRoundFireball1"},
      {"idFireWeapon1", "idFireWeapon2", "idRoundFireball1", "idFireballCount1", "idIceShield1", "idMiasma1", "idHex1",
       "idRoundShuriken1", "idKeenEye1", "idBloodCurse1"}};
  for (const auto& hand : hands) {
    SCOPED_TRACE(hand.size());
    if (&hand != &hands.front()) fight.NewRun();
    Begin(hand);
    const std::vector<Node*> skills = game.FindAll("CoreSkillsPanel/Skill");
    ASSERT_EQ(skills.size(), hand.size());
    for (const Node* skill : skills) {
      const Rect item = drive::ScreenArea(*skill).value();
      // They are kept clear of as they stand at the tap; they lunge as they strike.
      const std::vector<Rect> fighters = Fighters();
      TapOn(item.Center());
      game.Wait(0.4);
      const Node* bubble = game.Find("CoreSkillsPanel/Bubble");
      ASSERT_TRUE(bubble);
      const Rect drawn = Drawn(*bubble);
      std::vector<std::pair<std::string, Rect>> kept;
      for (const char* control : {"SpeedButton/Speed", "SpeedAd"}) {
        if (const Node* button = game.Find(control)) kept.emplace_back(control, drive::ScreenArea(*button).value());
      }
      for (const Node* other : skills) kept.emplace_back(other->Path(), drive::ScreenArea(*other).value());
      for (const Rect& fighter : fighters) kept.emplace_back("a fighter", fighter);
      // Where it found no room, a veil under it dims the other skills and the speed's buttons; never the fighters.
      const bool veiled = bubble->Get<kit::Floating>().Veil() != nullptr;
      for (const auto& [what, area] : kept) {
        if (!veiled || what == "a fighter" || area == item)
          EXPECT_FALSE(Meet(drawn, area)) << "The bubble hides " << what;
      }
      ExpectTakesItsTaps(*bubble);

      const float speed = Speed();
      TapOn(drawn.Center());
      game.Wait(0.4);
      EXPECT_EQ(Speed(), speed);
      EXPECT_FALSE(game.IsVisible("CoreSkillsPanel/Bubble"));
    }
  }
}

// A notice put down over the hero moves off him, and off his foe: a figure is what the screen shows, as a picture is.
TEST_P(CrowdedFight, ANoticeMovesOffTheFighters) {
  Begin({"idFireWeapon1"});
  Resolve<Core::PopupController>().ShowTextPopup("Hi");
  game.Wait(0.5);
  Node& notice = *game.Find("TextPopup");
  const Affine toWorld = Camera::Main()->View().Inverse();
  const Vec2 by = toWorld.Apply(Fighters().front().Center()) - toWorld.Apply(Drawn(notice).Center());
  notice.SetLocalPosition(notice.LocalPosition() + notice.Parent()->ToLocal(by) - notice.Parent()->ToLocal({0, 0}));
  ASSERT_TRUE(Meet(Drawn(notice), Fighters().front()));
  kit::Float(notice);
  for (const Rect& fighter : Fighters()) EXPECT_FALSE(Meet(Drawn(notice), fighter));
}

// The level-up that ends a fight comes over a bubble that is still open: the bubble goes with the fight.
TEST_P(CrowdedFight, ASkillsBubbleGoesWhenTheLevelUpComes) {
  for (const char* id : {"idFireWeapon1", "idIceShield1"}) fight.Scene().CardsController().TakeCard({.Id = id});
  drive::StartBossFightWorthTwoLevels();
  game.Tap("CoreSkillsPanel/Skill");
  game.Step();
  ASSERT_TRUE(game.IsVisible("CoreSkillsPanel/Bubble"));
  game.Until("LevelUpWindow");
  EXPECT_FALSE(game.IsVisible("Bubble"));
}

INSTANTIATE_TEST_SUITE_P(Phones, CrowdedFight,
                         testing::Values(Shape{480, 854}, Shape{540, 960}, Shape{720, 1280}, Shape{1000, 1100},
                                         Shape{540, 960, "Spanish"}, Shape{720, 1280, "Japanese"}));

// The medal of the next rank and a chest of the bar explain themselves in a tooltip that the top bar's Settings button
// neither covers nor takes a tap from, and that hides neither, nor what either shows beyond its rectangle (the rank's
// name over the medal).
TEST_P(Crowded, TheUpgradesTooltipsLieOverTheTopBarAndTakeTheirTaps) {
  drive::ReachHome(game, 1);
  drive::OpenByTap(game, "UpgradesTab");
  for (const char* target : {"NextRank", "Checkpoint/Chest"}) {
    SCOPED_TRACE(target);
    game.Tap(target);
    game.Wait(0.6);
    const Node* bubble = game.Find("MultipleResourcesDescriptionPanel/Tooltip");
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(Meet(Drawn(*bubble), drive::ScreenArea(*game.Find(target)).value()));
    EXPECT_FALSE(Meet(Drawn(*bubble), game.LastTapped().value())) << "it hides what its target shows";
    ExpectTakesItsTaps(*bubble);
    const Rect drawn = Drawn(*bubble);
    TapOn({drawn.Max().x - 4, drawn.Max().y - 4});
    game.Wait(0.6);
    EXPECT_FALSE(game.IsVisible("SettingsPanel"));
    game.Tap("MultipleResourcesDescriptionPanel/Close");
    game.UntilGone("MultipleResourcesDescriptionPanel");
  }
}

// Every cell's card, the cells under the track's bar at the top among them, keeps clear of the tile and the icon that
// it explains, and stays near them.
TEST_P(Crowded, ACellsCardHidesNothingOfItsCellAndStaysNearIt) {
  drive::ReachDice(game);
  const Rect screen = Rect::FromCorners({}, Screen::Size());
  int shown = 0;
  for (const auto& [id, cell] : Resolve<Game::IGamePlayController>().Cells()) {
    const Game::CellView& view = *cell->CellPoint->View();
    const Vec2 above = view.BubblePos();
    const Rect tile = Camera::Main()->View().Bounds(view.TileArea().Union({above.x, above.y, 0, 0}));
    const Vec2 point = drive::PointOfCell(cell->Index);
    if (!screen.Contains({point.x, screen.height - point.y}) || !Meet(tile, screen)) continue;
    const Node* touched = ui::Canvas::HitTest({point.x, screen.height - point.y});
    if (touched) continue;
    game.TapAt(point);
    const Node* card = game.Find("CellTooltip");
    if (!card) continue;
    ++shown;
    const Rect drawn = Drawn(*card);
    EXPECT_FALSE(Meet(drawn, tile)) << id;
    EXPECT_LE(Apart(drawn, tile), screen.height / 10) << id;
    ExpectTakesItsTaps(*card);
    game.TapAt({5, 5});
    game.Step();
  }
  EXPECT_GT(shown, 5);
}

// The card of the cell highest on the board, under the track's bar, which has no room beside it that hides no other
// cell: it stands beside it over a veil that dims the rest of the board, open over the cell, and the gallery's judge
// finds nothing amiss. A tap on the cell through the opening is the cell's; one on the veil puts the card away. The
// cells are controls to what floats over them, wherever it looks for room.
TEST_P(Crowded, ACellsCardWithNoRoomNearItStandsBesideItOverAVeil) {
  drive::ReachDice(game);
  const Vec2 cell = drive::PointOfCell(drive::HighestFreeCell());
  game.TapAt(cell);
  game.Until("CellTooltip");
  const Node& card = *game.Find("CellTooltip");
  EXPECT_THAT(gallery::FloatingFaults(game.LastTapped()), testing::IsEmpty());
  EXPECT_TRUE(card.Get<kit::Floating>().Veil()) << "no veil under a card that lies over the board";
  ExpectTakesItsTaps(card);
  // The veil is open over the cell, and a tap there falls on the cell as it would without the veil: its card again.
  const Node* touched = ui::Canvas::HitTest({cell.x, Screen::Size().y - cell.y});
  EXPECT_FALSE(touched) << touched->Path();
  game.TapAt(cell);
  game.Step();
  EXPECT_TRUE(game.IsVisible("CellTooltip"));
  EXPECT_TRUE(card.Get<kit::Floating>().Veil());
  game.TapAt({5, Screen::Size().y / 2});
  game.Step();
  EXPECT_FALSE(game.IsVisible("CellTooltip"));
  EXPECT_FALSE(card.Get<kit::Floating>().Veil());
}

// A panel or a window that comes up over the home screen comes over an island's tip too, as over the rest of it, and
// once it has gone the tip stands over everything again. Where the tip stands over its veil, a tap on the settings
// falls on the veil and puts the tip away first, and the next one opens them.
TEST_P(Crowded, AWindowComesOverAnIslandsTip) {
  drive::ReachHome(game, 1);
  game.Tap("Island2/UnlocksElixirs");
  const Node* tip = game.Find("MechanicTip");
  ASSERT_TRUE(tip);
  ExpectTakesItsTaps(*tip);
  const Rect drawn = Drawn(*tip);
  // As a player taps a control: where the tip's veil lies over it, the first tap falls on the veil and puts the tip
  // away, and goes no further.
  // Whether the veil took the first tap, and put the tip away.
  const auto tapThroughTheVeil = [&](const std::string& control) {
    const Ref<Node> veil = game.Find("MechanicTip")->Get<kit::Floating>().Veil();
    const Vec2 at = drive::ScreenArea(*game.Find(control))->Center();
    const Node* over = ui::Canvas::HitTest(at);
    const bool veiled = veil && over && over->IsWithin(*veil);
    if (veiled) {
      game.TapAt({at.x, Screen::Size().y - at.y});
      game.Wait(0.5);
      EXPECT_FALSE(game.IsVisible("MechanicTip")) << "a tap on its veil did not put the tip away";
      EXPECT_FALSE(veil);
    }
    game.Tap(control);
    return veiled;
  };
  const bool putAway = tapThroughTheVeil("MetaSettingsButton/Settings");
  game.Until("MetaPausePanel");
  game.Wait(1);
  const Node* touched = ui::Canvas::HitTest(drawn.Center());
  EXPECT_TRUE(touched && !touched->IsWithin(*tip)) << (touched ? touched->Path() : "nothing");
  game.Tap("MetaPausePanel/Close");
  game.UntilGone("MetaPausePanel");
  game.Wait(1);
  // The tip that the veil put away comes again at a tap on its island; one that stood clear stands over all again.
  if (putAway) game.Tap("Island2/UnlocksElixirs");
  ASSERT_TRUE(game.IsVisible("MechanicTip")) << "the window took the tip away";
  // Over the play button, which is drawn after the map, the tip takes the taps on it once more.
  Node& lifted = *game.Find("MechanicTip");
  const Affine toWorld = Camera::Main()->View().Inverse();
  const Vec2 by = toWorld.Apply(drive::ScreenArea(*game.Find("PlayButton/Start"))->Center()) -
                  toWorld.Apply(Drawn(lifted).Center());
  lifted.SetLocalPosition(lifted.LocalPosition() + lifted.Parent()->ToLocal(by) - lifted.Parent()->ToLocal({0, 0}));
  ExpectTakesItsTaps(lifted);
  tapThroughTheVeil("Island2/UnlocksShop");
  Resolve<UI::ViewManager>().Show(UI::Window::CollectionWindow, {.forceOpen = true});
  game.Until("CollectionWindow");
  game.Wait(1);
  touched = ui::Canvas::HitTest(Drawn(*game.Find("MechanicTip")).Center());
  EXPECT_TRUE(touched && !touched->IsWithin(*tip)) << (touched ? touched->Path() : "nothing");
}

INSTANTIATE_TEST_SUITE_P(Phones, Crowded,
                         testing::Values(Shape{480, 854}, Shape{540, 960}, Shape{720, 1280}, Shape{1000, 1100},
                                         Shape{480, 854, "Japanese"}, Shape{540, 960, "Japanese"},
                                         Shape{540, 960, "Spanish"}));

}  // namespace
}  // namespace bw
