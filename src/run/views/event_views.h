// What stands across from the hero during a choice event, a mini-game or an offer of elixirs, and how it reacts to what
// the player does. A reaction's task ends when it has played.
#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/node.h"

namespace bw {
class Rig;
class SpriteRenderer;
struct Sprite;
}  // namespace bw

namespace bw::Game {

class CoreBaseEvent : public Component {
 public:
  virtual Task<> OnSelect() { return {}; }
  virtual Task<> OnSecondSelect() { return {}; }
  // The encounter turns into a fight.
  virtual void OnStartBattle() {}
};

// A figure that plays one clip for each reaction, none for an empty name, and makes way for the fight's own enemy.
class CoreEnemyEvent final : public CoreBaseEvent {
 public:
  CoreEnemyEvent(Rig& figure, std::string selectAnimationName, std::string secondSelectAnimationName);

  Task<> OnSelect() override { return Play(_selectAnimationName); }
  Task<> OnSecondSelect() override { return Play(_secondSelectAnimationName); }
  void OnStartBattle() override;

 private:
  Task<> Play(std::string clip);

  Ref<Rig> _skeletonAnimation;
  std::string _selectAnimationName, _secondSelectAnimationName;
};

// A picture that turns into another.
class CoreMimicEvent final : public CoreBaseEvent {
 public:
  CoreMimicEvent(SpriteRenderer& picture, const Sprite* selectedSprite);

  Task<> OnSelect() override;

 private:
  Ref<SpriteRenderer> _spriteRenderer;
  const Sprite* _selectedSprite;
};

// A figure that plays a chain of clips for each reaction, while effects show.
class CoreSpineEvent final : public CoreBaseEvent {
 public:
  struct Reaction {
    // The last loops, unless it is the only one.
    std::vector<std::string> AnimationNames;
    std::vector<Ref<Node>> Vfxs;
  };

  CoreSpineEvent(Rig& figure, Reaction select, Reaction secondSelect);

  Task<> OnSelect() override { return RunAnimations(_select); }
  Task<> OnSecondSelect() override { return RunAnimations(_secondSelect); }

 private:
  void OnCreate() override;
  Task<> RunAnimations(Reaction reaction);

  Ref<Rig> _skeletonAnimation;
  Reaction _select, _secondSelect;
};

}  // namespace bw::Game
