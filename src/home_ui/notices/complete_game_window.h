// Thanks the player and invites them to the game's community. The payload says whether the last location is won.
#pragma once

#include "engine/core/inject.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "ui/views/base_ui_controller.h"

namespace bw {
class IDevice;
struct Settings;
}  // namespace bw

namespace bw::Core {
class StatisticActionsController;
}

namespace bw::Game {
class CompletedGameController;
}

namespace bw::UI {

class ViewManager;

class CompleteGameWindow final : public BaseUIControllerOf<bool> {
 public:
  struct Parts {
    Ref<ui::Label> descText;
    Ref<ui::Button> discordButton, backButton;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }
  Task<> Show() override;

 private:
  void PrepareLinks() override;
  void BackButtonHandler();
  void OpenInvite();

  Inject<ViewManager> _viewManager;
  Inject<Game::CompletedGameController> _completedGameController;
  Inject<Core::StatisticActionsController> _actionsController;
  Inject<Settings> _settings;
  Inject<IDevice> _device;
  Parts _parts;
};

void BuildCompleteGameWindow(CompleteGameWindow& view, ui::Builder& ui);

}  // namespace bw::UI
