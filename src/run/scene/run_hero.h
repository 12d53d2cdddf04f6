// The hero as he sets out on a run.
#pragma once

#include "engine/core/ptr.h"

namespace bw::Game {

class BaseCharacter;
class BaseCoreSceneBehaviour;
class CoreCharacterController;

// Puts a hero behind `view`, with the player's weapon, upgrades and equipment. He has a record of his own: nothing
// that happens to him reaches the saved one.
Ptr<CoreCharacterController> CreateRunHero(BaseCoreSceneBehaviour& scene, BaseCharacter& view);

}  // namespace bw::Game
