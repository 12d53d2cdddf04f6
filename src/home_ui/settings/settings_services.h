// The logic of the settings panel and of the language panel. Their views are made anew for every show, and wired anew.
#pragma once

#include "engine/async/scope.h"
#include "engine/core/inject.h"
#include "home_ui/settings/settings_panels.h"

namespace bw::UI {

class MetaPausePanel;
class PlayerSettings;
class ViewManager;

class MetaPauseService final {
 public:
  void Init(MetaPausePanel& view);

 private:
  Inject<ViewManager> _viewManager;
  Inject<PlayerSettings> _settings;
};

class LanguagePanelService final : public Scoped {
 public:
  void Init(LanguagePanel& view);
  Task<> ChangeLanguage(std::string code);

 private:
  void UpdateButtons();

  Inject<ViewManager> _viewManager;
  Inject<PlayerSettings> _settings;
  Ref<LanguagePanel> _view;
};

}  // namespace bw::UI
