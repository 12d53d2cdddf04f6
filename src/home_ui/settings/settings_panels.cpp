/*
 * Builds the settings button, the settings panel and the language panel, and leaves the panels'
 * logic to their services. A panel passes itself to its service on Show, before the base class
 * shows it, so its public controls must have been filled by the build function by then.
 */
#include "home_ui/settings/settings_panels.h"

#include "engine/scene/stage.h"
#include "home_ui/settings/settings_services.h"
#include "ui/kit/kit.h"
#include "ui/views/view_ids.h"
#include "ui/views/view_manager.h"

namespace bw::UI {

void MetaSettingsButton::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _settingsButton->Clicked.Subscribe(*this, [this] { _viewManager->Show(UiPanel::MetaPausePanel); });
}

Task<> MetaPausePanel::Show() {
  _service->Init(*this);
  return BaseUIController::Show();
}

Task<> LanguagePanel::Show() {
  _service->Init(*this);
  return BaseUIController::Show();
}

// Starts from the root of the stage, so it also reaches views outside the settings, such as the
// play button.
void LanguagePanel::UpdateLocale() {
  for (auto* view : Stage::Root().FindAllInChildren<BaseUIController>()) view->TranslateTerms();
}

void BuildMetaSettingsButton(MetaSettingsButton& view, ui::Builder& ui) {
  view.Bind(kit::Knob(ui, "icon_gear").Named("Settings").Size(112).At(ui::TopRight, {-24, -184}));
}

void BuildMetaPausePanel(MetaPausePanel& view, ui::Builder& ui) {
  const auto dialog = kit::Dialog(ui, {.title = "settings_title", .close = true, .dim = true});
  view.CloseButton = dialog.Find("Close");
  view.Controls = BuildSettingsControls(dialog);
  const auto language = kit::Button(dialog.Find("LanguageRow"), {}, kit::Blue).Named("Language").Width(340);
  view.LanguageButton = language;
  // The same builder fills both fields; the type of each decides whether it gets the button or its
  // label.
  view.LanguageText = language;
}

void BuildLanguagePanel(LanguagePanel& view, ui::Builder& ui) {
  const auto dialog = kit::Dialog(ui, {.title = "settings_language", .close = true, .dim = true, .width = 820});
  view.CloseButton = dialog.Find("Close");
  for (const auto& [code, name] : OfferedLanguages) {
    // All start dark. The code is also the map key, by which LanguagePanelService later marks the
    // current one.
    view.LanguageButtons[code] = kit::Button(dialog, name, kit::Dark).Named(code).GrowAcross();
  }
}

}  // namespace bw::UI
