// One button of the tab bar, with a look for each of its states and up to two badges.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"

namespace bw::UI {

// Active is the tab that is shown; Disabled, one whose feature is still locked.
enum class MainMenuButtonState { None, Active, Enabled, Disabled };

class MainMenuButton final : public Component {
 public:
  struct Parts {
    Ref<ui::Button> button;
    Ref<ui::Image> glow, icon;
    Ref<Node> activeState, enabledState, disabledState;
    Ref<Node> notif, additionalNotif;  // Either may be absent.
  };

  explicit MainMenuButton(Parts parts) : _parts(std::move(parts)) {}

  MainMenuButtonState CurrentState() const { return _currentState; }
  void SetState(MainMenuButtonState state);
  // The dot sets the button glowing until its tab is opened.
  void ShowNotification(bool value);
  void ShowAdditionalNotification(bool value);

  ui::Button& Button() const { return *_parts.button; }
  ui::Image& Icon() const { return *_parts.icon; }

 private:
  Parts _parts;
  Sequence _fadeSequence;
  MainMenuButtonState _currentState = MainMenuButtonState::None;
};

// For a row, of which it takes an equal share. It begins locked. Converts to a `MainMenuButton`.
ui::Builder TabButton(ui::Builder row, std::string_view icon, const std::string& term);

}  // namespace bw::UI
