#include "ui/rewards/reward_tooltips.h"

#include "shell/util/numbers.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

void PointAt(kit::TooltipView& bubble, const Ref<Node>& anchor) {
  if (anchor) bubble.PointAt(anchor->Get<ui::RectTransform>());
}

}  // namespace

void RewardResourceTooltipPanel::HandleArguments(ResourceTooltipArgs args) {
  Argument = std::move(args);
  _parts.closeButton->Clicked.Subscribe(*this, [this] { _viewManager->Hide(UiPanel::MetaRewardResourceTooltipPanel); });

  const auto currency = Argument.Reward ? Game::CurrencyOf(Argument.Reward->Type()) : std::nullopt;
  SetActive(_parts.resourceIcon, currency.has_value());
  if (currency) Describe(*currency);
  PointAt(*_parts.bubble, Argument.Anchor);
}

void RewardResourceTooltipPanel::Describe(Core::CurrencyData::Types currency) {
  const int64_t owned = _userController->User().UserCurrencyData->GetValue(currency);
  _parts.title->SetText(Localize(Argument.Reward->GetVisualNameKey()));
  _parts.description->SetText(Localize("rewardTooltip_" + EnumName(currency)));
  _parts.currentAmount->SetText(Localize("rewardTooltip_owned", Core::DigitExtensions::FormatNumber(owned)));
  _parts.resourceIcon->Init(Argument.Reward);
}

void MultipleResourcesDescriptionPanel::HandleArguments(MultipleResourcesTooltipArgs args) {
  Argument = std::move(args);
  _parts.closeButton->Clicked.Subscribe(*this,
                                        [this] { _viewManager->Hide(UiPanel::MultipleResourcesDescriptionPanel); });

  _parts.title->SetText(Argument.Title);
  _parts.description->SetText(Argument.Description);
  for (const auto& reward : Argument.Reward.rewards) AddRewardTile(*_parts.rewardsParent, reward, _parts.tile);
  SetActive(_parts.rewardsParent, !Argument.Reward.rewards.empty());
  PointAt(*_parts.bubble, Argument.Anchor);
}

}  // namespace bw::UI
