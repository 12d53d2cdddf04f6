// The widgets that every screen is built from; docs/views.md shows how. Each takes its parent and returns its own
// root, to be placed and sized further. The names in quotes are the parts that `Find` reaches.
#pragma once

#include "ui/kit/buttons.h"
#include "ui/kit/controls.h"
#include "ui/kit/displays.h"
#include "ui/kit/frames.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
