// What the rules of other content need to know about abilities.
#pragma once

#include "check/content.h"

namespace bw::check {

// That there is an ability of that id, and that it is one of the enemies' own.
void ExpectEnemyAbility(Content& content, const std::string& where, const std::string& id);

}  // namespace bw::check
