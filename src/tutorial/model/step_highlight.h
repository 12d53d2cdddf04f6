// What the overlay shows during a tutorial step: holes in the dimmed screen, pointers and speech bubbles.
#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"
#include "engine/scene/node.h"

namespace bw::Game {

BW_ENUM(HighlightType, world, gui, geometry);
BW_ENUM(HighlightShape, none, rect, soft);

// A hand or an arrow.
struct PointerConfig {
  Vec2 GetTargetPosition() const { return targetGO ? targetGO->Position() : targetPosition; }

  int rotation = 0, offset = 0;
  Vec2 pointerOffset;
  // Set while the tutorial runs; the file can give only the position.
  Ref<Node> targetGO;
  Vec2 targetPosition;
  int additionalMovementDistance = 0, additionalScaleFactor = 1;
  float scale = 1;
  bool scaleFromDefaultCameraSize = false;
  int group = 0;
  float delay = 0;
  bool mirror = false;
  BW_RECORD(rotation, offset, pointerOffset, targetPosition, additionalMovementDistance, additionalScaleFactor, scale,
            scaleFromDefaultCameraSize, group, delay, mirror);
};

struct StepHighlight {
  static constexpr int SoftMaskByHoleSize = -1;
  virtual ~StepHighlight() = default;

  HighlightType type = HighlightType::world;

  // The hole. `expand` grows one that is taken from the target's bounds.
  HighlightShape shape = HighlightShape::none;
  int width = 0, height = 0;
  Vec2 offset;
  int expand = 0;
  int softMaskIndex = 2;
  float delay = 0, duration = 0.5f;
  bool disableBlackScreen = false, disableVisualHighlight = false;
  // The bubble and the pointers do not wait for the dimming.
  bool ignoreBlackscreenDelay = false;

  Ptr<PointerConfig> hand, arrow;

  // Empty for no bubble.
  std::string bubbleLocaleId;
  bool bigBubble = false, bubbleCenterText = false;
  Vec2 bubbleOffset;
  bool useAnchors = true;

  BW_RECORD(type, shape, width, height, offset, expand, hand, arrow, disableBlackScreen, bubbleLocaleId, bigBubble,
            bubbleCenterText, bubbleOffset, useAnchors, ignoreBlackscreenDelay, delay, disableVisualHighlight,
            softMaskIndex, duration);
};

// On an element of a panel, window or scene; with the target "camera", a bubble alone.
struct GuiHighlight final : StepHighlight {
  std::string target, element;
  bool checkTargetAlive = true, interactable = true, enableResetPos = false;
  // How long to wait for the target; 0 or less is for ever.
  float searchTimeout = 10;
  BW_RECORD(Inherit<StepHighlight>(this), target, element, checkTargetAlive, interactable, enableResetPos,
            searchTimeout);
};

// On a place in the world: the one that the scene knows as `element`, or else `position`.
struct GeometryHighlight final : StepHighlight {
  Vec2 position;
  std::string element;
  // Keeps the element's place in `position`.
  bool useElementPos = false;
  BW_RECORD(Inherit<StepHighlight>(this), position, element, useElementPos);
};

// Passes over a highlight whose type is not exactly "gui" or "geometry".
struct TutorialStepsConvertor {
  static void Read(const JsonIn& in, std::vector<Ptr<StepHighlight>>& highlights);
};

}  // namespace bw::Game
