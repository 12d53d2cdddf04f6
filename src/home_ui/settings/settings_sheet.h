// The settings as one self-contained sheet, which needs no view manager and can be placed anywhere. Its languages fold
// out in place, and its version, which names the player's test branch too, can be copied.
#pragma once

#include "engine/core/inject.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/node.h"
#include "engine/ui/builder.h"
#include "home_ui/settings/player_settings.h"

namespace bw::Core {
class ABTestController;
}

namespace bw::UI {

class PlayerSettings;

class MetaSettingsPanel final : public Component {
 public:
  struct Parts {
    SettingsControls controls;
    Ref<ui::Button> buttonLanguages, copyVersionButton;
    Ref<ui::Label> currentLanguage;
    Ref<Node> languageList;
    OrderedMap<std::string, Ref<ui::Button>> languageButtons;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  void Show(bool value) { GetNode().SetActive(value); }

 private:
  void OnCreate() override;
  Task<> ChangeLanguage(std::string code);
  void UpdateButtons();

  Inject<PlayerSettings> _settings;
  Inject<Core::ABTestController> _abTestController;
  Parts _parts;
};

void BuildMetaSettingsPanel(MetaSettingsPanel& view, ui::Builder& ui);

}  // namespace bw::UI
