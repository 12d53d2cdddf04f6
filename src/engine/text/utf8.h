// Reading UTF-8 one code point at a time. Malformed bytes read as U+FFFD; nothing here throws.
#pragma once

#include <string>
#include <string_view>

namespace bw {

// Takes the first code point off `text`, which must not be empty.
char32_t PopCodePoint(std::string_view& text);

size_t CountCodePoints(std::string_view text);

// Removes the last code point, if there is one.
void EraseLastCodePoint(std::string& text);

}  // namespace bw
