// Plays the game as a patient player would, from wherever it stands. Throws a Failure at any logged error, when it has
// had nothing to do for too long, and when a run takes longer than any should.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "drive/table.h"

namespace bw::drive {

class Bot;

// Which behaviour has the first say when several of their screens are visible.
enum class Urgency { Overlay, Tutorial, Window, Errand, Play };

// What the bot does on one screen. The rows are in bot/, one file a feature.
struct Behaviour {
  std::string Screen;  // The name of a node that is visible when this applies.
  drive::Urgency Urgency = Urgency::Window;
  // Makes one move, by taps alone. False when there is none to make just now, which gives the next behaviour its turn.
  std::function<bool(Bot&)> Act;
};

// The commonest behaviour: taps the first of these nodes that can be tapped.
std::function<bool(Bot&)> TapFirstOf(std::vector<std::string> names);

class Bot {
 public:
  struct Tally {
    int Runs = 0, Wins = 0;
    int Completed = 0;  // Locations.
  };

  explicit Bot(Driver& game, std::vector<Behaviour> behaviours = Rows<Behaviour>::All());

  Tally Play(int runs);
  // One move of the most urgent behaviour that has one to make; false when none has.
  bool MakeMove();

  Driver& Game;
  // Kept by the behaviour that leaves the window at the end of a run.
  Tally Score;

 private:
  std::vector<Behaviour> _behaviours;
  std::string _lastScreen;
};

}  // namespace bw::drive
