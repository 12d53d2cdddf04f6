/*
 * Fills a pop-up with the player's star total and one row for each star task. The panel passes
 * itself and the window that opened it to the service, which wires the buttons, makes the rows and
 * picks the scroll position. A claim travels from the row's button to its `TakeReward` event and
 * on to the window, which completes the task and refreshes its own footer.
 */
#include "home_ui/star_quests/meta_quests_tasks_panel.h"

#include "engine/core/format.h"
#include "progression/star_quests/quest_records.h"
#include "progression/star_quests/quests_controller.h"
#include "state/player/user_controller.h"
#include "state/wallet/currency_data.h"
#include "state/wallet/user_currency_data.h"
#include "ui/kit/kit.h"
#include "ui/views/view_ids.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

void BuildTaskRow(MetaQuestsTasksPanelItem& view, ui::Builder& ui) {
  ui.AsRow({.gap = theme::Gap, .padding = {30, 16, 26, 26}}).Background(kit::SpriteOf(kit::Surface::Card));
  ui.Height(190).GrowAcross();
  const auto stars = kit::Amount(ui, "Stars", theme::Subtitle).Width(190);
  const auto cradle = ui.Box("Cradle").Size(140);
  ui.Space();
  // The button, the tick and the lock share this box, because `ShowState` leaves exactly one of
  // them visible.
  const auto action = ui.Box("Action").Size(270, 136);
  view.Bind({
      .starsCountText = stars,
      .glow = kit::Rays(cradle, 260),
      .rewardWindowObject = RewardTile(cradle, {.size = 140}),
      .takeRewardButton = kit::Button(action, "dailyQuest_claim_button").Named("Claim").MinSize(0, 0).Width(270),
      .checkMark = action.Image("icon_tick").Named("Taken").Size(110),
      .lock = action.Image("icon_lock").Size(90),
  });
}

}  // namespace

void MetaQuestsTasksPanelItem::OnCreate() {
  _parts.takeRewardButton->Clicked.Subscribe(*this, [this] {
    // The row turns to its taken look by itself, since the list is not filled again after a claim.
    // Doing so first also removes the button before the event goes out.
    ShowState(true, true);
    TakeReward();
  });
}

void MetaQuestsTasksPanelItem::Show(const Game::QuestTaskViewModel& viewModel) {
  const Game::TaskModel& task = *viewModel.TaskModel;
  GetNode().SetName(viewModel.Id);
  _parts.starsCountText->SetText(std::to_string(task.Stars));
  // Draws the first reward alone, so a task listed here must have at least one.
  _parts.rewardWindowObject->Init(task.Reward.rewards.at(0));
  ShowState(viewModel.IsRewardTaken, viewModel.CanTakeReward);
}

// Taken outweighs reached: a taken task shows the tick whatever `isReached` says. Otherwise a
// reached one shows the button and the glow, and an unreached one the lock.
void MetaQuestsTasksPanelItem::ShowState(bool isTaken, bool isReached) {
  SetActive(_parts.checkMark, isTaken);
  SetActive(_parts.lock, !isReached && !isTaken);
  SetActive(_parts.takeRewardButton, isReached && !isTaken);
  SetActive(_parts.glow, isReached && !isTaken);
}

void MetaQuestsTasksPanel::HandleArguments(Ref<MetaQuestsWindow> window) {
  Argument = window;
  _service->Init(*this, window);
}

void MetaQuestsTasksPanelService::Init(MetaQuestsTasksPanel& panel, Ref<MetaQuestsWindow> window) {
  panel.CloseButton->Clicked.Subscribe(panel, [this] { _viewManager->Hide(UiPanel::StarsPopUp); });
  panel.TooltipButton->Clicked.Subscribe(panel, [&panel] {
    SetActive(panel.Tooltip, true);
    panel.Tooltip->PointAt(panel.TooltipButton->GetRect());
  });
  const int64_t stars = _userController->User().UserCurrencyData->GetValue(Core::CurrencyData::Types::Stars);
  panel.AllStarsText->SetText(Format("<sprite=0>{0}", stars));

  // The first claimable row is kept, while the last taken one is overwritten as the loop goes on.
  // If tasks 1 and 2 are taken and 3 and 4 claimable, the list centres on 3; with none claimable,
  // on 2; with none taken either, it is not scrolled.
  Node *firstClaimable = nullptr, *lastTaken = nullptr;
  for (const Game::QuestTaskViewModel& task : _questsController->GetTasksViewModels()) {
    auto& row = panel.Item.Instantiate<MetaQuestsTasksPanelItem>(panel.ScrollRect->Content().GetNode());
    row.Show(task);
    // The id is copied into the handler, which runs long after `task` has gone out of scope.
    row.TakeReward.Subscribe(row, [window, id = task.Id] { window->TakeReward(id); });
    if (task.IsRewardTaken) lastTaken = &row.GetNode();
    if (!task.IsRewardTaken && task.CanTakeReward && !firstClaimable) firstClaimable = &row.GetNode();
  }
  if (const Node* target = firstClaimable ? firstClaimable : lastTaken) {
    // The rows are new, so they need a layout pass before their positions can be used for
    // centring.
    ui::RectTransform::RebuildLayouts();
    panel.ScrollRect->CenterOn(target->Get<ui::RectTransform>());
  }
}

void BuildMetaQuestsTasksPanel(MetaQuestsTasksPanel& view, ui::Builder& ui) {
  const auto dialog = kit::Dialog(ui, {.title = "starTasks_title",
                                       .close = true,
                                       .dim = true,
                                       .height = 1500,
                                       .ribbon = kit::RibbonColor::Gold,
                                       .dark = true});
  view.CloseButton = dialog.Find("Close");
  const auto total = dialog.Row({.gap = theme::Gap});
  view.AllStarsText = total.Label("", theme::Title).Named("AllStars");
  view.TooltipButton = kit::InfoButton(total);
  view.ScrollRect = dialog.Scroll({.gap = theme::SmallGap, .align = ui::Top});
  view.Item = ui::Template("Task", BuildTaskRow);
  const auto tooltip = kit::Tooltip(ui).Hidden();
  kit::Body(tooltip, "starTasks_tooltip");
  view.Tooltip = tooltip;
}

}  // namespace bw::UI
