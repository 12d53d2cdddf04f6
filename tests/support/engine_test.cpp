/*
 * Readies the engine for one test and takes it down again. Log lines are gathered from the first
 * step on, and errors that no test took become failures only after the shutdown, so those logged
 * while shutting down count too.
 */
#include "support/engine_test.h"

#include "engine/core/random.h"

namespace bw {

EngineTest::EngineTest()
    : _sink([this](LogLevel level, std::string_view message) {
        logLines.emplace_back(message);
        if (level >= LogLevel::Error) _errors.emplace_back(message);
      }) {
  loop.KeepWorkersInStep(true);
  Random::Seed(1);
}

EngineTest::~EngineTest() {
  scope.End();
  container.Shutdown();
  stage.Clear();
  for (const std::string& error : _errors) ADD_FAILURE() << "Logged error: " << error;
}

void EngineTest::Step(int frames) {
  while (frames-- > 0) loop.Step(FrameSeconds);
}

void EngineTest::Wait(float seconds) { Step(RoundToInt(seconds / FrameSeconds)); }

}  // namespace bw
