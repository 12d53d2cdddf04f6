// Keeps the label on its node showing the translation of a term, through every change of language.
#pragma once

#include <string>

#include "engine/core/inject.h"
#include "engine/scene/component.h"

namespace bw::Core {

class LocaleController;

class LocalizedLabel final : public Component {
 public:
  explicit LocalizedLabel(std::string term = {}) : _term(std::move(term)) {}

  const std::string& Term() const { return _term; }
  // An empty term leaves the old one in place.
  void SetTerm(std::string term, bool updateText = true);
  void UpdateTranslationText();
  void DoLocalize(std::string text);

  bool LocalizeOnAwake = true;
  bool LocalizeOnEnable = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void FollowLanguage();

  Inject<LocaleController> _localeController;
  std::string _term;
  std::string _shown;
};

}  // namespace bw::Core
