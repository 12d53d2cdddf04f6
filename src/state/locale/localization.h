// The player's texts, by term. An unknown term is logged as a warning and shown as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/format.h"

namespace bw::Core {

class LocaleController;

inline namespace LocalizationExtensions {

// The controller registers itself once its texts are loaded; asking for a text before that throws.
void SetLocaleController(LocaleController& controller);

std::string Localize(std::string_view key);
// Nothing, and no warning, for an unknown term or before any texts are loaded.
std::optional<std::string> TryLocalize(std::string_view key);

// Fills the text's {0}, {1}... with the arguments.
template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest) {
  return Format(Localize(key), first, rest...);
}

}  // namespace LocalizationExtensions
}  // namespace bw::Core

namespace bw {
using Core::Localize;
}
