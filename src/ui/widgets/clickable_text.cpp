/*
 * Turns the blue spans of a coloured text into links, and a tap on one back into its word. A link
 * wraps the whole span, colour tags included, so the colouring stays, and its id carries the word
 * that the click handler cuts out again.
 */
#include "ui/widgets/clickable_text.h"

#include <regex>

#include "engine/core/format.h"
#include "engine/ui/label.h"

namespace bw::UI {
namespace {

bool IsBlueColor(const std::string& value) {
  constexpr int DarkestBlue = 100;
  if (value == "blue") return true;
  const auto channel = [&](size_t index) { return std::stoi(value.substr(1 + 2 * index, 2), nullptr, 16); };
  // Blue has to exceed red, green and 100: #3366CC gives 204 against 102 and passes, #000040 gives
  // only 64 and does not. The alpha of an eight-digit colour is not looked at.
  return channel(2) > std::max({channel(0), channel(1), DarkestBlue});
}

// Everything after the second underscore, so that a word which holds one survives whole.
std::string WordOf(const std::string& id) {
  const size_t second = id.find('_', id.find('_') + 1);
  return second == std::string::npos ? id : id.substr(second + 1);
}

}  // namespace

void ClickableText::Init(const std::string& text) { Text().SetText(MakeBlueTextClickable(text)); }

ui::Label& ClickableText::Text() const { return GetNode().Get<ui::Label>(); }

std::string ClickableText::MakeBlueTextClickable(const std::string& text) {
  static const std::regex ColoredWord("<color=(blue|#[0-9a-fA-F]{6}|#[0-9a-fA-F]{8})>(.*?)</color>");
  std::string result;
  int links = 0;
  auto rest = text.begin();
  for (std::smatch match; std::regex_search(rest, text.end(), match, ColoredWord); rest = match[0].second) {
    result += match.prefix();
    // The running number keeps the ids apart when a word occurs twice.
    result += IsBlueColor(match[1]) ? Format("<link=\"link_{0}_{1}\">{2}</link>", links++, match.str(2), match.str())
                                    : match.str();
  }
  return result.append(rest, text.end());
}

void ClickableText::OnPointerClick(const ui::PointerEvent& event) {
  if (const auto link = Text().LinkAt(event.World)) OnItemClicked(WordOf(link->Id), link->WorldCenter);
}

}  // namespace bw::UI
