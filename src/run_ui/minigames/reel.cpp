#include "run_ui/minigames/reel.h"

#include "engine/ui/tweens.h"
#include "ui/kit/kit.h"

namespace bw::UI {

Node& Reel::AddCell(const Prefab& cell, int place) {
  Node& node = cell.Instantiate(*_strip);
  MoveCell(node, place);
  return node;
}

void Reel::MoveCell(Node& cell, int place) const {
  ui::Builder(cell).Around(ui::Center, {0, -_spacingY * static_cast<float>(place)});
}

Tween Reel::Spin(int places, float seconds) {
  _shown += places;
  return tween::AnchoredMoveY(_strip, _spacingY * static_cast<float>(_shown), seconds).SetEase(Ease::OutCirc);
}

ui::Builder ReelWindow(ui::Builder parent) {
  constexpr float Spacing = 250;
  // Tall enough for one cell and the badge on its corner, and too short for a sliver of the next to show.
  constexpr float Side = 14, End = 50;
  const auto reel = parent.Image("reel_drum").Named("Reel").Size(280, 340);
  const auto strip = reel.Box("Window").Fill({Side, End, Side, End}).Clip().Box("Strip").Size(0).Around(ui::Center);
  reel.Image("reel_glass").Named("Glass").Fill();
  reel.Add<Reel>(strip, Spacing);
  return reel;
}

}  // namespace bw::UI
