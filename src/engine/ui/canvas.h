// A canvas draws everything below it in tree order, later over earlier, and finds what a touch meets there.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace bw {
class Camera;
}

namespace bw::ui {

// One inside another takes its branch out of the tree order, to be drawn and touched at its own sorting layer and
// order; disable it to put the branch back.
class Canvas final : public WithRect<Renderer> {
 public:
  // A canvas on the screen is this wide, and as tall as the screen's shape makes it.
  static constexpr float Width = 1080;

  // One that stays where its node is: in the world, or inside another canvas.
  Canvas() = default;
  // One that covers the camera's view wherever that goes, so the interface and the world share their coordinates.
  explicit Canvas(Camera& camera);

  // The touchable node that is topmost at a point of the screen, over all canvases; null for none.
  static Node* HitTest(Vec2 screen);
  // Brings each canvas that covers a camera to where its camera stands now. The layout phase does so every frame, and
  // so does every rebuild of the layouts, so that what is placed against a camera that has just moved, before that
  // phase, is placed where the screen will show it.
  static void FollowCameras();

  // Also governs the canvases inside it.
  bool ReceivesTouches = true;

  void Draw(DrawList& list) override;
  bool DrawsChildren() const override { return true; }
  std::vector<Renderer*> SortedApart() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void CoverCamera();
  bool TakesTouches() const;

  Ref<Camera> _camera;
};

// Fades, locks or opens to touches everything on and below its node.
class CanvasGroup final : public Component {
 public:
  float Alpha = 1;
  // When false, controls still stop touches but do not react.
  bool Interactable = true;
  // When false, touches pass through.
  bool BlocksTouches = true;
};

// Nothing below its node is drawn or touched outside its rectangle.
class RectMask final : public WithRect<> {};

// Keeps its rectangle on the part of its parent, a screen canvas, that no notch covers.
class SafeAreaFitter final : public WithRect<> {
 public:
  SafeAreaFitter() { Fit(); }

 private:
  void OnLateUpdate() override { Fit(); }
  void Fit();
};

// What the node and what lies below it draw, in screen pixels, as far as it is on the screen: the rectangle of each
// renderer's drawing, leaving out light (`Renderer::Decorative`). Branches that a canvas of their own takes out of the
// tree order are not counted. Good until the next call.
const std::vector<Rect>& DrawnScreenPieces(const Node& node);
// The rectangle around all of those; nothing for none.
std::optional<Rect> DrawnScreenArea(const Node& node);

// Where a touchable node takes a touch: on its rectangle widened by its touch margin, and on each piece that it
// draws, so that nothing a player sees of a control lets a touch through to what lies behind it. Its light, and the
// room between its pieces, are not its: a touch there goes to what lies under them.
bool TakesTouchAt(const RectTransform& rect, Vec2 screen);

// False when a canvas group on or above the node is not interactable.
bool IsInteractable(const Node& node);

// The part of a rectangle that can be seen, in screen pixels; nothing when it is off, faded out or clipped away. What
// lies over it is not considered.
std::optional<Rect> VisibleScreenRect(const Node& node);
// The same of a figure as it stands now: a rig that draws parts and is no light about something else (a hero, a foe,
// a chest), in the world or among the widgets. A figure is a picture of the screen, whoever drew it. Nothing for a
// node that shows none.
std::optional<Rect> VisibleFigureRect(Node& node);
// The same over one lap of all that the figure plays (`Rig::Reach`): what keeps clear of it stays clear while it plays.
std::optional<Rect> VisibleFigureReach(Node& node);

}  // namespace bw::ui
