// Answers a player who lacks a currency: opens a panel with the ways to earn it and an offer that sells it, and takes
// the player where they choose.
#pragma once

#include <optional>

#include "economy/offers/not_enough_resources_model.h"
#include "engine/async/cancellation.h"
#include "engine/core/ref.h"
#include "shell/logging/logger.h"
#include "shell/scenes/scene.h"
#include "shell/startup/base_controller.h"

namespace bw::Core {
class IConfigsController;
class IUserController;
}  // namespace bw::Core

namespace bw::UI {
class MetaBottomPanelController;
class ViewManager;
}  // namespace bw::UI

namespace bw::Game {

class OffersController;

class NotEnoughResourcesController final : public Core::BaseController {
 public:
  void OnInit() override;

 private:
  using Currency = Core::CurrencyData::Types;

  void OnRequest(Currency currency, std::int64_t currentAmount);
  // Nothing for a currency that the panel does not answer.
  std::optional<int> WaysToEarn(Currency currency) const;
  Ptr<OfferModel> FindResourceOffer(Currency currency) const;

  void GoToShop(Currency currency);
  void GoHome();
  void GoToAchievements();
  Task<> BuyResourceOffer(Ptr<OfferModel> offer);
  // Empty away from the home screen.
  Ref<UI::MetaBottomPanelController> TabBar() const;
  void HidePanel();

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
  Inject<OffersController> _offersController;
  Inject<UI::ViewManager> _viewManager;
  Core::TypedLogger<NotEnoughResourcesController> _logger;

  Ptr<NotEnoughResourcesModel> _model = Make<NotEnoughResourcesModel>();
};

}  // namespace bw::Game
