// Following a tutorial as a new player does. The game must have been started with `Options::Tutorials`.
#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"
#include "progression/mechanics/mechanic_type.h"

namespace bw::drive {

// The step being shown, as "coreDiceTutorial_0"; empty when there is none.
std::string TutorialStep();

// Taps where the hand points, or anywhere when that is asked for. False when the tutorial asks for nothing.
bool FollowTutorial(Driver& game);

// Starts the game again at home, with some gold, as a player to whom these features are about to be presented.
void ComeHomeToOpen(Driver& game, const std::vector<Game::MechanicType>& features);

// Lets the bot play until that step is shown.
void ReachTutorialStep(Driver& game, const std::string& step);

}  // namespace bw::drive
