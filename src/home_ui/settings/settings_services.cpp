/*
 * Connects the two settings panels to the view manager and to the shared player settings. The
 * panels take turns: the language button replaces the settings panel, and closing the language
 * panel brings it back, which runs Init again and so writes the language name afresh.
 */
#include "home_ui/settings/settings_services.h"

#include "home_ui/settings/player_settings.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"
#include "ui/views/view_ids.h"
#include "ui/views/view_manager.h"

namespace bw::UI {

void MetaPauseService::Init(MetaPausePanel& view) {
  _settings->Wire(view, view.Controls);
  view.CloseButton->Clicked.Subscribe(view, [this] { _viewManager->Hide(UiPanel::MetaPausePanel); });
  view.LanguageButton->Clicked.Subscribe(view, [this] {
    _viewManager->Show(UiPanel::LanguagePanel);
    _viewManager->Hide(UiPanel::MetaPausePanel);
  });

  view.Controls.VersionText->SetText(_settings->Version());
  view.Controls.UserIdText->SetText(Localize("settings_user_id", _settings->UserId()));
  for (const auto& [code, name] : OfferedLanguages) {
    // If the current language is not among those offered, the button's text stays as it was built.
    if (code == _settings->LanguageCode()) view.LanguageText->SetText(Localize(name));
  }
}

void LanguagePanelService::Init(LanguagePanel& view) {
  _view = view;
  view.CloseButton->Clicked.Subscribe(view, [this] {
    _viewManager->Hide(UiPanel::LanguagePanel);
    _viewManager->Show(UiPanel::MetaPausePanel);
  });
  for (const auto& [code, button] : view.LanguageButtons) {
    button->Clicked.Subscribe(view, [this, code] { ChangeLanguage(code); });
  }
  UpdateButtons();
}

Task<> LanguagePanelService::ChangeLanguage(std::string code) {
  co_await _settings->ChangeLanguage(std::move(code));
  // The panel may have been closed while the language was loading.
  if (_view) UpdateButtons();
}

// Restyles every button, so the former choice is cleared along with marking the new one.
void LanguagePanelService::UpdateButtons() {
  for (const auto& [code, button] : _view->LanguageButtons) {
    kit::SetStyle(*button, code == _settings->LanguageCode() ? kit::Go : kit::Dark);
  }
}

}  // namespace bw::UI
