// A fixture with the bare engine: a frame loop that the test steps, a stage, an empty container and the log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/loop.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace bw {

class EngineTest : public testing::Test {
 protected:
  static constexpr float FrameSeconds = 1.f / 60;

  EngineTest();
  // Fails the test when an error was logged that it did not take.
  ~EngineTest() override;

  void Step(int frames = 1);
  void Wait(float seconds);
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  // Every line, of any level.
  std::vector<std::string> logLines;

 private:
  std::vector<std::string> _errors;
  LogSink _sink;

 protected:
  Loop loop;
  Container container;
  Stage stage;
  Scope scope;
};

}  // namespace bw
