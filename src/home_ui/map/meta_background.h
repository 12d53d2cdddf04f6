// The sky behind the home screen.
#pragma once

#include "engine/ui/builder.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

class MetaBackground final : public BaseUIController {
  void PrepareLinks() override {
    BaseUIController::PrepareLinks();
    GetNode().SetSiblingIndex(0);
  }
};

void BuildMetaBackground(MetaBackground& view, ui::Builder& ui);

}  // namespace bw::UI
