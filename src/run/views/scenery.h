// The look of one island, as its file "<asset group>_scenery" describes it. See docs/board.md.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/json/record.h"

namespace bw {
class Node;
class SpriteRenderer;
}  // namespace bw

namespace bw::Game {

// A sprite of the island's asset group, and how it stands.
struct SceneryPiece {
  std::string Sprite;
  Vec2 At;
  float Scale = 1;
  // Degrees a second, anticlockwise.
  float Spin = 0;
  // Units a second, to the right; only in the sky.
  float Wind = 0;
  // 1 moves with the ground, 0 stays with the sky.
  float Parallax = 1;
  // It is a light, and breathes.
  bool Glows = false;

  // A negative scale mirrors the sprite.
  using ScaleRange = InRange<-10, 10>;
  BW_RECORD(Sprite, At, With<ScaleRange>("Scale", Scale), With<Turning>("Spin", Spin), Wind, Parallax, Glows);
};

// Pieces that stand together, from back to front.
using SceneryProp = std::vector<SceneryPiece>;

struct Scenery {
  static bool Exists(const std::string& group);
  static Scenery Load(const std::string& group);

  SpriteRenderer& Place(const SceneryPiece& piece, Node& parent, int sortingOrder) const;

  std::string Group;

  // The board, from back to front
  std::string Sky;
  std::vector<SceneryPiece> Drift;
  // Layers, each a list of sprites that are laid in turn under the cells.
  std::vector<std::vector<std::string>> Ground;
  // Taken in turn: along the near and the far side of the path, and in the bays of its zigzag.
  std::vector<SceneryProp> NearVerge, FarVerge, Landmarks;
  // An effect that plays here and there.
  std::string Ambience;

  // The backdrop of fights and events, from back to front.
  std::vector<SceneryPiece> Stage;

  BW_RECORD(Sky, Drift, Ground, NearVerge, FarVerge, Landmarks, Ambience, Stage);
};

}  // namespace bw::Game
