/*
 * Accepts an address by its lower-case scheme and characters alone, without parsing the host.
 */
#include "engine/platform/device.h"

#include <algorithm>

namespace bw {

bool IsWebAddress(std::string_view url) {
  return (url.starts_with("https://") || url.starts_with("http://")) &&
         std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
}

}  // namespace bw
