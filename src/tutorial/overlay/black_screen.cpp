/*
 * Draws the dimming around the openings of the holes below its node, while each hole draws its own
 * edge in the same tint.
 */
#include "tutorial/overlay/black_screen.h"

#include "engine/render/draw_list.h"

namespace bw::Game {

std::vector<Rect> BlackScreen::Openings() const {
  std::vector<Rect> openings;
  for (TutorialBaseHole* hole : GetNode().FindAllInChildren<TutorialBaseHole>()) {
    if (const auto opening = hole->Opening()) openings.push_back(*opening);
  }
  return openings;
}

void BlackScreen::Draw(DrawList& list) {
  if (Tint.a <= 0) return;
  // The holes are measured in the world.
  list.Current.Transform = list.Current.Transform * GetNode().WorldTransform().Inverse();

  std::vector<Rect> openings;
  for (TutorialBaseHole* hole : GetNode().FindAllInChildren<TutorialBaseHole>()) {
    // Opening has to come before Draw: it lets the hole follow its target, and Draw uses the place
    // found there.
    if (const auto opening = hole->Opening()) openings.push_back(*opening);
    hole->Draw(list, Tint);
  }
  DimAround(list, openings);
}

}  // namespace bw::Game
