// The gate itself. While it is shut, only touches on nothing, and on what has been marked, get through. Open or shut,
// it keeps every touch from a view that takes no taps yet, or no more.
#pragma once

#include "engine/ui/event_system.h"
#include "ui/input/input_controller.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

// Its node, and everything below it, can be touched while the gate is shut.
class CustomInputObject final : public Component {
 public:
  bool AllowDrag = false;
};

class CustomInputModule final : public ui::EventSystem, public IInputModule {
 public:
  bool Active() const override { return _enabledDefaultInput; }
  void SetActive(bool active) override { _enabledDefaultInput = active; }

 private:
  Access AccessTo(const Node* touched) const override {
    if (touched && !ViewsTakeTaps(*touched)) return Access::Denied;
    if (_enabledDefaultInput || !touched) return Access::Full;
    const auto* marker = touched->FindInParents<CustomInputObject>();
    if (!marker) return Access::Denied;
    return marker->AllowDrag ? Access::Full : Access::PressOnly;
  }

  // A view inside another takes taps only while that one does too.
  static bool ViewsTakeTaps(const Node& touched) {
    for (const Node* node = &touched; node; node = node->Parent()) {
      if (const auto* view = node->TryGet<BaseUIController>(); view && !view->TakesTaps(touched)) return false;
    }
    return true;
  }

  bool _enabledDefaultInput = true;
};

}  // namespace bw::UI
