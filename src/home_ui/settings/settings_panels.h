// The home screen's settings button, the settings panel that it opens, and the language panel that takes that one's
// place while a language is chosen.
#pragma once

#include "engine/core/inject.h"
#include "engine/core/ordered_map.h"
#include "engine/ui/builder.h"
#include "home_ui/settings/player_settings.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

class LanguagePanelService;
class MetaPauseService;
class ViewManager;

class MetaSettingsButton final : public BaseUIController {
 public:
  void Bind(Ref<ui::Button> settingsButton) { _settingsButton = std::move(settingsButton); }

 private:
  void PrepareLinks() override;

  Inject<ViewManager> _viewManager;
  Ref<ui::Button> _settingsButton;
};

class MetaPausePanel final : public BaseUIController {
 public:
  Task<> Show() override;

  SettingsControls Controls;
  Ref<ui::Button> CloseButton, LanguageButton;
  Ref<ui::Label> LanguageText;

 private:
  Inject<MetaPauseService> _service;
};

class LanguagePanel final : public BaseUIController {
 public:
  Task<> Show() override;

  // Has every view put the texts that it composes into the current language. Plain labels follow by themselves.
  static void UpdateLocale();

  Ref<ui::Button> CloseButton;
  // By language code.
  OrderedMap<std::string, Ref<ui::Button>> LanguageButtons;

 private:
  Inject<LanguagePanelService> _service;
};

void BuildMetaSettingsButton(MetaSettingsButton& view, ui::Builder& ui);
void BuildMetaPausePanel(MetaPausePanel& view, ui::Builder& ui);
void BuildLanguagePanel(LanguagePanel& view, ui::Builder& ui);

}  // namespace bw::UI
