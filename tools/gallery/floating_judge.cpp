#include "gallery/floating_judge.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "drive/sight.h"
#include "engine/assets/sprite.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/rig/rig.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/veil.h"
#include "home_ui/settings/player_settings.h"
#include "run_ui/stats/stats_popup_view.h"
#include "ui/input/custom_input_module.h"
#include "ui/kit/floating.h"
#include "ui/popups/popup.h"
#include "ui/popups/reward_popup.h"
#include "ui/views/base_ui_controller.h"

namespace bw::gallery {
namespace {

// A field over the whole screen this opaque dims what lies under it; a picture fainter than the other is a watermark.
constexpr float DimmingAlpha = 0.5f, FaintestMark = 0.1f;
// What stands further than this share of the screen's height from what it speaks of stands away from it.
constexpr float FarthestShareOfHeight = 0.1f;

Rect TheScreen() { return Rect::FromCorners({}, Screen::Size()); }

bool Holds(Rect outer, Rect inner) { return outer.Intersection(inner) == inner; }

// Whether two areas stand apart, rather than meet or touch.
bool Apart(Rect a, Rect b) { return !drive::Meet({a.x - 1, a.y - 1, a.width + 2, a.height + 2}, b); }

const Sprite* PictureOf(const ui::Image& image) {
  return image.OverridePicture ? image.OverridePicture : image.Picture;
}

bool IsPicture(const ui::Image* image, std::string_view name) {
  const Sprite* picture = image && image->Enabled() ? PictureOf(*image) : nullptr;
  return picture && picture->Name == name;
}

// What a node is, where it is a floating thing: a tooltip's or a lesson's bubble by its look, a notice by its view, and
// whatever else was placed as a floating card.
std::optional<std::string_view> KindOf(const Node& node) {
  const auto* image = node.TryGet<ui::Image>();
  if (IsPicture(image, "kit_tooltip")) return "tooltip";
  if (IsPicture(image, "tutorial_bubble")) return "lesson";
  if (node.TryGet<UI::Popup>() || node.TryGet<UI::RewardPopup>() || node.TryGet<UI::CopiedNotice>() ||
      node.TryGet<UI::StatsPopupView>())
    return "notice";
  if (node.TryGet<kit::Floating>()) return "card";
  return std::nullopt;
}

bool Draws(const Node& node) {
  return std::ranges::any_of(node.FindAllInChildren<ui::Graphic>(Node::Search::ActiveOnly), [](const ui::Graphic* g) {
    return g->Enabled() && g->Tint.a > 0 && ui::VisibleScreenRect(g->GetNode());
  });
}

// The nodes in sight, in the order drawn: canvas by canvas by their sorting layer and order, each in tree order, a
// canvas inside another at its own place.
std::vector<Node*> InDrawnOrder() {
  std::vector<std::pair<Node*, int>> nodes;
  drive::ForEachVisible([&](Node& node, int) { nodes.emplace_back(&node, static_cast<int>(nodes.size())); });
  std::map<const ui::Canvas*, int> firstSeen;
  const auto canvasOf = [](const Node& node) -> const ui::Canvas* {
    for (const Node* above = &node; above; above = above->Parent()) {
      if (const auto* canvas = above->TryGet<ui::Canvas>(); canvas && canvas->Enabled()) return canvas;
    }
    return nullptr;
  };
  // What the world draws outside the interface takes its own place: a figure by its renderer, the rest before all.
  const auto placeOf = [&](const Node& node) -> std::pair<int, int> {
    if (const ui::Canvas* canvas = canvasOf(node))
      return {static_cast<int>(canvas->SortingLayer), canvas->SortingOrder};
    if (const auto* figure = node.TryGet<Rig>()) return {static_cast<int>(figure->SortingLayer), figure->SortingOrder};
    return {-1, 0};
  };
  std::vector<std::tuple<int, int, int, int>> keys;
  for (const auto& [node, index] : nodes) {
    const ui::Canvas* canvas = canvasOf(*node);
    const int seen = canvas ? firstSeen.emplace(canvas, index).first->second : index;
    const auto [layer, order] = placeOf(*node);
    keys.emplace_back(layer, order, seen, index);
  }
  std::vector<int> order(nodes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::ranges::stable_sort(order, {}, [&](int i) { return keys[i]; });
  std::vector<Node*> drawn;
  for (const int i : order) drawn.push_back(nodes[i].first);
  return drawn;
}

// A button that may be pressed, or a thing in the world that a tap finds, as a cell of the board.
bool IsControl(const Node& node) {
  if (const auto* collider = node.TryGet<Collider>()) return collider->Enabled();
  const auto* button = node.TryGet<ui::Button>();
  return button && button->IsInteractable() && ui::IsInteractable(node);
}

struct Shown {
  std::string What;
  Rect Area;
};

// The backdrop behind a screen: a view of pictures alone, that shows no words and takes no tap, as the sky behind the
// home screen's islands. It is the ground of all that stands over it.
bool IsBackdrop(const Node& node) {
  const Node* view = &node;
  while (view && !view->TryGet<UI::BaseUIController>()) view = view->Parent();
  if (!view) return false;
  const auto shows = [](const Node& inner) {
    const auto* label = inner.TryGet<ui::Label>();
    return (label && label->Enabled() && !label->Text().empty()) || IsControl(inner);
  };
  bool plain = !shows(*view);
  drive::ForEachVisible([&](Node& inner, int) { plain &= !inner.IsWithin(*view) || !shows(inner); });
  return plain;
}

// What the screen shows beside a floating thing, as the player sees it: the words, pictures, figures and controls drawn
// before it, which it must not hide, and all that is drawn after it over what it draws, which it must not lie under.
// The ground is only what no player reads: a backdrop behind the screen, a picture across the whole of it, and all that
// a dimming under the thing covers. A frame of many slices is no picture, light is none, and a watermark is too faint
// to read.
struct Surroundings {
  std::vector<Shown> Before, Over;
};

// A dimming with openings leaves in sight only what shows through them, and only there: a picture half under it is seen
// by its half in an opening.
void SeenThroughOpenings(const ui::Veil& veil, std::vector<Shown>& shown) {
  std::vector<Rect> openings;
  for (const Rect opening : veil.Openings()) openings.push_back(Camera::Main()->View().Bounds(opening));
  std::vector<Shown> seen;
  for (const Shown& one : shown) {
    for (const Rect opening : openings) {
      if (drive::Meet(opening, one.Area)) seen.push_back({one.What, opening.Intersection(one.Area)});
    }
  }
  shown = std::move(seen);
}

Surroundings ShownAround(const Node& thing, Rect drawn) {
  Surroundings around;
  bool under = true;
  std::map<const Node*, bool> backdrops;
  const auto isBackdrop = [&](const Node& node) {
    const Node* view = &node;
    while (view && !view->TryGet<UI::BaseUIController>()) view = view->Parent();
    if (!view) return false;
    const auto [known, fresh] = backdrops.emplace(view, false);
    if (fresh) known->second = IsBackdrop(*view);
    return known->second;
  };
  for (Node* node : InDrawnOrder()) {
    if (node->IsWithin(thing)) {
      under = false;
      continue;
    }
    if (thing.IsWithin(*node)) continue;
    if (const auto* veil = node->TryGet<ui::Veil>(); veil && veil->Enabled() && veil->Tint.a >= FaintestMark) {
      if (!under) {
        around.Over.push_back({node->Path() + " (a dimming)", *drive::ScreenArea(*node)});
      } else if (veil->Tint.a >= DimmingAlpha) {
        SeenThroughOpenings(*veil, around.Before);
      }
      continue;
    }
    std::vector<Shown>& list = under ? around.Before : around.Over;
    if (const auto figure = ui::VisibleFigureRect(*node)) {
      if (under || drive::Meet(*figure, drawn)) list.push_back({node->Path() + " (a figure)", *figure});
    }
    const auto* label = node->TryGet<ui::Label>();
    if (const auto ink = drive::InkArea(*node); label && label->Enabled() && label->Tint.a > 0 && ink) {
      list.push_back({node->Path() + " \"" + label->Text() + "\"", *ink});
    }
    const auto area = drive::ScreenArea(*node);
    // A control that holds the whole of the thing, as a panel's catch of a tap anywhere around it, is its ground; one
    // over it is in sight by what it draws.
    if (under && IsControl(*node) && area && !Holds(*area, drawn))
      list.push_back({node->Path() + " (a control)", *area});
    const auto* image = node->TryGet<ui::Image>();
    const Sprite* picture = image ? PictureOf(*image) : nullptr;
    if (!picture || !image->Enabled() || image->Tint.a < FaintestMark || !area) continue;
    const Rect screen = ui::Insets(1).Inside(TheScreen());
    if (Holds(*area, screen)) {
      if (image->Tint.a < DimmingAlpha) continue;
      if (under) {
        around.Before.clear();
      } else {
        around.Over.push_back({node->Path() + " (across the screen)", *area});
      }
    } else if (!under) {
      if (!image->Decorative && drive::Meet(*area, drawn)) around.Over.push_back({node->Path(), *area});
    } else if (!picture->IsSliced() && !image->Shading && !image->Decorative && !isBackdrop(*node)) {
      around.Before.push_back({node->Path(), *area});
    }
  }
  return around;
}

// Whether the input gate is shut: then only what it has marked takes a touch, and one on nothing goes to the lesson
// that shut it.
bool GateIsShut() {
  const auto* gate = dynamic_cast<const UI::IInputModule*>(ui::EventSystem::Current());
  return gate && !gate->Active();
}

// A tap on a floating thing is its own, or, where it lies in a window that ends at a tap anywhere on it, the window's,
// or, while the gate is shut, the gate's wherever it is not let through.
bool TakesTheTap(const Node& thing, Rect drawn, const Node* touched) {
  if (GateIsShut() && (!touched || !touched->FindInParents<UI::CustomInputObject>())) return true;
  if (!touched) return false;
  if (touched->IsWithin(thing)) return true;
  const auto area = drive::ScreenArea(*touched);
  for (const Node* view = &thing; view; view = view->Parent()) {
    if (view->TryGet<UI::BaseUIController>()) return area && Holds(*area, drawn) && touched->IsWithin(*view);
  }
  return false;
}

std::optional<std::string> LetsATapThrough(const Node& thing, Rect drawn) {
  // A copy: the hit test asks for the pieces of what it meets.
  const std::vector<Rect> pieces = ui::DrawnScreenPieces(thing);
  for (const Rect& piece : pieces) {
    const Rect inside = ui::Insets(std::min({2.f, piece.width / 4, piece.height / 4})).Inside(piece);
    for (const Vec2 point : {inside.Min(), inside.Max(), Vec2{inside.x, inside.Max().y}, Vec2{inside.Max().x, inside.y},
                             inside.Center()}) {
      const Node* touched = ui::Canvas::HitTest(point);
      if (!TakesTheTap(thing, drawn, touched)) return touched ? touched->Path() : "nothing";
    }
  }
  return std::nullopt;
}

// How far apart two areas stand; none where they meet. A point stands in an area that holds it.
float Distance(Rect a, Rect b) {
  const float dx = std::max({0.f, b.x - a.Max().x, a.x - b.Max().x});
  const float dy = std::max({0.f, b.y - a.Max().y, a.y - b.Max().y});
  return std::hypot(dx, dy);
}

bool Covers(Rect drawn, Rect target) {
  if (target.width > 0 && target.height > 0) return drive::Meet(drawn, target);
  return ui::Insets(1).Inside(drawn).Contains(target.Center());
}

// Whether all that a thing draws is words.
bool DrawsWordsAlone(const Node& thing) {
  return std::ranges::all_of(thing.FindAllInChildren<ui::Graphic>(Node::Search::ActiveOnly), [](const ui::Graphic* g) {
    return dynamic_cast<const ui::Label*>(g) || !g->Enabled() || g->Tint.a <= 0 || !ui::VisibleScreenRect(g->GetNode());
  });
}

// The tail of a tooltip, where it shows.
bool ShowsItsTail(const Node& tooltip) {
  return std::ranges::any_of(tooltip.FindAllInChildren<ui::Image>(Node::Search::ActiveOnly), [](const ui::Image* tail) {
    return IsPicture(tail, "kit_tooltip_tail") && tail->Tint.a > 0 && ui::VisibleScreenRect(tail->GetNode());
  });
}

}  // namespace

std::vector<FloatingThing> FloatingThings() {
  std::vector<FloatingThing> things;
  drive::ForEachVisible([&](Node& node, int) {
    const auto kind = KindOf(node);
    if (!kind || !Draws(node) || !ui::DrawnScreenArea(node)) return;
    if (std::ranges::any_of(things, [&](const FloatingThing& outer) { return node.IsWithin(*outer.Node); })) return;
    things.push_back({&node, *kind});
  });
  return things;
}

std::vector<std::string> FloatingFaults(std::optional<Rect> speaksOf) {
  std::vector<std::string> found;
  const Rect screen = TheScreen();
  for (const auto& [thing, kind] : FloatingThings()) {
    const std::string name = std::string(kind) + " " + thing->Path();
    const Rect drawn = *ui::DrawnScreenArea(*thing);
    if (!Holds(screen, drawn)) found.push_back(name + " leaves the screen");
    const Surroundings around = ShownAround(*thing, drawn);
    for (const auto& [what, area] : around.Before) {
      if (!Apart(drawn, area)) found.push_back(name + " hides " + what);
    }
    for (const auto& [what, area] : around.Over) {
      if (drive::Meet(drawn, area)) found.push_back(name + " lies under " + what);
    }
    if (const auto through = LetsATapThrough(*thing, drawn))
      found.push_back(name + " lets a tap through to " + *through);
    // A lesson speaks of what it points at, which the lesson's own checks judge; words alone, as a prompt to tap on,
    // speak of nothing on the screen.
    if (!speaksOf || kind == "lesson" || DrawsWordsAlone(*thing)) continue;
    if (Covers(drawn, *speaksOf)) found.push_back(name + " hides what it speaks of");
    const float away = Distance(drawn, *speaksOf);
    if (away > FarthestShareOfHeight * screen.height) {
      found.push_back(name + " stands " + std::to_string(static_cast<int>(away)) + " px away from what it speaks of");
    } else if (kind == "tooltip" && !ShowsItsTail(*thing)) {
      found.push_back(name + " stands beside what it speaks of without its tail");
    }
  }
  return found;
}

}  // namespace bw::gallery
