/*
 * Accepts the policy as an overlay, so ahead of every less urgent behaviour.
 */
#include "drive/bot.h"

namespace bw::drive {
namespace {

const Rows<Behaviour> ConsentBehaviours{
    {"AcceptPolicy", Urgency::Overlay, TapFirstOf({"AcceptPolicy/Accept"})},
};

}  // namespace
}  // namespace bw::drive
