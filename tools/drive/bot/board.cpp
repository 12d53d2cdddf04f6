#include "drive/bot.h"

namespace bw::drive {
namespace {

const Rows<Behaviour> BoardBehaviours{
    {"DicePanel", Urgency::Play, TapFirstOf({"DicePanel/Roll"})},
};

}  // namespace
}  // namespace bw::drive
