/*
 * Builds the nodes of the reward views and hands them to each view through `Bind`; registration at
 * the end ties every builder to a template name, window or panel. Both reward windows share
 * `BuildPrizeStage`, and the VRR one then looks up the showpiece box by name to fill it. The order
 * in which nodes are made matters, as it sets how they stack and which of them gets a tap.
 */
#include "ui/rewards/reward_templates.h"

#include "engine/particles/particle_system.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"
#include "ui/rewards/reward_tooltips.h"
#include "ui/rewards/reward_windows.h"
#include "ui/views/view_template.h"
#include "ui/widgets/grid_by_center_layout_group.h"

namespace bw::UI {
namespace {

// The size also sets the grid's cells in `BuildPrizeStage`, so tile and cell change together.
constexpr RewardTileOptions WindowTile{.size = 210, .named = true};

// One body serves both tile classes; the registry takes an instantiation for each, and the call
// uses the view as its `RewardWindowObject` base.
template <class View>
void BuildWindowTile(View& view, ui::Builder& ui) {
  BuildRewardTile(view, ui, WindowTile);
}

// Over the whole screen, also while the view is scaled down.
ui::Builder TapAnywhere(ui::Builder ui, std::string name) { return ui.Box(std::move(name)).Fill(-200).Tappable(); }

ui::Builder Particles(ui::Builder parent, std::string_view effect) {
  // The effect's name also names the node. It starts hidden, so nothing plays on screen until the
  // node is switched on.
  const auto node = parent.Box(std::string(effect)).Size(0).Around(ui::Center).Hidden();
  node.Add<ParticleSystem>(effect, true);
  return node;
}

// Light and confetti, then a ribbon, a `showpiece` of that height, the tiles and the prompt. A tap on anything but a
// tile collects.
RewardWindowParts BuildPrizeStage(ui::Builder& ui, float showpieceHeight) {
  // The dimming and the tap area come before the stage, so that the tiles made later lie over them
  // and get their own taps.
  kit::Dim(ui, theme::Dimming.WithAlpha(0.96f));
  RewardWindowParts parts{.collectButton = TapAnywhere(ui, "Collect")};

  // All three are made hidden and passed on in `vfx`, for the view to bring in.
  parts.vfx = {kit::Rays(ui, 1500, theme::Gold.WithAlpha(0.3f)).Hidden(), Particles(ui, "reward_burst"),
               Particles(ui, "confetti")};

  const auto stage = ui.Column({.gap = theme::LargeGap}).Named("Stage").Width(1040).Around(ui::Center, {0, 60});
  parts.title = kit::Ribbon(stage, "Reward_title").Group();
  // At height 0 the box is not made at all, so a search for "Showpiece" finds it only after a call
  // with a positive height.
  if (showpieceHeight > 0) stage.Box("Showpiece").Height(showpieceHeight);

  const auto tiles = stage.Box("Rewards").FitHeight();
  // Four tiles take 4 * 210 + 3 * 36 = 948 of the stage's 1040, and a fifth would need 1194. The
  // gap of 100 between rows leaves room for the names, which hang below the tiles.
  tiles.Add<GridByCenterLayoutGroup>(
      ui::GridOptions{.cell = {WindowTile.size, WindowTile.size}, .gap = {36, 100}, .padding = {0, 30, 0, 90}});
  // Still empty here: the tiles are put in later, and the box takes its height from them.
  parts.windowObjectsParent = tiles;

  parts.bottomButton =
      kit::Text(ui, "TapToContinue_text", theme::Subtitle).Size(900, 80).At(ui::Bottom, {0, 300}).Group();
  return parts;
}

void BuildRewardWindow(RewardWindow& view, ui::Builder& ui) {
  kit::PopIn(ui);
  view.Bind(BuildPrizeStage(ui, 0));
}

void BuildVrrWindow(VRRWindow& view, ui::Builder& ui) {
  view.Bind(BuildPrizeStage(ui, 440));
  // Relies on the positive height passed above and on the same name as in `BuildPrizeStage`.
  const auto showpiece = ui.Find("Showpiece");
  const auto glow = kit::Glow(showpiece, 1100);
  auto& lamps = showpiece.Box("Lamps").Size(0).Around(ui::Center, {0, -40}).Add<Rig>("prize_lamps");
  view.BindLamps({.animation = lamps,
                  .glow = glow,
                  .colors = {{Game::VRRType::Small, theme::Lime.WithAlpha(0.5f)},
                             {Game::VRRType::Medium, theme::Sky.WithAlpha(0.6f)},
                             {Game::VRRType::Big, theme::Violet.WithAlpha(0.8f)}}});
}

void BuildResourceTooltip(RewardResourceTooltipPanel& view, ui::Builder& ui) {
  const auto close = TapAnywhere(ui, "Close");
  const auto bubble = kit::Tooltip(ui, 680);
  const auto heading = bubble.Row({.gap = theme::Gap, .align = ui::Left});
  // Not tappable, since a tap on a reward tile asks for a tooltip and this one already stands in a
  // tooltip.
  const auto icon = RewardTile(heading, {.size = 140, .tappable = false});
  const auto words = heading.Column().Grow();
  view.Bind({.bubble = bubble,
             .title = words.Label(Localize("Reward_title"), theme::Heading.Aligned(ui::Left)),
             .description = bubble.Label(Localize("rewardTooltip_other"), theme::Body.Aligned(ui::Left)),
             .currentAmount = words.Label("", theme::Caption.Sized(38).Aligned(ui::Left)).Named("Owned"),
             .resourceIcon = icon,
             .closeButton = close});
}

void BuildMultipleResourcesTooltip(MultipleResourcesDescriptionPanel& view, ui::Builder& ui) {
  const auto close = TapAnywhere(ui, "Close");
  const auto bubble = kit::Tooltip(ui, 720);
  // Braced initializers run in the order written, so heading, body and rewards are added to the
  // bubble in that order; moving one would change the layout.
  view.Bind({.bubble = bubble,
             .title = kit::Heading(bubble),
             .description = kit::Body(bubble),
             .rewardsParent = bubble.Row({.gap = theme::SmallGap, .padding = {0, 8}}).Named("Rewards"),
             .tile = {.size = 150, .tappable = false},
             .closeButton = close});
}

}  // namespace

void AddRewardTemplates(TemplateRegistry& registry) {
  // The two tiles look the same and differ in their component, which decides how a reward is
  // written on them.
  registry.Add(ui::Template("RewardTile", BuildWindowTile<RewardWindowObject>, "core"));
  registry.Add(ui::Template("RewardEquipTile", BuildWindowTile<RewardEquipWindowObject>, "core"));
  AddView(registry, Window::RewardWindow, BuildRewardWindow);
  AddView(registry, Window::VRRWindow, BuildVrrWindow);
  AddView(registry, UiPanel::MetaRewardResourceTooltipPanel, BuildResourceTooltip);
  AddView(registry, UiPanel::MultipleResourcesDescriptionPanel, BuildMultipleResourcesTooltip);
}

}  // namespace bw::UI
