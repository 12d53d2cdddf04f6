// Two small dialogs that any part of the home screen may put up.
#pragma once

#include "engine/core/inject.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class ISceneFlowManager;
class StartLevelController;
}  // namespace bw::Core

namespace bw::UI {

class ViewManager;

// Says that something needed the network, and found none.
class LostConnectionPanel final : public BaseUIController {
 public:
  void Bind(Ref<ui::Button> closeButton) { _closeButton = std::move(closeButton); }

 private:
  void PrepareLinks() override;

  Inject<ViewManager> _viewManager;
  Ref<ui::Button> _closeButton;
};

// Offers to go straight into a run, at no cost.
class MetaReloadPopup final : public BaseUIController {
 public:
  struct Parts {
    Ref<ui::Button> buttonExit, buttonContinue;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

 private:
  void PrepareLinks() override;
  Task<> ContinueClick();

  Inject<ViewManager> _viewManager;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<Core::StartLevelController> _startLevelController;
  Parts _parts;
};

void BuildLostConnectionPanel(LostConnectionPanel& view, ui::Builder& ui);
void BuildReloadPopup(MetaReloadPopup& view, ui::Builder& ui);

}  // namespace bw::UI
