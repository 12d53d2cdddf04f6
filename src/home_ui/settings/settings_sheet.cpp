/*
 * Builds the settings sheet and connects it to the injected player settings.
 * BuildMetaSettingsPanel makes the nodes and hands them over through Bind, and OnCreate reads
 * those parts, so they must be bound before it runs. A tap on a language goes to the settings
 * first; the buttons are then redrawn from what the settings report, and the list folds up.
 */
#include "home_ui/settings/settings_sheet.h"

#include "engine/core/format.h"
#include "state/config/ab_test_controller.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

constexpr size_t LanguagesOnSheet = 3;

}  // namespace

void MetaSettingsPanel::OnCreate() {
  const SettingsControls& controls = _parts.controls;
  _settings->Wire(*this, controls);
  controls.UserIdText->SetText(_settings->UserId());
  controls.VersionText->SetText(Format("{0}:{1}", _settings->Version(), _abTestController->GetValueBySlot(0)));
  // The lambda holds a reference into _parts, which lives as long as the panel, and reads the
  // label at the tap, so the copied text is exactly what is shown.
  _parts.copyVersionButton->Clicked.Subscribe(
      *this, [&controls] { controls.CopiedText->Copy(controls.VersionText->Text(), controls.VersionText->GetNode()); });

  _parts.buttonLanguages->Clicked.Subscribe(
      *this, [this] { SetActive(_parts.languageList, !_parts.languageList->ActiveSelf()); });
  for (const auto& [code, button] : _parts.languageButtons) {
    button->Clicked.Subscribe(*this, [this, code] { ChangeLanguage(code); });
  }
  UpdateButtons();
}

// The code is taken by value because the coroutine outlives the tap that started it. It is moved
// away at the await, so UpdateButtons asks the settings for the language again.
Task<> MetaSettingsPanel::ChangeLanguage(std::string code) {
  co_await _settings->ChangeLanguage(std::move(code));
  UpdateButtons();
  SetActive(_parts.languageList, false);
}

void MetaSettingsPanel::UpdateButtons() {
  const std::string current = _settings->LanguageCode();
  for (const auto& [code, button] : _parts.languageButtons)
    kit::SetStyle(*button, code == current ? kit::Go : kit::Dark);
  // Searches every offered language, not just those with buttons, so a current language beyond the
  // first three is still named although no button is lit.
  for (const auto& [code, name] : OfferedLanguages) {
    if (code == current) _parts.currentLanguage->SetText(Localize(name));
  }
}

void BuildMetaSettingsPanel(MetaSettingsPanel& view, ui::Builder& ui) {
  const auto sheet = kit::Dialog(ui.Fill(), {.title = "settings_title"});
  MetaSettingsPanel::Parts parts{.controls = BuildSettingsControls(sheet)};
  parts.copyVersionButton = kit::Pressable(sheet.Find("Version"));

  const auto row = sheet.Find("LanguageRow");
  const auto fold = kit::Button(row, {}, kit::Blue).Named("Language").Width(340);
  parts.buttonLanguages = fold;
  parts.currentLanguage = fold;
  const auto list = ui::Builder(*row.GetNode().Parent()).Row({.gap = theme::SmallGap}).Named("Languages").Hidden();
  // OfferedLanguages must hold at least three entries, or first() is undefined.
  for (const auto& [code, name] : std::span(OfferedLanguages).first(LanguagesOnSheet)) {
    parts.languageButtons[code] = kit::Button(list, name, kit::Dark).Named(code).MinSize(0, 0).Grow();
  }
  parts.languageList = list;
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
