// A question with two answers, for whoever needs one confirmed.
#pragma once

#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

class CoreYesNoPanel final : public BaseUIController {
 public:
  struct Parts {
    Ref<ui::Button> no, yes;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  // The first answer, however often it is asked for. The caller hides the panel.
  Task<bool> WaitResultAsync() { return _result.GetTask(); }

 private:
  void PrepareLinks() override;

  Parts _parts;
  TaskSource<bool> _result;
};

void BuildYesNoPanel(CoreYesNoPanel& view, ui::Builder& ui);

}  // namespace bw::UI
