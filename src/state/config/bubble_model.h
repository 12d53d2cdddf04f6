// A line that a character speaks.
#pragma once

#include <string>

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/ptr.h"

namespace bw::Game {
// Plain data for one spoken line, with a text form that lists part of it; the pointer's settings
// are only declared, because the model holds just a `Ptr` to them.
struct PointerConfig;
}

namespace bw::Core {

BW_ENUM(BubbleType, Bubble, Dialog);

struct BubbleModel {
  // Leaves out the arrow fields, Force, StataKey and ShownTime, so bubbles that differ only in
  // those give the same text.
  std::string ToString() const {
    return Format(
        "Id: {0}; QuestId: {1}; PersonageId: {2}; EmotionId: {3}; BubbleType: {4}; Position: {5}; LocaleId: {6}; "
        "ToLeft: {7}; Level: {8}; Interruptible: {9}",
        Id, QuestId, PersonageId, EmotionId, BubbleType, Format("({0:F2}, {1:F2})", Position.x, Position.y), LocaleId,
        ToLeft, Level, Interruptible);
  }

  std::string QuestId, PersonageId, EmotionId;
  // The type is qualified because the member of the same name hides it inside the struct.
  Core::BubbleType BubbleType = Core::BubbleType::Bubble;
  Vec2 Position;
  std::string LocaleId;
  bool ToLeft = false;
  int Level = -1;
  std::string Id;
  bool Interruptible = true;
  Ptr<Game::PointerConfig> Arrow;
  std::string ArrowTarget, ArrowElement;
  bool Force = false;
  std::string StataKey;
  int64_t ShownTime = 0;
};

}  // namespace bw::Core
