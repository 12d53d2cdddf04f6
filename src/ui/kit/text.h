// Labels that are translated, follow a change of language, and shrink to fit.
#pragma once

#include <string>

#include "ui/kit/theme.h"

namespace bw::kit {

using ui::Builder;

// What a widget says: a term, unless it comes from `Raw`. An empty one leaves the label for the view to fill.
struct Words {
  Words() = default;
  Words(const char* term) : Value(term) {}
  Words(std::string term) : Value(std::move(term)) {}

  explicit operator bool() const { return !Value.empty(); }

  std::string Value;
  bool IsTerm = true;
};

// A text that is shown as it stands.
Words Raw(std::string text);

Builder Text(Builder parent, const Words& words, const ui::TextStyle& style);
inline Builder Heading(Builder parent, const Words& words = {}) { return Text(parent, words, theme::Heading); }
inline Builder Body(Builder parent, const Words& words = {}) { return Text(parent, words, theme::Body); }
inline Builder Caption(Builder parent, const Words& words = {}) { return Text(parent, words, theme::Caption); }

}  // namespace bw::kit
