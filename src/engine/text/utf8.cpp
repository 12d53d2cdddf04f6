/*
 * Decodes, counts and trims UTF-8 by looking only at lead and continuation bytes.
 */
#include "engine/text/utf8.h"

#include <algorithm>
#include <bit>

namespace bw {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

char32_t PopCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return Replacement;

  // Keeps the lead's payload bits: E2 82 AC has three leading ones, so the mask is 0x0F and the
  // result 0x20AC.
  char32_t code = lead & (0x7Fu >> length);
  for (int i = 1; i < length; ++i) {
    // The unexpected byte stays in the text, so the next call can read it as a lead.
    if (text.empty() || !IsContinuation(text.front())) return Replacement;
    code = code << 6 | (static_cast<unsigned char>(text.front()) & 0x3Fu);
    text.remove_prefix(1);
  }
  return code;
}

size_t CountCodePoints(std::string_view text) { return text.size() - std::ranges::count_if(text, IsContinuation); }

void EraseLastCodePoint(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace bw
