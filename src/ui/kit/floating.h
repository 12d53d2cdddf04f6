// Where a card, a tooltip, a tip or a notice that comes up over a screen may stand: where it hides nothing that the
// screen shows, on the screen, and taking every tap on what it draws. The lessons' bubbles read the same list of what
// the screen shows.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace bw::kit {

// All that the screen shows of the game, in the world: the words, pictures and figures of everything in sight, and,
// `withFrames`, the frames, cards, plates and bars that hold them; not fields of colour over the scenery, nothing on or
// below `apart`, and nothing of a view on its way out.
std::vector<Rect> ScreenContent(std::span<const Node* const> apart, bool withFrames = true);

// One thing that the screen shows, in the world.
struct Shown {
  Rect Area;
  // A frame is one that holds the rest (a sliced sprite: a card, a plate, a bar); a control's is one that may be
  // pressed; a figure is a rig, as the hero and his foes, wherever it is drawn. The world's scenery is none of them.
  enum Sort { Words, Picture, Frame, Control, Figure } Kind;
  // Whether it is of a control, words and pictures as well as frames.
  bool OfControl = false;
  // The node that draws it.
  const Node* Of = nullptr;
};
// The same things as `ScreenContent`, frames and all, each with its kind. Seen from a floating thing `over` the screen,
// what a tap finds in the world (as the board's cells) is a control too; a picture across the whole screen is its
// ground and no more; and what a veil under it covers is seen only where it shows through the veil's openings.
std::vector<Shown> ShownOnScreen(std::span<const Node* const> apart, const Node* over);

// What a tap finds in the world, in the world, as the cells of the board, which are controls as much as a button is
// and which `ShownOnScreen` does not hold: every collider in sight that takes touches, but for a catch of taps across
// the whole screen.
std::vector<Rect> WorldTouchAreas();

// What a floating thing draws, in the world; nothing while it draws nothing.
std::optional<Rect> DrawnArea(const Node& floating);

struct FloatRule {
  // Where it would rather stand, best first, as moves of the node in the world; none is where it stands.
  std::span<const Vec2> Rather;
  // Whether it may go anywhere else on the screen when none of those is clear, the nearest first. Without, it stays
  // where it stands unless one of them is clear.
  bool Anywhere = true;
  // Nothing on or below it counts either, as the other cards of a table, which make way for the one that floats.
  const Node* Besides = nullptr;
  // What it takes of the screen where it stands now, in the world, where that is more than what it draws (as the way
  // that a notice rises along).
  std::optional<Rect> Area;
  // Where it stays, in the world, where that is less than the screen (as the dialog that a notice speaks for).
  std::optional<Rect> Within;
  // What it speaks of, in the world, which it never hides, wherever it goes, and stays nearest to.
  std::optional<Rect> Target;
  // What else it never hides, in the world, at any cost, where the screen's own order would rather hide it than words
  // (as the fighters over a row of skills, which matter more than the numbers that fly about them).
  std::span<const Rect> Keep;
  // Whether it goes by itself, in its own time as a notice does or with the window that it stands in: then the veil
  // under it takes no tap, which falls on what the veil dims as it would without it, and the player plays on while it
  // stands.
  bool GoesByItself = false;
};

// Near what it speaks of, beside it or elsewhere, a floating thing stands within this share of the screen's height of
// it: a margin inside the tenth beyond which it no longer reads as speaking of it. `Float` and `FloatBeside` alike.
inline constexpr float BesideShare = 0.09f;

// How a floating thing points at what it speaks of, as a tooltip's tail: `Tail`, drawn hanging down from the middle of
// its top edge as long and as wide as its rectangle, turned a quarter for a side, over the edge that faces the target
// by `Overlap`, its middle at least `Clearance` from either end of that edge; it needs `Length` of room out of that
// edge. In the units of the floating thing's parent.
struct Pointer {
  Node* Tail = nullptr;
  float Length = 0, Overlap = 0, Clearance = 0;
};

// How far from what it speaks of one with a pointer looks for a clear place, each reach taking in the nearer ones
// first: beside it, the pointer on it straight across the gap; further along one of its sides; or further off one of
// them, near it. Beyond `Beside`, the pointer points towards it from the edge that faces it, as near as that edge lets.
enum class Reach { Beside, Along, Near };

struct BesideRule {
  // What else it never hides, in the world, as `FloatRule::Keep`.
  std::span<const Rect> Keep;
  // Where it points at its target, it stands only where the pointer reaches it, and shows the pointer wherever it
  // stands at last beside its target, whichever place it took.
  std::optional<Pointer> Points;
  // What it takes of the screen where it stands now, in the world, where that is other than what it draws (as a bubble
  // that comes up partly off the screen, which draws only what is on it).
  std::optional<Rect> Area;
  // How far from its target one with a pointer looks for a clear place.
  Reach Farthest = Reach::Beside;
  // The point of the target that it speaks of, in the world, which it stays near and its pointer aims at: the
  // target's middle unless given.
  std::optional<Vec2> Middle;
  // Whether it floats on where no place within its reach will do. Without, it stays where it stands, its pointer put
  // away.
  bool Anywhere = true;
  // What the screen shows, as `ShownOnScreen({&floating}, &floating)` gives it, where a caller tries several shapes of
  // the same floating thing in turn; taken afresh where none is given.
  const std::vector<Shown>* Seen = nullptr;
  // Whether it goes by itself in its own time, as `FloatRule::GoesByItself`.
  bool GoesByItself = false;
};

// Where a floating thing came to stand by what it speaks of.
struct Beside {
  // The way from the target to it where it stands beside it, and where it has a pointer, where that shows:
  // {0, 1} above, {1, 0} to the right; none where it stands anywhere else.
  std::optional<Vec2> Way;
  // Whether it hides nothing that the screen shows.
  bool Clear = false;
};

// `Float` for one that speaks of something on the screen, `target` in the world, as a tooltip stands by what it points
// at: beside it above, below, or on either side, along that side as near to its middle as the screen lets it and, with
// a pointer, no further than the pointer still meets it, then as far as `Farthest` reaches; the first of those that
// hides nothing, then the first that hides no more than the edges of frames. Where none of those is, a tooltip floats
// from those places, best first, to the nearest that hides least, and stays there only where its pointer reaches its
// target and, weighed against what shows then (through the veil, where one came up), hides nothing but the edges of
// frames; else it takes the first of its places beside the target that hides the least of what shows, over a veil
// where that is more than those edges. One that speaks of a point speaks of what shows there: its pointer may lie on
// that, never its bubble. A notice takes the nearest clear place within `BesideShare` of the screen's height of it,
// failing that the nearest clear place anywhere, and where the screen has none, the place near it that hides the least.
// Never over it. Fill it first.
Beside FloatBeside(Node& floating, Rect target, const BesideRule& rule = {});

// What `Float` places is drawn on a canvas of its own at this order of the interface's layer, over every view and
// panel, and takes the touches there first; the lessons, and the loader, stand over it.
inline constexpr int FloatingOrder = 30000;

// Marks what `Float` has placed, and holds the veil that comes up under it where it finds no clear room: a dimming
// across the whole screen, drawn just under it and over all else, open over what it speaks of and what it keeps in
// sight, which takes every tap on it and puts the thing away; a tap in an opening falls on what lies there. The veil
// goes when the thing is hidden or destroyed, or floats again to a clear place, and with a view above both that is
// hidden, to come back with it.
class Floating final : public Component {
 public:
  // The veil under it, while one is up.
  Node* Veil() const { return _veil.Get(); }
  // Brings the veil up, or opens it anew, with its openings in the world. A tap on it hides the thing, or, in a view
  // that puts it away at a tap anywhere (a panel's close all about its tooltip), falls through to the view's catch;
  // under a thing that `goesByItself` the veil takes no tap.
  void RaiseVeil(std::vector<Rect> openings, bool goesByItself = false);
  void DropVeil();
  // Whether the thing goes by itself, as the last `Float` of it said (`FloatRule::GoesByItself`): one that floats it
  // anew, as a lesson's bubble that it stands in the way of, floats it as it goes.
  bool GoesByItself() const { return _goesByItself; }

 private:
  friend bool Float(Node& floating, const FloatRule& rule);
  friend Beside FloatBeside(Node& floating, Rect target, const BesideRule& rule);

  void OnDisable() override;
  void OnDestroy() override { DropVeil(); }

  Ref<Node> _veil;
  bool _goesByItself = false;
};

// As a window or panel comes up: puts every floating thing that it is drawn over back among the rest of the interface,
// drawn and touched in tree order, for as long as the view stands; then each stands over everything again. `Float`
// lifts one at once.
void LowerUnder(Node& view);

// Moves a floating thing to the first of its places that is on the screen and hides nothing that the screen shows, or
// failing that (with `Anywhere`) to the nearest that does within `BesideShare` of the screen's height of its target
// (without a target, the nearest to the first place anywhere). Where there is no such room, it stands at its first
// place, on the screen, over a veil that dims all else and is open over its target and what it keeps: what it lies over
// is then a dimmed backdrop, and it hides none of what stays open, nor a control that is not dimmed, where it can help
// it: another of its places or one near it, and where none of those will do, the nearest place on the screen that hides
// none of it, however far (what it keeps matters more than standing near). A
// frame that holds the whole of it, as a dialog's card holds a notice of the dialog, is the ground it lies on and not
// hidden. From then on it is drawn over the rest of the interface and takes every tap that falls on it. Fill it first.
// False when it found no clear room.
bool Float(Node& floating, const FloatRule& rule = {});

}  // namespace bw::kit
