#include <gmock/gmock.h>

#include "engine/assets/sprite.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_scene.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using testing::ElementsAre;

class DrawListTest : public testing::Test {
 protected:
  DrawListTest() { list.Reset({1000, 1000}); }

  void Add(const Texture& texture, Rect area, Paint paint = {}) { list.AddRect(&texture, area, {0, 0, 1, 1}, paint); }

  std::vector<const Texture*> Sources() const {
    std::vector<const Texture*> sources;
    for (const auto& batch : list.Batches()) sources.push_back(batch.Source);
    return sources;
  }

  // The values that the drawn corners have along one axis.
  std::set<float> Drawn(float DrawList::Point::* axis) const {
    std::set<float> values;
    for (const auto& batch : list.Batches())
      for (const int index : batch.Indices) values.insert(list.Points()[index].*axis);
    return values;
  }

  DrawList list;
  Texture plates{8, 8}, letters{8, 8};
};

TEST_F(DrawListTest, RowsOfAListShareTheirBatchesButWhatCoversThemComesAfter) {
  for (const float y : {0, 200, 400}) {
    Add(plates, {0, y, 500, 100});
    Add(plates, {0, y, 100, 100}, {.Blend = BlendMode::Additive});
    Add(letters, {20, y + 20, 200, 50});
  }
  EXPECT_THAT(Sources(), ElementsAre(&plates, &letters));

  Add(plates, {100, 210, 50, 50});
  EXPECT_THAT(Sources(), ElementsAre(&plates, &letters, &plates));
}

TEST_F(DrawListTest, AClipCutsShapesAndTheirTexturesUntilItsStateIsPutBack) {
  {
    const auto saved = list.Save();
    list.Current.Transform.origin = {100, 0};
    list.ClipTo({0, 0, 100, 1000});
    Add(plates, {50, 0, 200, 100});
    Add(letters, {150, 0, 10, 10});
  }
  EXPECT_THAT(Sources(), ElementsAre(&plates));
  EXPECT_THAT(Drawn(&DrawList::Point::X), ElementsAre(150, 200));
  EXPECT_THAT(Drawn(&DrawList::Point::U), ElementsAre(0, 0.25f));

  Add(letters, {500, 0, 10, 10});
  EXPECT_THAT(Sources(), ElementsAre(&plates, &letters));
}

TEST_F(DrawListTest, SliceBordersKeepTheirSizeAndShrinkOnlyWhereTheyDoNotFit) {
  Sprite frame;
  frame.Page = &plates;
  frame.Size = {100, 100};
  frame.Slice = {.Left = 10, .Top = 30, .Right = 20, .Bottom = 10};

  list.AddSprite(frame, Rect{0, 0, 400, 20});

  EXPECT_THAT(Drawn(&DrawList::Point::X), ElementsAre(0, 10, 380, 400));
  EXPECT_THAT(Drawn(&DrawList::Point::Y), ElementsAre(980, 995, 1000));
}

// Writes its node's name down when it is drawn.
class Marker : public Renderer {
 public:
  explicit Marker(std::string& drawn) : _drawn(drawn) {}
  void Draw(DrawList&) override { _drawn += GetNode().Name(); }

 private:
  std::string& _drawn;
};

class SceneDrawingTest : public EngineTest {
 protected:
  Marker& Mark(Node& parent, std::string name, int order) {
    auto& marker = parent.AddChild(std::move(name)).Add<Marker>(_drawn);
    marker.SortingOrder = order;
    return marker;
  }

  std::string Draw() {
    DrawList list;
    DrawScene(list);
    return std::exchange(_drawn, {});
  }

  Node& root = Stage::Root();
  Camera& camera = root.AddChild("Camera").Add<Camera>();

 private:
  std::string _drawn;
};

TEST_F(SceneDrawingTest, LayerThenOrderThenTreeDecideAndAGroupGoesAsOne) {
  Mark(root, "f", -100).SortingLayer = SortingLayer::Field;
  Node& figure = root.AddChild("Figure");
  figure.Add<SortingGroup>().SortingOrder = 5;
  Mark(figure, "d", 900);
  Mark(figure, "c", -900);
  Mark(root, "e", 6);
  Mark(root, "a", 4);
  Mark(root, "b", 4);
  EXPECT_EQ(Draw(), "abcdef");

  figure.SetLayer(Layer::Fight);
  camera.SetDraws(Layer::Fight, false);
  root.Find("a")->SetActive(false);
  EXPECT_EQ(Draw(), "bef");
}

TEST_F(SceneDrawingTest, AScreenPointFindsTheCollidersUnderItThroughTheCamera) {
  camera.GetNode().SetPosition({0, 500});
  camera.OrthographicSize = Screen::Size().y / 4;
  Node& cell = root.AddChild("Cell");
  cell.SetPosition({100, 500});
  auto& oval = cell.Add<Collider>(Rect{-50, -50, 100, 100}, Collider::Shape::Ellipse);
  const auto under = [&](Vec2 fromCentre) {
    return Collider::AllAt(camera.ScreenToWorld(Screen::Size() / 2 + fromCentre));
  };

  EXPECT_THAT(under({290, 0}), ElementsAre(&oval));
  EXPECT_THAT(under({290, 90}), ElementsAre());
  cell.SetLocalScale(0);
  EXPECT_THAT(under({290, 0}), ElementsAre());
}

}  // namespace
}  // namespace bw
