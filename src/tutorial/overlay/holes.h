// The openings in the dimmed screen. The black screen leaves out the rectangle of each, and the hole paints its own
// edge inside that.
#pragma once

#include <optional>

#include "engine/render/layers.h"
#include "engine/scene/node.h"

namespace bw {
class DrawList;
}

namespace bw::ui {
class Canvas;
}

namespace bw::Game {

struct GeometryHighlight;
struct GuiHighlight;

// The rim over which the dimming fades out, and a veil on the opening that lifts as the dimming comes in.
struct TutorialSoftMask {
  static constexpr int Sizes = 3;

  // For `StepHighlight::SoftMaskByHoleSize` the size decides; any other index counts as the nearest that there is.
  static int IndexFor(int softMaskIndex, Vec2 size);
  // What is added to the veil while the dimming is still light.
  static float Darker(float dimmingAlpha);

  void Draw(DrawList& list, Vec2 halfSize, Color dimming) const;

  int Index = 0;
  float AdditionalAlpha = 0.35f;
};

class TutorialBaseHole : public Component {
 public:
  // In the world. Nothing for a hole without an opening.
  std::optional<Rect> Opening();
  // In a list that is set to draw in the world.
  void Draw(DrawList& list, Color dimming) const;

  // These change the veil, which only a soft hole has.
  void SetAlpha(float alpha);
  void DoAlpha(float alpha, float duration, float delay);

 protected:
  void BuildOpening(Vec2 size) { _size = size; }
  // `maskIndex` picks the size of the rim.
  void BuildSoftOpening(Vec2 size, int maskIndex);
  virtual void Follow() {}

  // From the opening's own units, about its middle, to the world.
  Affine _place;

 private:
  std::optional<Vec2> _size;
  std::optional<TutorialSoftMask> _softMask;
};

// Shows an element of the interface. An opening follows it, and stays where it was when the element is gone.
class TutorialGuiHole final : public TutorialBaseHole {
 public:
  // Within the tutorial's sorting layer.
  static constexpr int LiftedOrder = 1;

  // A shape of none makes no opening, but lifts the element over the dimming for as long as the hole lasts. The
  // highlight's offset grows with the element's scale in the world and shrinks with that of the main canvas.
  TutorialGuiHole(Node& target, const GuiHighlight& highlight, const Node& mainCanvas);

  // The greatest width and the greatest height among the rectangles on and below a node.
  static Vec2 GetBounds(const Node& node);

 private:
  void Lift();
  void Follow() override;
  void OnDestroy() override;

  // A canvas that the element had before the lift, as it was, to be given back when the hole goes.
  struct CanvasAsFound {
    bool Enabled;
    SortingLayer Layer;
    int Order;
  };

  Ref<Node> _target;
  Ref<const Node> _mainCanvas;
  Vec2 _customOffset;
  Ref<ui::Canvas> _canvasComponent;
  std::optional<CanvasAsFound> _asFound;
};

// Shows a place in the world. It is always soft, and measured in canvas units.
class TutorialGeometryHole final : public TutorialBaseHole {
 public:
  TutorialGeometryHole(const GeometryHighlight& highlight, Vec2 position, float scale, float canvasScale);
};

// The middle of a node's rectangle in the world, wherever its pivot is; without a rectangle, its position.
Vec2 MiddleOf(const Node& node);

}  // namespace bw::Game
