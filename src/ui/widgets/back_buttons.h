// Buttons that switch between the run and the home screen.
#pragma once

#include "engine/ui/button.h"
#include "shell/scenes/scene_flow.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

template <Core::Scene Destination>
class SceneBackButton final : public BaseUIController {
 public:
  void Bind(Ref<ui::Button> button) { _button = std::move(button); }

 private:
  static constexpr float ShortestLoadSeconds = 0.5f;

  void OnStart() override {
    _button->Clicked.Subscribe(*this,
                               [this] { _sceneFlowManager->SwitchSceneAsync(Destination, true, ShortestLoadSeconds); });
  }

  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Ref<ui::Button> _button;
};

// Each is named after the scene that it leaves.
using CoreBackButton = SceneBackButton<Core::Scene::Meta>;
using MetaBackButton = SceneBackButton<Core::Scene::Core>;

}  // namespace bw::UI
