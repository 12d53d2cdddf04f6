/*
 * Reads an island's scenery file and turns its pieces into sprite nodes. The group name ties the
 * two together: it forms the file's name and later selects the sprites.
 */
#include "run/views/scenery.h"

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/json/serialize.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "run_ui/widgets/aura_breathing.h"

namespace bw::Game {
namespace {

std::string FileOf(const std::string& group) { return group + "_scenery"; }

}  // namespace

bool Scenery::Exists(const std::string& group) { return Assets().Find<TextAsset>(FileOf(group)) != nullptr; }

Scenery Scenery::Load(const std::string& group) {
  auto scenery = FromJson<Scenery>(ReadTextAsset(FileOf(group)), FileOf(group));
  // The record has no field for the group, so the file cannot fill it, and `Place` needs it.
  scenery.Group = group;
  return scenery;
}

SpriteRenderer& Scenery::Place(const SceneryPiece& piece, Node& parent, int sortingOrder) const {
  Node& node = parent.AddChild(piece.Sprite);
  node.SetLocalPosition(piece.At);
  // A negative scale mirrors.
  node.SetLocalScale({piece.Scale, std::abs(piece.Scale)});
  auto& picture = node.Add<SpriteRenderer>(GetSprite(piece.Sprite, Group), sortingOrder);
  if (piece.Glows) node.Add<UI::AuraBreathing>(0.55f, 1.f);
  // Zero would divide by zero below. A spin of -90 turns by -360 degrees in 360 / 90 = 4 seconds,
  // over and over.
  if (piece.Spin != 0) {
    tween::Rotate(node, std::copysign(360.f, piece.Spin), 360 / std::abs(piece.Spin))
        .SetEase(Ease::Linear)
        .SetLoops(Forever);
  }
  return picture;
}

}  // namespace bw::Game
