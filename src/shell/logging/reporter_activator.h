// Sits beside an on-screen log viewer, and removes it from a game that runs with its log switched off.
#pragma once

#include "engine/scene/node.h"
#include "shell/logging/logger.h"

namespace bw::Core {

class ReporterActivator final : public Component {
  void OnStart() override {
    if (!LoggerSettings::Current().IsLogEnabled) GetNode().Destroy();
  }
};

}  // namespace bw::Core
