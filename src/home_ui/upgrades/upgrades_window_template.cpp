/*
 * Builds the Upgrades tab's node tree and hands the window the nodes it will drive. The page is
 * filled from top to bottom: the hero's stage, the rank bar, then the row of cards. Each helper
 * makes one piece and passes on references to what changes later, and these gather in one Parts
 * that goes to the window at the very end. Labels whose text depends on progress start empty.
 * Chests and flying particles are only described here, as prefabs for the window to make copies
 * of.
 */
#include "engine/core/enum.h"
#include "home_ui/hero/stat_look.h"
#include "home_ui/upgrades/upgrades_window.h"
#include "progression/home/meta_pool_manager.h"
#include "run_ui/cards/card_view.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

using Game::StatName;

// A held card buys this many times while the first frame is still fading in and being read.
constexpr int Frames = 7;

// Lets the hero fill whatever height the screen leaves him.
class GrowsWithStage final : public ui::WithRect<> {
  void OnLateUpdate() override {
    constexpr float StageAtFullSize = 590;
    // The scale is the parent's height over 590, so a stage 590 high shows him at full size and
    // one of 295 at half. Working it out on every late update follows a change of the stage's
    // height without any event.
    GetNode().SetLocalScale(GetRect().ParentRect()->Size().y / StageAtFullSize);
  }
};

Ref<UpgradeCard> Card(ui::Builder row, StatName stat, const char* name, Color light) {
  const auto card = kit::Panel(row).Named(EnumName(stat) + "Card").Grow();
  const auto level = card.Label("", theme::Caption.Wrapped(false)).Named("Level");
  const auto emblem = card.Box("Emblem").Height(160);
  kit::Glow(emblem, 280, light.WithAlpha(0.75f));
  emblem.Image(StatIconOf(stat)).Size(156);
  kit::Text(card, name, theme::Heading.Sized(48).Wrapped(false));
  const auto bonus = card.Label("", theme::Subtitle.Colored(theme::Lime)).Named("Bonus");

  // Both plates fill the same foot, one over the other. The card's view receives them as its two
  // states.
  const auto foot = card.Box("Foot").Height(124);
  const auto price = foot.Image("kit_button_green").Named("Buy").Fill();
  const auto soldOut = foot.Image("kit_button_gold").Named("Max").Fill();
  kit::Text(soldOut, "upgrades_max_text", theme::Subtitle).Fill({16, 10, 16, 30});

  auto& view = card.Add<UpgradeCard>(stat);
  // The button is made from the whole card, so a press need not land on the green plate.
  view.Bind({.levelText = level,
             .priceText = kit::Amount(price, "Gold").Named("Price").Fill({16, 10, 16, 30}),
             .bonusText = bonus,
             .button = kit::Animate(card),
             .normalState = price,
             .maxState = soldOut});
  return view;
}

Ref<UpgradeFrame> Frame(ui::Builder parent) {
  const auto frame = kit::PanelRow(parent, kit::Surface::DarkCard).Named("Frame").Size(380, 120).Group(0);
  frame.Get<ui::StackLayout>().SetOptions({.gap = 8, .padding = {16, 0, 16, 8}});
  const auto icon = frame.Image("icon_sword").Size(68);
  const auto value = frame.Label("", theme::Number);
  frame.Image("icon_arrow_up").Size(40);
  auto& view = frame.Add<UpgradeFrame>();
  // The label for the new value is created inside this call, after the arrow, which puts it last
  // in the row: icon, value, arrow, new value.
  view.Bind({.canvasGroup = frame,
             .statImage = icon,
             .statValue = value,
             .statNewValue = frame.Label("", theme::Number.Colored(theme::Lime))});
  return view;
}

// The root has no size, so its anchor is a single point on the bar and the pieces are placed by
// offsets from it: the stud on the point, the chest 92 above, the level 184 above.
void BuildChest(UpgradeCheckpointChest& view, ui::Builder& ui) {
  ui.Size(0).Around(ui::Left);
  ui.Image("kit_stud").Size(44);
  view.LevelText = ui.Label("", theme::SmallNumber.Colored(theme::Gold)).Size(110, 50).Around(ui::Center, {0, 184});
  const auto chest = ui.Box("Chest").Size(140, 120).Around(ui::Center, {0, 92});
  view.Figure = chest.Box("Figure").Around(ui::Bottom).Scale(0.38f).Add<Rig>("chest");
  view.Figure->SetSkin("rune");
  view.TooltipButton = kit::Pressable(chest);
}

// What marks a place along the bar is a child of the track, so anchors from left to right match
// shares of the rank whatever the screen's width.
void RankBar(UpgradesWindow::Parts& parts, ui::Builder page) {
  const auto plate = page.Box("Rank").Background(kit::SpriteOf(kit::Surface::Plate)).Height(370);
  const auto track = plate.Box("Track").Dock(ui::Bottom, 56, {100, 0, 110, 104});
  parts.slider = kit::Bar(track, theme::Gold).Fill();

  const auto label = [&](Vec2 anchor) {
    return track.Label("", theme::LightCaption).Size(120, 44).Around(anchor, {0, -56});
  };
  parts.prevLevelText = label(ui::Left);
  parts.middleLevelText = label(ui::Center);
  parts.nextLevelText = label(ui::Right);
  parts.checkpointsParent = track.Box("Checkpoints");

  const auto medal = track.Box("NextRank").Size(130).Around(ui::Right, {0, 96});
  medal.Image("rank_medal").Fill();
  parts.rankButton = kit::Pressable(medal);
  parts.nextRank =
      medal.Label("", theme::SmallNumber.Sized(32).Aligned(ui::Right)).Size(250, 44).At(ui::TopRight, {10, 40});

  // The bubble starts at the left end, which is share 0. The attractor sits on the bubble itself,
  // so the target of the particles moves along with it.
  const auto bubble = track.Image("kit_knob_blue").Named("LevelBubble").Size(104).Around(ui::Left);
  parts.levelBubble = bubble;
  parts.levelBubbleText = bubble.Label("", theme::SmallNumber).Fill({18, 10, 18, 16});
  parts.plusOneAttractor = bubble.Add<ParticleAttractor>();
  parts.checkpointChest = ui::Template("Checkpoint", BuildChest);
  // The inner Add runs first because its result is the argument of the outer one: the particle
  // system must exist before the pooled component that takes it.
  parts.plusOneParticle = {
      "PlusOne", {}, [](Node& root) { root.Add<Game::PooledParticle>(root.Add<ParticleSystem>("fly_plus_one")); }};
}

}  // namespace

void BuildUpgradesWindow(UpgradesWindow& view, ui::Builder& ui) {
  UpgradesWindow::Parts parts;
  const auto page = kit::Page(ui, {.top = 170, .bottom = theme::TabBarHeight + theme::LargeGap});

  // The stage takes the height that the bar and the cards leave over, so a taller screen gives a
  // larger hero.
  const auto stage = page.Box("Stage").Grow();
  const auto stand = HeroOnPedestal(stage, 1).At(ui::Bottom, {0, 90});
  stand.Add<GrowsWithStage>();
  parts.metaHeroComponent = stand;
  parts.currentRank =
      kit::Ribbon(stage, {}, kit::RibbonColor::Teal).Named("CurrentRank").Scale(0.85f).At(ui::Bottom, {0, -40});
  // The seven frames share a parent without size and get no place of their own here.
  const auto frames = stage.Box("Frames").Size(0).Around(ui::TopLeft, {180, -110});
  for (int frame = 0; frame < Frames; ++frame) parts.upgradeFrames.push_back(Frame(frames));
  parts.cheatBuyAllButton = kit::IconButton(stage, "Gold", kit::Purple).Named("CheatBuyAll").At(ui::Right);

  RankBar(parts, page);

  const auto cards = page.Row({.gap = 16});
  parts.upgradeCards = {Card(cards, StatName::MaxHealth, "statBoost_MaxHealth", theme::Coral),
                        Card(cards, StatName::Damage, "statBoost_Damage", theme::Gold),
                        Card(cards, StatName::Protection, "statBoost_Protection", theme::Sky)};
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
