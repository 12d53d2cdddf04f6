// Tells the player, once at the start of a run, what the run is for.
#pragma once

#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

class ObjectivesPanel final : public BaseUIController {
 public:
  void Bind(Ref<ui::CanvasGroup> message) { _objectivesMessage = std::move(message); }

  Task<> Show() override;
  // Ends when the message has gone again.
  Task<> ShowPopup();

 private:
  Ref<ui::CanvasGroup> _objectivesMessage;
};

void BuildObjectivesPanel(ObjectivesPanel& view, ui::Builder& ui);

}  // namespace bw::UI
