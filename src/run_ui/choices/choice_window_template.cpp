/*
 * Builds the node tree of the choice window and hands the window its references in one `Bind`. The
 * shared card table comes first, because the stake hangs on the table's card root; the offer of
 * skills is then added to the window itself. Variant, result and skill cards go in only as
 * templates.
 */
#include "run_ui/cards/card_view.h"
#include "run_ui/choices/choice_window.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

// The slot keeps its room when its card has been taken.
void BuildSkillSlot(Node& root) { Card(ui::Builder(root).Size(990, 256)); }

void BuildSkillOffer(ui::Builder window, ChoiceWindow::Parts& parts) {
  const auto skills = window.Column({.gap = theme::SmallGap}).Named("Skills").Width(990).At(ui::Bottom, {0, 284});
  parts.skills = skills;
  const auto controls = skills.Box("Elixirs").Size(990, theme::TouchTarget);
  const auto counter = controls.Image("kit_pill").Named("Picks").Size(140, 84).At(ui::Left);
  parts.elixirSkillCounterPanel = counter;
  parts.elixirSkillCounterText = counter.Label("", theme::Number);
  parts.elixirUpdateSkillsButton = kit::IconButton(controls, "icon_refresh", kit::Purple).Named("Reroll").At(ui::Right);
  parts.skillItemsRoot = skills.Column({.gap = theme::SmallGap}).Named("Offer");
  // Only the recipe is stored here, so the offer starts with no slots in it.
  parts.skillCard = {.Name = "Slot", .Build = BuildSkillSlot};
}

void BuildStake(ui::Builder table, ChoiceWindow::Parts& parts) {
  // At 0.78 the card is about 200 high and spans 256 to 456 above the middle, just clear of the
  // 480-high cards, whose tops lie at 240.
  const auto stake = table.Box("Stake").Size(990, 256).Around(ui::Center, {0, 356}).Scale(0.78f);
  parts.takeAwayCardRoot = stake;
  parts.takeAwayCard = Card(stake);
  parts.takeAwayCard->SetInteractable(false);
  kit::Tag(stake, "Event_at_stake").Around(ui::Top, {0, 8}).Scale(1.3f);
}

}  // namespace

void BuildChoiceWindow(ChoiceWindow& view, ui::Builder& ui) {
  kit::PopIn(ui);
  ChoiceWindow::Parts parts{.table = BuildCardTable(ui),
                            .variantCards = ChoiceCardTemplates(false),
                            .resultCards = ChoiceCardTemplates(true)};
  BuildStake(*parts.table.cards, parts);
  BuildSkillOffer(ui, parts);
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
