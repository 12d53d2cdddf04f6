// Which windows a player could work at this moment. The game lets one window take taps at a time: a window opened on
// top of another covers it until it goes, and a queued one waits until all have gone.
#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"

namespace bw::drive {

// The open windows, not on their way out, that have a control which a tap would reach and work, by the real hit test.
std::vector<std::string> WindowsTakingTaps();

// While it lives, the game fails whenever more than one window takes taps, checked after every frame. The bot and the
// restless player both play under one.
class OneWindowWatch {
 public:
  explicit OneWindowWatch(Driver& game);
  ~OneWindowWatch() { _game.CheckEachFrame({}); }
  OneWindowWatch(const OneWindowWatch&) = delete;
  OneWindowWatch& operator=(const OneWindowWatch&) = delete;

 private:
  Driver& _game;
};

}  // namespace bw::drive
