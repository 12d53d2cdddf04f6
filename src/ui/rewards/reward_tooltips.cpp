/*
 * Fills the tooltip bubbles and points them at the tapped node. Both panels store their arguments,
 * wire the close button and set their contents before PointAt places the bubble. The currency
 * panel also watches the player's balance: OnLateUpdate compares it with _shownAmount and calls
 * Describe again when the two differ.
 */
#include "ui/rewards/reward_tooltips.h"

#include "shell/util/numbers.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "ui/kit/floating.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

// At all that the anchor shows, as the name of the rank over its medal, as well as its rectangle.
void PointAt(kit::TooltipView& bubble, const Ref<Node>& anchor) {
  if (!anchor) return;
  // The bounds are read next, so pending layout changes have to be applied first.
  ui::RectTransform::RebuildLayouts();
  const Rect bounds = anchor->Get<ui::RectTransform>().WorldBounds();
  const std::optional<Rect> shown = kit::DrawnArea(*anchor);
  // An anchor from 0 to 100 across, with a drawing from -10 to 80, gives -10 to 100.
  bubble.PointAt(shown ? bounds.Union(*shown) : bounds);
}

}  // namespace

void RewardResourceTooltipPanel::HandleArguments(ResourceTooltipArgs args) {
  Argument = std::move(args);
  _parts.closeButton->Clicked.Subscribe(*this, [this] { _viewManager->Hide(UiPanel::MetaRewardResourceTooltipPanel); });

  // Empty for a null reward or one that is no currency. Describe reads the reward, so it runs only
  // when this is set.
  _currency = Argument.Reward ? Game::CurrencyOf(Argument.Reward->Type()) : std::nullopt;
  SetActive(_parts.resourceIcon, _currency.has_value());
  if (_currency) Describe(*_currency);
  PointAt(*_parts.bubble, Argument.Anchor);
}

void RewardResourceTooltipPanel::Describe(Core::CurrencyData::Types currency) {
  _shownAmount = Owned();
  _parts.title->SetText(Localize(Argument.Reward->GetVisualNameKey()));
  _parts.description->SetText(Localize("rewardTooltip_" + EnumName(currency)));
  _parts.currentAmount->SetText(Localize("rewardTooltip_owned", Core::DigitExtensions::FormatNumber(_shownAmount)));
  _parts.resourceIcon->Init(Argument.Reward);
}

int64_t RewardResourceTooltipPanel::Owned() const {
  return _currency ? _userController->User().UserCurrencyData->GetValue(*_currency) : 0;
}

void RewardResourceTooltipPanel::OnLateUpdate() {
  if (_currency && Owned() != _shownAmount) Describe(*_currency);
}

void MultipleResourcesDescriptionPanel::HandleArguments(MultipleResourcesTooltipArgs args) {
  Argument = std::move(args);
  _parts.closeButton->Clicked.Subscribe(*this,
                                        [this] { _viewManager->Hide(UiPanel::MultipleResourcesDescriptionPanel); });

  _parts.title->SetText(Argument.Title);
  _parts.description->SetText(Argument.Description);
  for (const auto& reward : Argument.Reward.rewards) AddRewardTile(*_parts.rewardsParent, reward, _parts.tile);
  SetActive(_parts.rewardsParent, !Argument.Reward.rewards.empty());
  // Comes last, so that the layout rebuild takes in the new texts and tiles.
  PointAt(*_parts.bubble, Argument.Anchor);
}

}  // namespace bw::UI
