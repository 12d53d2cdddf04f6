// The card collection: which skills the player has found in each tree, what each does, and the one-time reward for
// finding it. It drives the collection's window and the red dot of its tab.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/inject.h"
#include "engine/core/ref.h"
#include "home_ui/tabs/notifiable_controller.h"
#include "progression/collection/collection_records.h"
#include "shell/logging/logger.h"

namespace bw {
class Node;
}
namespace bw::Core {
class IConfigsController;
class IUserController;
class PopupController;
}  // namespace bw::Core
namespace bw::UI {
class CollectionTabPanel;
class CollectionWindow;
class ViewManager;
struct CollectionSkillCard;
}  // namespace bw::UI

namespace bw::Game {

class MechanicInfoWindowService;
class RewardController;
struct CardModel;

class CollectionWindowService : public Scoped, public UI::INotifiableController {
 public:
  void Init(UI::CollectionWindow& window);
  void Dispose();

  // The number of the location at which a tree opens; nothing when it is open.
  std::optional<int> TreeOpenAtLevel(CardTreeType tree) const;
  // The card's description, with each {Component} replaced by that component's value.
  std::string GetDescriptionLocale(const CardModel& card) const;
  // False when there is nothing to claim for that card.
  bool CollectReward(const CardModel& card);

  UI::MetaTabs Tab() const override { return UI::MetaTabs::Collection; }
  bool NeedShowNotification() const override { return !Saved().RewardNotCollectedCards.empty(); }
  void RaiseNotificationStatusChanged() { NotificationStatusChanged(Tab(), NeedShowNotification()); }

 private:
  void RefreshTabButtons();
  void OnTabClick(CardTreeType tree);
  void OnLockedTabClick(CardTreeType tree, const Node& lock);

  void SetupTab(CardTreeType tree);
  void SetupCardView(const Ptr<CardModel>& card, UI::CollectionSkillCard& view, bool canTriggerReward);
  void HideTabPanel();

  void ShowPopup(Ptr<CardModel> card);
  void ShowCombiningCards(const CardModel& card);
  void OnCombiningCardClicked(const Ptr<CardModel>& card, UI::CollectionSkillCard& view);
  void HidePopup();

  const std::vector<Ptr<CardModel>>& AllCards() const;
  std::vector<Ptr<CardModel>> CardsOf(CardTreeType tree) const;
  int CountCollected(const std::vector<Ptr<CardModel>>& cards) const;
  bool IsCollected(const CardModel& card) const;
  bool HasReward(const CardModel& card) const;
  UserCardsData& Saved() const;

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
  Inject<Core::PopupController> _popupController;
  Inject<UI::ViewManager> _viewManager;
  Inject<MechanicInfoWindowService> _infoService;
  Inject<RewardController> _rewardController;
  Core::TypedLogger<CollectionWindowService> _logger;

  // Handlers are subscribed on behalf of these two, and so end with them.
  Ref<UI::CollectionWindow> _window;
  Ref<UI::CollectionTabPanel> _panel;
  Ptr<CardModel> _selectedCombiningCardModel;
};

}  // namespace bw::Game
