/*
 * Makes labels from `Words`: a non-empty term goes to a LocalizedLabel on an empty label, anything
 * else straight into the label.
 */
#include "ui/kit/text.h"

#include "state/locale/localized_label.h"

namespace bw::kit {

Words Raw(std::string text) {
  Words words(std::move(text));
  words.IsTerm = false;
  return words;
}

Builder Text(Builder parent, const Words& words, const ui::TextStyle& style) {
  if (!words || !words.IsTerm) return parent.Label(words.Value, style);
  const Builder label = parent.Label("", style);
  label.Add<Core::LocalizedLabel>(words.Value);
  return label;
}

}  // namespace bw::kit
