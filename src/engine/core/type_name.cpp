/*
 * Throws a std::logic_error that names the type whose object is gone.
 */
#include "engine/core/type_name.h"

#include <stdexcept>
#include <string>

namespace bw {

void ThrowAbsent(std::string_view typeName) {
  throw std::logic_error("Use of an absent or destroyed " + std::string(typeName));
}

}  // namespace bw
