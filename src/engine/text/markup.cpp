/*
 * Turns marked-up text into a flat list of symbols, each carrying the tint, scale and link in
 * force where it stands. Parse walks the text once and offers whatever lies between angle brackets
 * to Apply, which hands it to Open or Close. A tag that is refused changes no state and is shown
 * as ordinary characters. Colours and sizes nest through stacks, while a link is a single current
 * value.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace bw {
namespace {

constexpr char32_t ObjectCharacter = 0xFFFC;

// Tempered to sit well on both parchment and night teal.
constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#2b1b17"}, {"blue", "#2f8fe0"},   {"green", "#4aa83c"}, {"grey", "#8b9195"},   {"orange", "#f08a24"},
    {"red", "#e0503c"},   {"purple", "#a466e0"}, {"white", "#ffffff"}, {"yellow", "#ffd23f"},
};

// A lone quote mark is too short to be a pair and stays as it is.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

// Takes a whole number above 0 followed by exactly one percent sign: "80%" gives 0.8, while "80",
// "0%" and "80.5%" give nothing. A number too large for an int leaves `percent` at 0 and is
// refused as well.
std::optional<float> ParsePercent(std::string_view value) {
  int percent = 0;
  const char* end = value.data() + value.size();
  const char* rest = std::from_chars(value.data(), end, percent).ptr;
  if (percent <= 0 || std::string_view(rest, end) != "%") return std::nullopt;
  return static_cast<float>(percent) / 100;
}

class Parser {
 public:
  RichText Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
      // After a refusal only the '<' is shown and parsing goes on right behind it, so in "<<b>x"
      // the first bracket is shown and the <b> still counts as a tag.
      if (close != std::string_view::npos && Apply(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
      } else {
        Add(PopCodePoint(text));
      }
    }
    // A member is not moved from implicitly, hence the move. It leaves the parser spent, good for
    // one text.
    return std::move(_result);
  }

 private:
  void Add(char32_t code, int sprite = Symbol::None) {
    // Dropped so that "\r\n" makes a single line break.
    if (code == '\r') return;
    _result.Symbols.push_back({code, _colors.back(), _scales.back(), _link, sprite});
  }

  // False when this is no tag of ours.
  bool Apply(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    if (tag == "br") return Add('\n'), true;
    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return IsIgnored(tag);
    return Open(tag.substr(0, equals), Unquote(tag.substr(equals + 1)));
  }

  bool Open(std::string_view name, std::string_view value) {
    if (name == "color") {
      const auto color = ParseColor(value);
      if (!color) return false;
      _colors.push_back(color);
    } else if (name == "size") {
      const auto scale = ParsePercent(value);
      if (!scale) return false;
      _scales.push_back(*scale);
    } else if (name == "link") {
      // The index is taken before the link is appended. A link opened inside another replaces it,
      // and one closing tag ends both.
      _link = static_cast<int>(_result.Links.size());
      _result.Links.emplace_back(value);
    } else if (name == "sprite" || name == "sprite name") {
      // The tag is split at its first '=', so <sprite name="x"> arrives here as "sprite name". The
      // symbol is added first, while the size of the list is still the index its name will get.
      Add(ObjectCharacter, static_cast<int>(_result.Sprites.size()));
      _result.Sprites.emplace_back(value);
    } else {
      return false;
    }
    return true;
  }

  bool Close(std::string_view name) {
    if (name == "color") {
      // The bottom entry is the default and must stay, since Add reads back() without a check. A
      // surplus closing tag is swallowed.
      if (_colors.size() > 1) _colors.pop_back();
    } else if (name == "size") {
      if (_scales.size() > 1) _scales.pop_back();
    } else if (name == "link") {
      _link = Symbol::None;
    } else {
      return IsIgnored(name);
    }
    return true;
  }

  static bool IsIgnored(std::string_view name) { return name == "b" || name == "i" || name == "u"; }

  RichText _result;
  std::vector<std::optional<Color>> _colors{std::nullopt};
  std::vector<float> _scales{1};
  int _link = Symbol::None;
};

}  // namespace

RichText ParseMarkup(std::string_view text) { return Parser().Parse(text); }

// Tags get no meaning here, so the symbols keep their default tint, scale and link. The loop
// relies on PopCodePoint to shorten `text`.
RichText PlainText(std::string_view text) {
  RichText result;
  while (!text.empty()) result.Symbols.push_back({.Code = PopCodePoint(text)});
  return result;
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, hex] : NamedColors) {
    // The replacement starts with '#', so it matches no later name and is parsed below like a
    // written colour. Names are case-sensitive.
    if (text == name) text = hex;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t digits = text.size() == 3 ? 1 : 2;
  // Alpha stays 1 unless eight digits are given.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Stopping short of the expected end means a character that is no hex digit, as in "1g".
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // One digit is scaled by 15 and two by 255, so both "f" and "ff" give 1: "#f80" is 1, 0.533,
    // 0.
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace bw
