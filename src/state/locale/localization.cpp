/*
 * Free functions that pass each text lookup to the one registered controller.
 */
#include "state/locale/localization.h"

#include "engine/core/ref.h"
#include "state/locale/locale_controller.h"

namespace bw::Core {
inline namespace LocalizationExtensions {
namespace {

// Registering again replaces the controller that later lookups go to.
Ref<LocaleController> registered;

}  // namespace

void SetLocaleController(LocaleController& controller) { registered = controller; }

// The key is copied because the controller takes its term as a `std::string`.
std::string Localize(std::string_view key) { return registered->GetTranslation(std::string(key)); }

std::optional<std::string> TryLocalize(std::string_view key) {
  return registered ? registered->TryGetTranslation(std::string(key)) : std::nullopt;
}

}  // namespace LocalizationExtensions
}  // namespace bw::Core
