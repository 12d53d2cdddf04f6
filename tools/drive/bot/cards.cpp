// Takes the first card of every offer.
#include "drive/bot.h"

namespace bw::drive {
namespace {

Behaviour PickFrom(const std::string& screen) {
  return {screen, Urgency::Window, TapFirstOf({screen + "/Card1", screen + "/Card2"})};
}

const Rows<Behaviour> CardBehaviours{PickFrom("LevelUpWindow"), PickFrom("StartSkillsWindow"),
                                     PickFrom("CoreLevelUpPanel")};

}  // namespace
}  // namespace bw::drive
