/*
 * Builds the views of the board and a few widgets on a bare stage, steps them frame by frame and
 * reads what a player would see: visible sprites, positions, clips and tints. Cells and the pin
 * come from the templates that the fixture registers, and the other views are added to a node that
 * each test gets fresh. Animations are returned as tasks, whose length is measured by counting
 * frames. Bad input is part of several tests, with the logged errors taken and compared.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "engine/scene/prefab.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "run/views/background_parallax.h"
#include "run/views/cell_templates.h"
#include "run/views/cell_view.h"
#include "run/views/dice_view.h"
#include "run/views/event_views.h"
#include "run/views/floating_animation.h"
#include "run/views/player_pin_view.h"
#include "run_ui/widgets/arc_text.h"
#include "run_ui/widgets/aura_breathing.h"
#include "run_ui/widgets/sprite_color_palette.h"
#include "support/engine_test.h"

namespace bw::Game {
namespace {

using testing::ElementsAre;

class BoardViewsTest : public EngineTest {
 protected:
  BoardViewsTest() { AddCellTemplates(templates); }

  // Inactive nodes are passed over, so a layer that a state hides drops out of the list. The names
  // come in the order in which the search finds them.
  static std::vector<std::string> VisibleSprites(const Component& view) {
    std::vector<std::string> names;
    for (auto* picture : view.GetNode().FindAllInChildren<SpriteRenderer>(Node::Search::ActiveOnly))
      names.push_back(picture->Sprite->Name);
    return names;
  }

  float SecondsUntilDone(const Task<>& task) {
    int frames = 0;
    // The cap of 600 frames lets a task that never ends fail the comparison of its length instead
    // of hanging the test.
    for (; !task.Done() && frames < 600; ++frames) Step();
    return static_cast<float>(frames) * FrameSeconds;
  }

  TemplateRegistry templates;
  Node& node = Stage::Root().AddChild("Node");
};

// The view type is matched to the letter: "AddGold" gives the look of gold, while "addgold" is not
// known and falls back to that of a plain change of stats.
TEST_F(BoardViewsTest, EachCellHasALookBeforeAndAfterThePin) {
  const struct {
    const char *Chip, *ViewType;
    CellType Tooltip;
    std::vector<std::string> Before, After;
  } cases[] = {
      {"ChangeStatsChip", "AddGold", CellType::Gold, {"tile_stats", "cell_shadow", "cell_gold"}, {"tile_passed"}},
      {"ChangeStatsChip",
       "addgold",
       CellType::ChangeStats,
       {"tile_stats", "cell_shadow", "cell_attack_up"},
       {"tile_passed"}},
      {"MiniGameChip",
       "Book",
       CellType::SkillsMiniGame,
       {"tile_book", "cell_shadow", "cell_book"},
       {"tile_passed", "cell_book_read"}},
      {"MiniGameChip",
       "",
       CellType::MiniGame,
       {"tile_chest", "cell_shadow", "cell_chest"},
       {"tile_passed", "cell_chest_open"}},
      {"ElixirChip",
       "",
       CellType::Elixir,
       {"tile_elixir", "cell_shadow", "cell_elixir"},
       {"tile_passed", "cell_elixir_empty"}},
      {"EnemyChip", "", CellType::Enemy, {"tile_enemy", "cell_shadow", "cell_enemy"}, {"tile_enemy", "tile_passed"}},
      {"BossChip", "", CellType::Boss, {"tile_boss"}, {"tile_boss", "tile_passed"}},
  };
  for (const auto& [chip, viewType, tooltip, before, after] : cases) {
    SCOPED_TRACE(std::string(chip) + " " + viewType);
    // The sprites are searched below the cell's own node, so the cells of earlier rounds do not
    // mix in.
    auto& cell = templates.Get(chip).Instantiate<CellView>(node);
    cell.UpdateView(viewType);
    EXPECT_EQ(cell.CellType(), tooltip);
    EXPECT_EQ(VisibleSprites(cell), before);
    cell.SetPassed(true);
    EXPECT_EQ(VisibleSprites(cell), after);
  }
}

TEST_F(BoardViewsTest, TheDieTumblesTurnsGreyAndIgnoresAValueThatIsNoFace) {
  Rig& die = node.Add<Rig>("dice");
  auto& view = node.Add<DiceView>(die, node.AddChild("Face").Add<ui::Image>());

  const Task<> tumble = view.ThrowDice(4);
  Wait(0.5f);
  EXPECT_TRUE(view.IsAnimating() && !die.Grey);
  // Half a second has passed already, so the whole throw lasts about 0.8 seconds.
  EXPECT_NEAR(SecondsUntilDone(tumble), 0.3f, 0.05f);
  EXPECT_TRUE(!view.IsAnimating() && die.Grey);

  // Each throw lasts long enough for the die to turn grey before it lands.
  for (int face = 1; face <= 6; ++face) EXPECT_GT(view.GetAnimTime(face), 0.36f) << face;
  // A value without a clip gives a task that is finished at once, so whoever waits for the throw
  // goes on. The two calls with 9 log one error between them.
  EXPECT_TRUE(view.ThrowDice(9).Succeeded());
  EXPECT_EQ(view.GetAnimTime(9), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("Didn't find animation dice_9"));
}

TEST_F(BoardViewsTest, ThePinHopsAtTheSpeedAskedForAndThenIdles) {
  auto& pin = templates.Get("PlayerPin").Instantiate<PlayerPinView>(node);
  const Rig& figure = *pin.SkeletonAnimation;
  // Twice the speed halves the length of the clip.
  EXPECT_NEAR(SecondsUntilDone(pin.MakeMoveAsync(false, 2)), figure.Duration("run") / 2, 0.04f);
  // The speed asked for holds for the hop alone: the idle clip runs at 1 again. The figure is left
  // mirrored, as false was passed.
  EXPECT_EQ(std::tie(figure.Current()->Name, figure.TimeScale, figure.Scale.x), std::tuple("idle", 1, -1));
}

TEST_F(BoardViewsTest, AnEventPlaysItsChainOfClipsAndStopsAtOneThatIsMissing) {
  Rig& figure = node.Add<Rig>("event_treasure");
  Node& effect = node.AddChild("Effect");
  auto& view = node.Add<CoreSpineEvent>(figure, CoreSpineEvent::Reaction{{"select", "idle"}, {effect}},
                                        CoreSpineEvent::Reaction{{"select", "dance"}, {effect}});

  // The first clip exists and the second does not, yet the reaction is over at once and its effect
  // was not left on.
  EXPECT_TRUE(view.OnSecondSelect().Done());
  EXPECT_FALSE(effect.ActiveSelf());
  EXPECT_THAT(TakeErrors(), ElementsAre("Animation dance not found"));

  const Task<> reaction = view.OnSelect();
  EXPECT_TRUE(effect.ActiveSelf());
  EXPECT_NEAR(SecondsUntilDone(reaction), figure.Duration("select") + figure.Duration("idle"), 0.04f);
  // The effect goes off with the end of the chain, while the last clip keeps looping.
  EXPECT_TRUE(!effect.ActiveSelf() && figure.Current()->Loop);
}

TEST_F(BoardViewsTest, ShakesDoNotPileUpAndLeaveTheBackdropWhereItWas) {
  node.SetLocalPosition({0, 40});
  auto& backdrop = node.Add<BackgroundParallax>();
  float lowest = 40;
  for (int frame = 0; frame < 120; ++frame) {
    // Both shakes are asked for in each of the first 60 frames, and the other 60 let them die
    // down.
    if (frame < 60) backdrop.Shake(), backdrop.StrongShake();
    Step();
    lowest = std::min(lowest, node.LocalPosition().y);
  }
  // One strong shake reaches 10 below the 40. Shakes that added up would go deeper.
  EXPECT_NEAR(lowest, 30, 0.5f);
  // Compared exactly: even a tiny rest would add up over a run and make the backdrop drift.
  EXPECT_EQ(node.LocalPosition().y, 40);
}

// Under a parent of twice the size, the bob is as high as anywhere else, and a disabled one is back where it began.
TEST_F(BoardViewsTest, ABobIsAHeightInTheWorld) {
  node.SetLocalScale(2);
  node.SetPosition({0, 100});
  Node& icon = node.AddChild("Icon");
  icon.SetLocalPosition({0, 10});
  icon.Add<FloatingAnimation>(10, 0.5f, 0);
  float highest = icon.Position().y;
  for (int frame = 0; frame < 60; ++frame, Step()) highest = std::max(highest, icon.Position().y);
  // The icon rests at 100 + 2 * 10 = 120 in the world. A bob of 10 in the world tops out at 130,
  // where one in local units would be doubled and reach 140.
  EXPECT_NEAR(highest, 130, 0.5);
  icon.SetActive(false);
  EXPECT_EQ(icon.Position(), (Vec2{0, 120}));
}

TEST_F(BoardViewsTest, ArcTextSpreadsItsLettersOverTheAngleAndIgnoresATrailingSpace) {
  const GlyphQuad letter{
      .Corners = {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}}, .IsVisible = true, .Size = 10, .Advance = 1};
  std::array text{letter, letter, GlyphQuad{}};
  // The letters end up at 45 degrees to either side on a circle of radius 100 around (0, -100):
  // 100 * sin 45 is 70.71, and 100 * (cos 45 - 1) is -29.29. If the empty quad counted as a third
  // letter, the second would stand in the middle.
  UI::ArcText::Bend(text, {});

  EXPECT_LT(Distance(text[0].Center(), {-70.71f, -29.29f}), 0.01f);
  EXPECT_LT(Distance(text[1].Center(), {70.71f, -29.29f}), 0.01f);
  EXPECT_NEAR((text[1].Corners[GlyphQuad::BottomRight] - text[1].Corners[GlyphQuad::BottomLeft]).Angle(), -45, 0.01f);
}

TEST_F(BoardViewsTest, AnAuraBreathesAndAPaletteIgnoresBadIndices) {
  const auto& glow = node.Add<SpriteRenderer>();
  node.Add<UI::AuraBreathing>();
  // One breath goes up and down: near its brightest after one second, near its faintest after two.
  for (const float alpha : {0.7f, 0.3f}) {
    Wait(1);
    EXPECT_NEAR(glow.Tint.a, alpha, 0.02f);
  }

  auto& palette = node.Add<UI::SpriteColorPalette>();
  palette.SpriteColors = {Black};
  palette.TargetImages = {node.AddChild("Image").Add<ui::Image>()};
  // A colour below the range, a colour past its end and an image past its end, with one of each in
  // the lists. None may touch the tint.
  for (const auto& [color, image] : {std::pair{-1, 0}, {1, 0}, {0, 1}}) palette.ApplyColorToImage(color, image);
  EXPECT_EQ(palette.TargetImages[0]->Tint, White);
  palette.ApplyColorToImage(0, 0);
  EXPECT_EQ(palette.TargetImages[0]->Tint, Black);
}

}  // namespace
}  // namespace bw::Game
