/*
 * Rolls the dice when the board allows it and, failing that, taps the speed button while it reads
 * x1.
 */
#include "drive/board_steps.h"
#include "drive/bot.h"

namespace bw::drive {
namespace {

bool SpeedUp(Bot& bot) {
  // CanTap goes first because TextOf throws when it finds no text.
  return bot.Game.CanTap("Speed") && bot.Game.TextOf("Speed") == "x1" && bot.Game.TryTap("Speed");
}

const Rows<Behaviour> BoardBehaviours{
    {"DicePanel", Urgency::Play, [](Bot& bot) { return CanRoll(bot.Game) && bot.Game.TryTap("DicePanel/Roll"); }},
    {"Speed", Urgency::Play, SpeedUp},
};

}  // namespace
}  // namespace bw::drive
