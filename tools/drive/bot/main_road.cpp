// From the end of one run to the start of the next.
#include "drive/bot.h"
#include "engine/core/inject.h"
#include "state/player/user_controller.h"

namespace bw::drive {
namespace {

// Four hours, or 14,400 s, on the game's clock. MoveClock steps no frames, so the bot's own timers
// don't see them pass.
constexpr double SecondsToRefillEnergy = 4 * 3600;

bool LeaveResult(Bot& bot) {
  // This has to be read before the tap, since the mark goes away with the window.
  const bool isWon = bot.Game.IsVisible("CoreCompletedWindow/Won");
  if (!bot.Game.TryTap("CoreCompletedWindow/Continue")) return false;
  bot.Game.UntilGone("CoreCompletedWindow");
  // The run counts only once its window has gone, so the same result can't be counted twice.
  ++bot.Score.Runs;
  bot.Score.Wins += isWon;
  // The index counts from 0: a highest index of 4 means 5 locations.
  bot.Score.Completed = Resolve<Core::IUserController>().User().GameData->MaxCompletedLocationIndex + 1;
  return true;
}

bool StartRun(Bot& bot) {
  if (!bot.Game.TryTap("PlayButton/Start")) return false;
  bot.Game.Wait(1);
  // When energy is short this moves the clock and leaves the panel to its own row; a later call
  // taps Start again.
  if (bot.Game.IsVisible("MetaBuyEnergyPanel")) bot.Game.MoveClock(SecondsToRefillEnergy);
  return true;
}

const Rows<Behaviour> MainRoadBehaviours{
    {"MetaLostConnectionPanel", Urgency::Overlay, TapFirstOf({"MetaLostConnectionPanel/Close"})},
    {"CorePausePanel", Urgency::Overlay, TapFirstOf({"CorePausePanel/Stay", "CorePausePanel/Resume"})},
    {"PrelossingScreen", Urgency::Window, TapFirstOf({"PrelossingScreen/GiveUp"})},
    {"CoreCompletedWindow", Urgency::Window, LeaveResult},
    {"CompleteGameWindow", Urgency::Window, TapFirstOf({"CompleteGameWindow/Close"})},
    {"MetaLocationPanel", Urgency::Play, TapFirstOf({"MetaLocationPanel/Return"})},
    {"MetaBottomPanel", Urgency::Play, TapFirstOf({"MetaBottomPanel/HomeTab"})},
    {"PlayButton", Urgency::Play, StartRun},
};

}  // namespace
}  // namespace bw::drive
