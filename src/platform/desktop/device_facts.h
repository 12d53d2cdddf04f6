// Asks Linux, SDL and the current OpenGL context what machine this is.
#pragma once

#include "engine/platform/device.h"

namespace bw {

// All but the unique id, which is not the machine's to give.
DeviceFacts ReadDeviceFacts();

}  // namespace bw
