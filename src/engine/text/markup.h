// Rich text: <color=#rrggbb[aa]|name>, <size=80%>, <link="id">, <sprite=3>, <sprite=name>, <br>; <b>, <i> and <u> are
// accepted and change nothing. Anything else in angle brackets is shown as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace bw {

// One character, or one inline sprite, with the tags that were open around it.
struct Symbol {
  static constexpr int None = -1;

  char32_t Code = 0;
  std::optional<Color> Tint;
  float Scale = 1;
  int Link = None;    // index into RichText::Links
  int Sprite = None;  // index into RichText::Sprites
};

struct RichText {
  std::vector<Symbol> Symbols;
  std::vector<std::string> Links;
  std::vector<std::string> Sprites;  // a sprite's name, or its number in the label's sprite set
};

RichText ParseMarkup(std::string_view text);
// For what a player typed, in which tags mean nothing.
RichText PlainText(std::string_view text);

// "#rgb", "#rrggbb", "#rrggbbaa" or a common colour name.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace bw
