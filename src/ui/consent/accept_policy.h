// The game's own consent window: links to the terms and the privacy policy, and a button to accept them. There is no
// way to decline; start-up waits.
#pragma once

#include "ui/views/base_ui_controller.h"

namespace bw {
class IDevice;
class IPreferences;
struct Settings;
}  // namespace bw
namespace bw::Core {
class StatisticGDPRController;
}
namespace bw::ui {
class Button;
class Label;
}  // namespace bw::ui

namespace bw::UI {

class AcceptPolicy final : public BaseUIController {
 public:
  // Its presence, whatever its value, means that consent was given.
  static constexpr const char* PreferenceKey = "AcceptPolicy";

  struct Parts {
    Ref<ui::Button> button;
    // Carries the links "terms" and "privacy".
    Ref<ui::Label> policyText;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  // Ends when the player has accepted and that has been stored. The window then removes itself.
  Task<> ShowWithParameters();

 private:
  void PrepareLinks() override;
  Task<> OnAcceptButtonClicked();
  void OpenLink(const std::string& id);
  void Report(const std::string& action);

  Inject<Core::StatisticGDPRController> _statisticGdprController;
  Inject<IPreferences> _preferences;
  Inject<IDevice> _device;
  Inject<Settings> _settings;
  Parts _parts;
};

}  // namespace bw::UI
