/*
 * Lays out the merge window and its result window, and has each call its service before it is
 * shown. The build functions store the nodes in the controllers, and the services later fill them
 * and react to their taps. Both windows use the same line for an unlocked bonus. In the merge
 * window, texts and lists for both stages are built together, and the service decides which of
 * them are visible.
 */
#include "home_ui/equipment/merge_windows.h"

#include "engine/core/format.h"
#include "engine/particles/particle_system.h"
#include "home_ui/equipment/merge_services.h"
#include "home_ui/hero/stat_look.h"
#include "progression/equipment/equip_controller.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

UnlockedBonusView BonusLine(ui::Builder parent) {
  const auto line = parent.Row({.gap = theme::SmallGap}).Named("Bonus").Height(70);
  // The icon here is a first sprite, which Show replaces with that of the bonus's stat.
  return {.Root = line,
          .StatImage = line.Image("icon_power").Size(64),
          .StatText = line.Label("", theme::Outlined.Sized(42).Colored(theme::Lime).Wrapped(false))};
}

}  // namespace

void UnlockedBonusView::Show(const Ptr<Game::EquipRarity>& bonus) const {
  // A null bonus hides the whole line, so icon and text from an earlier item cannot remain
  // visible.
  SetActive(Root, bonus != nullptr);
  if (!bonus) return;
  // The bonus has its own term. It is translated first and then passed as an argument to the
  // sentence around it.
  StatText->SetText(Localize("equipment_merge_unlock", Localize(bonus->LocaleKey)));
  StatImage->SetSprite(StatIconOf(bonus->Stat));
}

Task<> EquipMergeController::Show() {
  // Init empties the inputs and fills the candidates, so the window does not open on old picks.
  _service->Init(*this);
  return BaseUIController::Show();
}

Task<> EquipMergeResultWindow::Show() {
  // The argument is the merged item, which the merge service passes along when it asks for this
  // window.
  _service->Init(*this, Argument);
  return BaseUIController::Show();
}

void BuildEquipMergeWindow(EquipMergeController& view, ui::Builder& ui) {
  const auto page =
      kit::Page(ui, {.title = "equipment_merge_title", .top = 50, .bottom = 50, .light = Color::Hex(0x5a4488)});

  const auto bench = kit::Panel(page, kit::Surface::Plate);
  const auto outcome = bench.Row({.gap = theme::LargeGap, .padding = {theme::Gap, 0}}).Height(260);
  const auto cradle = outcome.Box("Cradle").Size(240);
  kit::Rays(cradle, 400, theme::Gold.WithAlpha(0.5f));
  view.FinalItem = ItemTile(cradle, 240).Named("Preview");
  // This hint and the column after it both grow to fill the same row. That works because the
  // service shows one of them at a time.
  view.PreviewText = kit::Text(outcome, "equipment_merge_hint", theme::LightBody).Grow();
  const auto promise = outcome.Column({.gap = theme::SmallGap}).Grow();
  view.MergeText = promise;
  view.ItemName = promise.Label("", theme::Subtitle).Named("ItemName");
  view.Bonus = BonusLine(promise);

  kit::Divider(bench);
  const auto inputs = bench.Row({.gap = theme::Gap}).Height(220);
  for (int input = 1; input <= Game::EquipController::ItemsPerMerge; ++input) {
    // The sign goes before each input but the first, so three inputs would get two signs.
    if (input > 1) inputs.Image("icon_plus").Size(64);
    // The order counts: the service treats the front input as the pick that decides the matches.
    view.Inputs.push_back(ItemTile(inputs, 196).Named(Format("Input{0}", input)));
  }

  // Both lists grow to take the free room in the page, so they too depend on one being hidden.
  view.FirstScroll = ItemList(page).Named("Candidates");
  view.SecondScroll = ItemList(page).Named("Matches");

  const auto footer = page.Row().Height(150);
  view.BackButton = kit::BackButton(footer).At(ui::Left);
  const auto merge = kit::Button(footer, "equipment_merge_button").Named("Merge").Width(460);
  kit::Animate(merge);
  view.MergeButton = merge;
}

void BuildEquipMergeResultWindow(EquipMergeResultWindow& view, ui::Builder& ui) {
  kit::PopIn(ui);
  // The dimmed background is itself the close button, so a tap beside the prize closes the window.
  view.CloseButton = kit::Dim(ui, theme::Dimming.WithAlpha(0.96f)).Named("Close").Tappable();
  // Uses the same offset of 150 as the prize below. Moving one without the other would take the
  // glow off the tile's centre.
  view.GlowAnimation = ui.Box("Glow").Around(ui::Center, {0, 150}).Scale(1.8f).Add<Rig>("item_glow");
  kit::Ribbon(ui, "equipment_merged_title", kit::RibbonColor::Gold).Around(ui::Center, {0, 620});

  const auto prize = ItemTile(ui, 340).Around(ui::Center, {0, 150}).Group();
  // The tile contains a button of its own. With its group not blocking touches, a tap on the prize
  // gets through to the close button.
  prize.Get<ui::CanvasGroup>().BlocksTouches = false;
  prize.Box("Burst").Add<ParticleSystem>("reward_burst", true);
  // The builder converts to the item view of the tile, which the result service fills with the
  // merged item.
  view.ItemView = prize;

  const auto words = ui.Column({.gap = theme::Gap}).Width(960).Around(ui::Center, {0, -280});
  view.NameText = words.Label("", theme::Title);
  view.RareText = words.Label("", theme::Subtitle).Named("Rarity");
  view.Bonus = BonusLine(words);
  kit::Text(ui, "TapToContinue_text", theme::LightBody).Dock(ui::Bottom, 80, {0, 0, 0, 220});
}

}  // namespace bw::UI
