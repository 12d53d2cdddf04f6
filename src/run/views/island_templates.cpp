#include "run/views/island_templates.h"

#include "engine/assets/assets.h"
#include "engine/async/loop.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "run/board/field_view_controller.h"
#include "run/views/background_parallax.h"
#include "run/views/floating_animation.h"
#include "run/views/scenery.h"
#include "state/resources/resource_group.h"

namespace bw::Game {
namespace {

// Above the layers of the ground, which count from 0.
constexpr int VergeOrder = 50, LandmarkOrder = 60;
// From a cell to its verge, as a share of a step across the path.
constexpr float VergeDistance = 0.92f;
// From the far corner of a bay to its landmark.
constexpr Vec2 LandmarkOffset{95, -110};
constexpr float LandmarkBob = 16, LandmarkBobSeconds = 2.4f;
// What drifts out of this box around the camera comes in again at the other side.
constexpr Vec2 DriftBox{2000, 3000};

// The sky behind a board. It is placed as it is drawn, so it never lags behind the camera.
class SkyView final : public Renderer {
 public:
  explicit SkyView(const Scenery& scenery) : _sky(GetSprite(scenery.Sky, scenery.Group)) {
    SortingLayer = SortingLayer::Background;
    for (const SceneryPiece& piece : scenery.Drift) {
      if (const Sprite* sprite = GetSprite(piece.Sprite, scenery.Group)) _drift.push_back({piece, sprite});
    }
  }

  void Draw(DrawList& list) override {
    const Rect view = GetNode().WorldTransform().Inverse().Bounds(Camera::Main()->VisibleWorld());
    if (_sky) list.AddSprite(*_sky, view);
    for (const auto& [piece, sprite] : _drift) {
      const Vec2 travelled = piece.At - view.Center() * piece.Parallax;
      const Vec2 place{static_cast<float>(std::remainder(travelled.x + piece.Wind * Time::Now(), DriftBox.x)),
                       std::remainder(travelled.y, DriftBox.y)};
      const Rect bounds = sprite->Bounds();
      const Vec2 origin = view.Center() + place;
      list.AddSprite(*sprite,
                     Rect::FromCorners(origin + bounds.Min() * piece.Scale, origin + bounds.Max() * piece.Scale));
    }
  }

 private:
  const Sprite* _sky;
  std::vector<std::pair<SceneryPiece, const Sprite*>> _drift;
};

// Grows an island's ground and props around a path. Whatever is higher up is added first, and so stands behind.
class Landscaper {
 public:
  Landscaper(const Scenery& scenery, Node& land, const std::vector<Vec2>& path)
      : _scenery(scenery), _land(land), _path(path) {}

  void Dress() {
    LayGround();
    if (_path.size() < 2) return;
    for (size_t index = _path.size(); index-- > 0;) {
      if (IsCorner(index)) {
        AddLandmark(index);
      } else {
        AddVerges(index);
      }
    }
  }

 private:
  void LayGround() {
    int order = 0;
    for (const std::vector<std::string>& layer : _scenery.Ground) {
      for (size_t index = _path.size(); index-- > 0;) {
        _scenery.Place({.Sprite = layer.at(index % layer.size()), .At = _land.ToLocal(_path[index])}, _land, order);
      }
      ++order;
    }
  }

  void AddVerges(size_t index) {
    const Vec2 step = StepAt(index);
    const Vec2 across = Vec2{-step.x, step.y} * VergeDistance;
    AddProp(_scenery.FarVerge, index, _path[index] + across, VergeOrder);
    AddProp(_scenery.NearVerge, index, _path[index] - across, VergeOrder);
  }

  // It floats in the bay across from the corner.
  void AddLandmark(size_t index) {
    const auto [left, right] = std::ranges::minmax(_path, {}, &Vec2::x);
    const float x = StepAt(index).x > 0 ? right.x + LandmarkOffset.x : left.x - LandmarkOffset.x;
    size_t number = 0;
    for (size_t before = 0; before < index; ++before) number += IsCorner(before);

    Node& landmark = AddProp(_scenery.Landmarks, number, {x, _path[index].y + LandmarkOffset.y}, LandmarkOrder);
    landmark.Add<FloatingAnimation>(LandmarkBob, LandmarkBobSeconds, 1);
    if (!_scenery.Ambience.empty())
      landmark.Add<ParticleSystem>(_scenery.Ambience, true).SortingLayer = SortingLayer::Foreground;
  }

  Node& AddProp(const std::vector<SceneryProp>& props, size_t turn, Vec2 position, int order) {
    Node& prop = _land.AddChild("Prop");
    prop.SetPosition(position);
    if (props.empty()) return prop;
    for (const SceneryPiece& piece : props[turn % props.size()]) _scenery.Place(piece, prop, order);
    return prop;
  }

  // The step that leaves a point; for the last, the one that arrives.
  Vec2 StepAt(size_t index) const {
    const size_t from = std::min(index, _path.size() - 2);
    return _path[from + 1] - _path[from];
  }
  bool IsCorner(size_t index) const { return index == 0 || StepAt(index).x * StepAt(index - 1).x < 0; }

  const Scenery& _scenery;
  Node& _land;
  const std::vector<Vec2>& _path;
};

void BuildField(Node& root, const Scenery& scenery) {
  root.AddChild("Sky").Add<SkyView>(scenery);
  Node& land = root.AddChild("Land");
  auto& field = root.Add<FieldViewController>(root.AddChild("Cells"));
  field.LaidOut.Subscribe(land,
                          [scenery, &land](const std::vector<Vec2>& path) { Landscaper(scenery, land, path).Dress(); });
}

void BuildBackground(Node& root, const Scenery& scenery) {
  std::vector<ParallaxLayer> layers;
  for (const SceneryPiece& piece : scenery.Stage) layers.push_back({scenery.Place(piece, root, 0), piece.Parallax});
  root.Add<BackgroundParallax>(std::move(layers));
  if (!scenery.Ambience.empty()) root.Add<ParticleSystem>(scenery.Ambience, true).SortingOrder = 1;
}

}  // namespace

void AddIslandTemplates(TemplateRegistry& registry) {
  for (const Core::ResourceGroup id : EnumValues<Core::ResourceGroup>()) {
    const std::string group = EnumName(id);
    if (!Scenery::Exists(group)) continue;
    registry.Add(group + "/Field", group, [group](Node& root) { BuildField(root, Scenery::Load(group)); });
    registry.Add(group + "/Background", group, [group](Node& root) { BuildBackground(root, Scenery::Load(group)); });
  }
}

}  // namespace bw::Game
