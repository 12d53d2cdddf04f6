// Explains one feature in a few illustrated steps, which appear one after another. A tap closes it once all are there.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/inject.h"
#include "engine/ui/builder.h"
#include "progression/mechanics/mechanic_records.h"
#include "ui/views/base_ui_controller.h"

namespace bw {
class Sequence;
}

namespace bw::Game {
class MechanicInfoWindowService;
}

namespace bw::UI {

struct MechanicInfoStep {
  Ref<ui::CanvasGroup> Group;
  Ref<ui::Image> Image;
  Ref<ui::Label> Text;
};

class MechanicInfoWindowController final : public BaseUIControllerOf<Ptr<Game::MechanicInfoModel>> {
 public:
  // Of the template.
  static constexpr int MostSteps = 4;

  Task<> Show() override;
  Task<> Hide() override;

  // For the opener. Runs once the close has begun, also when the page could not be shown.
  std::function<void()> OnClose;

  Ref<ui::Image> Icon;
  Ref<ui::Label> TitleText, TapToContinue;
  Ref<ui::Button> CloseButton;
  // Each step is followed by its arrow.
  std::vector<MechanicInfoStep> Steps;
  std::vector<Ref<ui::CanvasGroup>> Arrows;

 private:
  void MakeShowAnimation(Sequence& sequence) override;
  Task<bool> TryFill();

  Inject<Game::MechanicInfoWindowService> _service;
};

void BuildMechanicInfoWindow(MechanicInfoWindowController& view, ui::Builder& ui);

}  // namespace bw::UI
