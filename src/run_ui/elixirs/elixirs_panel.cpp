/*
 * Keeps two HUD slots in step with the elixirs controller, whose three events fill a slot, rewrite
 * its moves and free it again. Slot::elixir is the mark that all lookups go by: a slot without a
 * type is free. A tap on a slot opens its tip, which closes after a delay, or sooner when another
 * tip opens or an elixir is activated.
 */
#include "run_ui/elixirs/elixirs_panel.h"

#include "run/elixirs/elixirs_interfaces.h"
#include "run/level/models_controller.h"
#include "state/locale/localization.h"
#include "ui/kit/floating.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

constexpr float TipHideDelay = 2;

// The tip is built into `screen` and not into the row, so that it takes no place among the slots.
// Both start hidden, until an elixir is activated and its slot tapped.
ElixirsPanel::Slot BuildSlot(ui::Builder row, ui::Builder screen, std::string name) {
  const auto slot = kit::Pressable(row.Image("elixir_socket").Named(std::move(name)).Size(124)).Hidden();
  const auto tip = kit::Tooltip(screen, 330).Named("ElixirTip").Hidden();
  return {.button = slot,
          .icon = slot.Image("elixir_gold").Named("Icon").Size(100).Around(ui::Center, {0, 4}),
          .duration = slot.Label("", theme::Number).Named("Moves").Size(70, 56).Around(ui::BottomRight, {-16, 18}),
          .tip = tip,
          .nameText = tip.Label("", theme::Heading.Sized(40)),
          .descriptionText = tip.Label("", theme::Body.Sized(34))};
}

}  // namespace

void ElixirsPanel::OnCreate() {
  _elixirsController->OnElixirActivated.Subscribe(*this, &ElixirsPanel::OnActivated);
  _elixirsController->OnElixirUpdated.Subscribe(*this, &ElixirsPanel::OnUpdated);
  _elixirsController->OnElixirDeactivated.Subscribe(*this, &ElixirsPanel::OnDeactivated);
  // Capturing the slot by reference works because _slots is a fixed array in the panel, whose
  // elements never move.
  for (const Slot& slot : _slots) slot.button->Clicked.Subscribe(*this, [this, &slot] { ShowTip(slot); });
  // Elixirs that were activated before this panel existed sent their event too early for it, so
  // they are put in by hand.
  for (const auto& [type, elixir] : _elixirsController->ActiveElixirs()) OnActivated(type, elixir.Counter);
}

void ElixirsPanel::OnActivated(Game::ElixirType type, int moves) {
  HideTips();
  // An empty optional matches the first slot that holds no type. With both slots taken the elixir
  // is simply not displayed.
  Slot* slot = SlotOf(std::nullopt);
  if (!slot) return;

  const Game::ElixirSettingsModel& settings = *_modelsController->GetElixirSettings(type);
  slot->elixir = type;
  slot->icon->SetSprite(settings.IconPath);
  slot->duration->SetText(ToText(moves));
  slot->nameText->SetText(Localize(settings.TitleKey));
  slot->descriptionText->SetText(Localize(settings.DescriptionKey));
  SetActive(slot->button, true);
  // Keeps the row in order of activation. If the first slot is freed and filled again while the
  // second is held, the new elixir stands after the older one.
  slot->button->GetNode().SetAsLastSibling();
}

void ElixirsPanel::OnUpdated(Game::ElixirType type, int moves) {
  if (const Slot* slot = SlotOf(type)) slot->duration->SetText(ToText(moves));
}

void ElixirsPanel::OnDeactivated(Game::ElixirType type) {
  Slot* slot = SlotOf(type);
  if (!slot) return;
  // Clearing the type is what frees the slot for the next OnActivated; hiding the button alone
  // would leave it taken.
  slot->elixir.reset();
  SetActive(slot->button, false);
  SetActive(slot->tip, false);
}

std::optional<Rect> ElixirsPanel::SlotArea(Game::ElixirType type) const {
  // The type is wrapped in an optional to compare with Slot::elixir, so a free slot never matches.
  const auto slot = std::ranges::find(_slots, std::optional(type), &Slot::elixir);
  if (slot == _slots.end() || !slot->button) return std::nullopt;
  return slot->button->GetRect().WorldBounds();
}

ElixirsPanel::Slot* ElixirsPanel::SlotOf(std::optional<Game::ElixirType> type) {
  const auto slot = std::ranges::find(_slots, type, &Slot::elixir);
  return slot == _slots.end() ? nullptr : &*slot;
}

void ElixirsPanel::ShowTip(const Slot& slot) {
  HideTips();
  SetActive(slot.tip, true);
  // Over the board, whose cells a tap asks about as it does a button. It goes by itself after a while.
  ui::RectTransform::RebuildLayouts();
  slot.tip->PointAt(slot.button->GetRect().WorldBounds(), {.Keep = kit::WorldTouchAreas(), .GoesByItself = true});
  // Drops the countdown of an earlier tip. After a second tap 1.5 seconds later, the old one would
  // close the new tip in half a second; now it gets its full two, whatever the time scale of the
  // fight.
  _hideTips.Kill();
  _hideTips = tween::DelayedCall(*this, TipHideDelay, [this] { HideTips(); }).SetUnscaled();
}

void ElixirsPanel::HideTips() {
  for (const Slot& slot : _slots) SetActive(slot.tip, false);
}

ui::Builder ElixirSlots(ui::Builder parent) {
  const auto row = parent.Row({.gap = theme::SmallGap}).Named("Elixirs");
  row.Add<ElixirsPanel>(ElixirsPanel::Slots{BuildSlot(row, parent, "Elixir1"), BuildSlot(row, parent, "Elixir2")});
  return row;
}

}  // namespace bw::UI
