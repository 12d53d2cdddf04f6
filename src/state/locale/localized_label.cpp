/*
 * Writes a term's translation into the node's label and remembers it, so that a language change
 * replaces only text which is still the remembered one.
 */
#include "state/locale/localized_label.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "state/locale/locale_controller.h"

namespace bw::Core {

void LocalizedLabel::OnCreate() {
  if (_localeController) _localeController->OnLocaleChanged.Subscribe(*this, &LocalizedLabel::FollowLanguage);
  if (LocalizeOnAwake) FollowLanguage();
}

void LocalizedLabel::OnEnable() {
  if (LocalizeOnEnable) UpdateTranslationText();
}

// A text that the view has written over the translation is the view's to keep up.
void LocalizedLabel::FollowLanguage() {
  const auto* label = GetNode().TryGet<ui::Label>();
  // Before the first translation `_shown` is empty, so text already on the label survives; with no
  // label, the update still runs and `DoLocalize` logs the warning.
  if (!label || label->Text() == _shown) UpdateTranslationText();
}

void LocalizedLabel::SetTerm(std::string term, bool updateText) {
  if (!term.empty()) _term = std::move(term);
  if (updateText) UpdateTranslationText();
}

void LocalizedLabel::UpdateTranslationText() {
  DoLocalize(_localeController ? _localeController->GetTranslation(_term) : _term);
}

void LocalizedLabel::DoLocalize(std::string text) {
  auto* label = GetNode().TryGet<ui::Label>();
  if (!label) return Log::Warning("No text component found on " + GetNode().Path());
  // Recorded first, as the move below takes `text` away.
  _shown = text;
  label->SetText(std::move(text));
}

}  // namespace bw::Core
