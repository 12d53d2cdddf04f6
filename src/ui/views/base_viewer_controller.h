// The root of everything that is shown and hidden as a whole: windows, panels and the scenes' views.
#pragma once

#include "engine/async/task.h"
#include "engine/scene/node.h"

namespace bw::UI {

class BaseViewerController : public Component {
 public:
  virtual Task<> Hide() = 0;
  virtual Task<> Show() { return {}; }
};

}  // namespace bw::UI
