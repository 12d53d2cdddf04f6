// The figures lined up by themselves, as the engine draws them.
#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/scene/stage.h"
#include "gallery/scene.h"

namespace bw::gallery {
namespace {

constexpr int Columns = 4;
constexpr Vec2 Cell{560, 600};
constexpr Color Backdrop = Color::Hex(0x5f8f8a);

// No game at all: nothing but what the scene puts up.
Program EmptyStage() {
  return {ReleaseGame().Version, [](auto&&...) {}};
}

class LineUp {
 public:
  LineUp() {
    Camera& camera = Stage::Root().AddChild("Camera").Add<Camera>();
    camera.OrthographicSize = 2560;
    camera.Background = Backdrop;
    camera.GetNode().SetLocalPosition({Cell.x * (Columns - 1) / 2, -1450});
  }

  // In the next cell, held that many seconds into the clip.
  Rig& Add(const std::string& name, std::string_view clip, float seconds = 0) {
    const int row = _count / Columns, column = _count % Columns;
    ++_count;
    Node& node = Stage::Root().AddChild(name);
    node.SetLocalPosition({Cell.x * column, -Cell.y * row});
    Rig& rig = node.Add<Rig>(name);
    rig.Play(clip);
    rig.Advance(seconds);
    rig.TimeScale = 0;
    return rig;
  }

 private:
  int _count = 0;
};

// A row for each enemy: at rest, winding up, striking and dying.
Scene IslandFigures(int island) {
  const std::string group = fmt::format("location{}", island);
  const auto setUp = [group](Driver& game) {
    LineUp lineUp;
    for (const std::string& name : RigData::NamesIn(group)) {
      if (!RigData::Load(name)->FindClip("attack")) continue;
      lineUp.Add(name, "idle");
      lineUp.Add(name, "attack", 0.2f);
      lineUp.Add(name, "attack", 0.33f);
      lineUp.Add(name, "death", 0.55f);
    }
    game.Step();
  };
  return {"figures_" + group, setUp, EmptyStage};
}

// Every clip at its telling moment, through the weapons in turn.
void ShowHero(Driver& game) {
  constexpr float TellingMoment = 0.45f;
  const auto hero = RigData::Load("hero");
  LineUp lineUp;
  size_t skin = 0;
  for (const RigClip& clip : hero->Clips) {
    lineUp.Add("hero", clip.Name, clip.Duration * TellingMoment).SetSkin(hero->Skins[skin++ % hero->Skins.size()].Name);
  }
  lineUp.Add("hero", "hit", 0.1f).Flash = 0.7f;
  lineUp.Add("hero", "idle").Grey = true;
  game.Step();
}

void ShowProps(Driver& game) {
  constexpr float Settled = 2;
  LineUp lineUp;
  for (const char* skin : {"simple", "rare", "gold", "rune"}) lineUp.Add("chest", "idle").SetSkin(skin);
  for (const char* skin : {"simple", "rare", "gold", "rune"}) lineUp.Add("chest", "open", Settled).SetSkin(skin);
  for (const char* skin : {"grey", "green", "blue", "purple"}) lineUp.Add("item_glow", "idle").SetSkin(skin);
  for (int face = 1; face <= 6; ++face) lineUp.Add("dice", fmt::format("dice_{}", face), Settled);
  lineUp.Add("island_lock", "unlock", 0.6f);
  lineUp.Add("weapon_flourish", "first_skill_2", 0.5f).SetSkin("hammer");
  lineUp.Add("duel_hero", "idle");
  game.Step();
}

const Rows<Scene> FigureScenes{
    {"figures_props", ShowProps, EmptyStage},
    {"figures_hero", ShowHero, EmptyStage},
    IslandFigures(1),
    IslandFigures(2),
    IslandFigures(3),
    IslandFigures(4),
    IslandFigures(5),
    IslandFigures(6),
    IslandFigures(7),
    IslandFigures(8),
};

}  // namespace
}  // namespace bw::gallery
