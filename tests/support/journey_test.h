// A fixture with the whole game, just started for the first time in a temporary folder. Whatever the driver throws
// fails the test, and so does any logged error that the test did not take.
#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace bw {

class JourneyTest : public testing::Test {
 protected:
  explicit JourneyTest(drive::Options options = {}) : game(std::move(options)) {}
  ~JourneyTest() override {
    for (const std::string& error : game.TakeErrors()) ADD_FAILURE() << "Logged error: " << error;
  }

  drive::Driver game;
};

}  // namespace bw
