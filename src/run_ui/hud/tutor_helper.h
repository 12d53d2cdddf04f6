// Two hints of the first run, which its tutorial fades in and out by name.
#pragma once

#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "tutorial/tutorial_contracts.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

class CoreTutorHelper final : public BaseUIController, public Game::ITutorialActionController {
 public:
  struct Parts {
    Ref<ui::CanvasGroup> topTutorObject, bottomTutorObject;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  // "ShowTop", "ShowBottom" or "HideBottom". It does not wait for the fade.
  Task<> CustomTutorialAction(std::string param) override;

 private:
  Parts _parts;
};

void BuildTutorHelper(CoreTutorHelper& view, ui::Builder& ui);

}  // namespace bw::UI
