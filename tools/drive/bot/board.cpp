#include "drive/board_steps.h"
#include "drive/bot.h"

namespace bw::drive {
namespace {

const Rows<Behaviour> BoardBehaviours{
    {"DicePanel", Urgency::Play, [](Bot& bot) { return CanRoll(bot.Game) && bot.Game.TryTap("DicePanel/Roll"); }},
};

}  // namespace
}  // namespace bw::drive
