#include "drive/event_steps.h"

#include "drive/board_steps.h"
#include "engine/core/inject.h"
#include "run/board/game_play_interface.h"

namespace bw::drive {

void StartEvent(Driver& game, const std::string& id) {
  constexpr double LongestOpening = 1.6;
  ReachDice(game);
  if (!Resolve<Game::IGamePlayController>().StartExternalEvent(id)) game.Fail("The level has no event " + id);
  game.Wait(LongestOpening);
}

}  // namespace bw::drive
