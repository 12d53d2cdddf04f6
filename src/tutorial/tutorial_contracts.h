// How views and scenes answer a tutorial that wants to point at something, or to have something done.
#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/math.h"

namespace bw {
class Node;
}

namespace bw::Game {

class ITutorialWindowTarget {
 public:
  virtual ~ITutorialWindowTarget() = default;
  // Null when there is no such element.
  virtual Node* GetTutorialElement(const std::string& elementName) = 0;
};

struct TutorialPos {
  Vec2 Position;
  float Scale = 1;
};

class ITutorialSceneTarget {
 public:
  virtual ~ITutorialSceneTarget() = default;
  // In the world.
  virtual std::optional<TutorialPos> GetTutorialPos(const std::string& elementName) = 0;
};

class ITutorialActionController {
 public:
  virtual ~ITutorialActionController() = default;
  virtual Task<> CustomTutorialAction(std::string param) = 0;
};

}  // namespace bw::Game
