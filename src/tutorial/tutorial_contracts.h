// How views and scenes answer a tutorial that wants to point at something, or to have something done.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

class TutorialWindowElement;

class ITutorialWindowTargetHub {
 public:
  virtual ~ITutorialWindowTargetHub() = default;
  virtual void RegisterTutorialElement(const std::string& elementName, TutorialWindowElement& element) = 0;
};

class ITutorialActiveTarget {
 public:
  virtual ~ITutorialActiveTarget() = default;
  virtual void PresetForCapture() = 0;
};

// Answers the start conditions that name it. Bind the service under this interface.
class ITutorialCustomConditionChecker {
 public:
  virtual ~ITutorialCustomConditionChecker() = default;
  // The name of its class, as the configuration spells it.
  virtual std::string_view CheckerName() const = 0;
  virtual bool IsTutorialStartConditionTrue(const std::string& param) const = 0;
};

}  // namespace bw::Game
