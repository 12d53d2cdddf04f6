// Turns bytes from a server or a file into the UTF-8 that the game uses.
#pragma once

#include <string>
#include <string_view>

namespace bw::Core {

// A byte-order mark decides the encoding; without one, the charset does, and without that it is UTF-8. Throws when
// the charset is unknown or the bytes do not fit it.
std::string DecodeText(std::string_view bytes, std::string_view charset = {});

// The charset that a Content-Type header names, or nothing.
std::string_view CharsetOf(std::string_view contentType);

}  // namespace bw::Core
