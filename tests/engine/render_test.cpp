/*
 * Checks drawing from single shapes up to a whole scene. The first group fills a draw list by hand
 * and reads back its batches, indices and points, to see how shapes are merged, clipped, sliced
 * and left out when hidden. The second builds nodes on the stage, has DrawScene collect their
 * renderers through a camera, and reads the result from the order in which markers report or from
 * the colours that remain. The last test goes the other way, from a screen point back to
 * colliders.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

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
    // Goes through the indices and not straight over the points, so a point that no batch uses any
    // more does not count as drawn. The set sorts the values and drops the repeats of shared
    // edges.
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
    // Another blend mode on the same texture does not start a batch of its own.
    Add(plates, {0, y, 100, 100}, {.Blend = BlendMode::Additive});
    Add(letters, {20, y + 20, 200, 50});
  }
  // Letters of one row touch no plate of the next, so later plates may join the first batch
  // without changing the picture: nine shapes end up in two batches.
  EXPECT_THAT(Sources(), ElementsAre(&plates, &letters));

  // This plate lies over the letters of the row at 200, which span 20 to 220 across and 220 to 270
  // up. Joining the first plates would put it underneath them, so it needs a third batch.
  Add(plates, {100, 210, 50, 50});
  EXPECT_THAT(Sources(), ElementsAre(&plates, &letters, &plates));
}

TEST_F(DrawListTest, AClipCutsShapesAndTheirTexturesUntilItsStateIsPutBack) {
  {
    const auto saved = list.Save();
    list.Current.Transform.origin = {100, 0};
    // The clip is given in the coordinates of the current transform, so it spans 100 to 200 on the
    // canvas. The transform therefore has to be set first.
    list.ClipTo({0, 0, 100, 1000});
    Add(plates, {50, 0, 200, 100});
    // Lands at 250, wholly outside the clip, and leaves no batch behind.
    Add(letters, {150, 0, 10, 10});
  }
  EXPECT_THAT(Sources(), ElementsAre(&plates));
  EXPECT_THAT(Drawn(&DrawList::Point::X), ElementsAre(150, 200));
  // The plate would span 150 to 350 and keeps its first 50 units of 200, so its texture is cut at
  // the same quarter instead of being squeezed.
  EXPECT_THAT(Drawn(&DrawList::Point::U), ElementsAre(0, 0.25f));

  // The saved state came back at the end of the block, so neither the shift nor the clip touches
  // this shape.
  Add(letters, {500, 0, 10, 10});
  EXPECT_THAT(Sources(), ElementsAre(&plates, &letters));
}

TEST_F(DrawListTest, SliceBordersKeepTheirSizeAndShrinkOnlyWhereTheyDoNotFit) {
  Sprite frame;
  frame.Page = &plates;
  frame.Size = {100, 100};
  frame.Slice = {.Left = 10, .Top = 30, .Right = 20, .Bottom = 10};

  list.AddSprite(frame, Rect{0, 0, 400, 20});

  // Across, 400 units have room for both borders at full size: 10 on the left, and 20 on the right
  // from 380 on.
  EXPECT_THAT(Drawn(&DrawList::Point::X), ElementsAre(0, 10, 380, 400));
  // Points count downwards from the top of the 1000 high canvas. Borders of 30 and 10 do not fit
  // into a height of 20, so both are halved to 15 and 5 and meet at 1000 - 5 = 995, with no middle
  // left.
  EXPECT_THAT(Drawn(&DrawList::Point::Y), ElementsAre(980, 995, 1000));
}

TEST_F(DrawListTest, WhatOpaqueRectanglesAddedLaterHideWholeIsLeftOut) {
  Texture page{8, 8};
  Sprite sky;
  sky.Page = &page;
  sky.Size = {16, 16};
  sky.Opaque = true;
  Sprite sliced = sky;
  sliced.Slice = {4, 4, 4, 4};
  Sprite glass = sky;
  glass.Opaque = false;

  const Rect screen{0, 0, 1000, 1000};
  struct Case {
    const char* Name;
    std::function<void()> Cover;
    bool HidesLow, HidesHigh;  // The shapes under it, low and high on the screen.
  };
  // Only upright rectangles that are certainly opaque may hide anything. The slanted quad and the
  // turned fill do cover the whole screen, but still count as hiding nothing.
  const Case cases[]{
      {"a white fill", [&] { list.Fill(screen, {}); }, true, true},
      {"an opaque sprite", [&] { list.AddSprite(sky, screen); }, true, true},
      {"a shaded quad of an opaque sprite",
       [&] { list.AddQuad(sky, {{{{0, 0}, {}, Black}, {{0, 1000}}, {{1000, 1000}}, {{1000, 0}, {}, Black}}}); }, true,
       true},
      {"a slanted quad of an opaque sprite",
       [&] { list.AddQuad(sky, {{{{-100, 0}}, {{0, 1100}}, {{1100, 1000}}, {{1000, -100}}}}); }, false, false},
      {"two sliced halves",
       [&] {
         // Neither half covers the screen, yet each wholly covers one of the two shapes. A tint
         // that only darkens leaves the sprite opaque.
         list.AddSprite(sliced, Rect{0, 0, 1000, 500}, {.Tint = Black});
         list.AddSprite(sliced, Rect{0, 500, 1000, 500});
       },
       true, true},
      {"the low half", [&] { list.Fill({0, 0, 1000, 500}, {}); }, true, false},
      {"a clip",
       [&] {
         const auto saved = list.Save();
         // What counts is the part left by the clip, so this fill hides no more than the low half
         // does.
         list.ClipTo({0, 0, 1000, 500});
         list.Fill(screen, {});
       },
       true, false},
      {"a translucent fill", [&] { list.Fill(screen, {.Tint = White.WithAlpha(0.99f)}); }, false, false},
      {"a faded state",
       [&] {
         const auto saved = list.Save();
         list.Current.Tint = White.WithAlpha(0.5f);
         list.Fill(screen, {});
       },
       false, false},
      {"a multiplying fill", [&] { list.Fill(screen, {.Blend = BlendMode::Multiply}); }, false, false},
      {"a sprite that lets light through", [&] { list.AddSprite(glass, screen); }, false, false},
      {"a texture of unknown opacity", [&] { Add(page, screen); }, false, false},
      {"a turned fill",
       [&] {
         const auto saved = list.Save();
         list.Current.Transform = Affine::From({500, 500}, 10, {1, 1});
         list.Fill({-1000, -1000, 2000, 2000}, {});
       },
       false, false},
  };
  const auto shows = [&](const Texture& texture) {
    return std::ranges::any_of(list.Batches(), [&](const auto& batch) { return batch.Source == &texture; });
  };
  for (const Case& test : cases) {
    list.Reset({1000, 1000});
    Add(plates, {100, 100, 200, 200});
    Add(letters, {600, 600, 100, 100});
    test.Cover();
    Add(letters, {120, 120, 10, 10});  // Over the cover, and so always drawn.
    // Finish comes after the last shape, since whether a shape is hidden depends on those added
    // later.
    list.Finish();
    EXPECT_EQ(shows(plates), !test.HidesLow) << test.Name;
    EXPECT_TRUE(shows(letters)) << test.Name;
    // A rectangle takes 6 indices. The small letters over the cover always remain, and the high
    // ones add another 6 unless they are hidden.
    const size_t letterIndices = test.HidesHigh ? 6 : 12;
    size_t drawn = 0;
    for (const auto& batch : list.Batches()) drawn += batch.Source == &letters ? batch.Indices.size() : 0;
    EXPECT_EQ(drawn, letterIndices) << test.Name;
  }
}

TEST_F(DrawListTest, ShapesLeftOutOfABatchLeaveTheRestOfItInPlace) {
  Add(plates, {0, 0, 100, 100});
  Add(plates, {600, 0, 100, 100});
  Add(plates, {100, 100, 100, 100});
  Add(plates, {800, 0, 100, 100});
  list.Fill({0, 0, 500, 500}, {});
  list.Finish();

  EXPECT_THAT(Sources(), ElementsAre(&plates, nullptr));
  // The first and third plates lie under the fill, so the two at 600 and 800 remain with 6 indices
  // each. Dropping shapes from the middle must not disturb the indices of their neighbours.
  EXPECT_EQ(list.Batches()[0].Indices.size(), 12u);
  EXPECT_THAT(Drawn(&DrawList::Point::X), ElementsAre(0, 500, 600, 700, 800, 900));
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
  // Gives the marker the fixture's string by reference, so all markers write into one record in
  // the order they are drawn.
  Marker& Mark(Node& parent, std::string name, int order) {
    auto& marker = parent.AddChild(std::move(name)).Add<Marker>(_drawn);
    marker.SortingOrder = order;
    return marker;
  }

  std::string Draw() {
    DrawList list;
    DrawScene(list);
    // Hands the record over and empties it, so that the next Draw starts afresh.
    return std::exchange(_drawn, {});
  }

  Node& root = Stage::Root();
  Camera& camera = root.AddChild("Camera").Add<Camera>();

 private:
  std::string _drawn;
};

TEST_F(SceneDrawingTest, LayerThenOrderThenTreeDecideAndAGroupGoesAsOne) {
  // The layer outweighs the order: even at -100 this one is drawn last.
  Mark(root, "f", -100).SortingLayer = SortingLayer::Field;
  Node& figure = root.AddChild("Figure");
  // Outside the group only its own 5 counts, which puts it between b at 4 and e at 6. The 900 and
  // -900 inside merely sort c before d.
  figure.Add<SortingGroup>().SortingOrder = 5;
  Mark(figure, "d", 900);
  Mark(figure, "c", -900);
  Mark(root, "e", 6);
  Mark(root, "a", 4);
  // Equal orders fall back to the tree, where a was added before b.
  Mark(root, "b", 4);
  EXPECT_EQ(Draw(), "abcdef");

  figure.SetLayer(Layer::Fight);
  camera.SetDraws(Layer::Fight, false);
  root.Find("a")->SetActive(false);
  EXPECT_EQ(Draw(), "bef");
}

// Fills the whole view.
class Backdrop : public Renderer {
 public:
  void Draw(DrawList& list) override { list.Fill({-5000, -5000, 10000, 10000}, {.Tint = Color::Hex(0x336699)}); }
};

TEST_F(SceneDrawingTest, TheCamerasBackgroundIsLeftOutWhereAnOpaqueBackdropHidesIt) {
  camera.Background = Color::Hex(0x112233);
  Node& backdrop = root.AddChild("Backdrop");
  backdrop.Add<Backdrop>();
  const auto colours = [] {
    DrawList list;
    DrawScene(list);
    std::set<uint32_t> drawn;
    for (const auto& batch : list.Batches())
      for (const int index : batch.Indices) {
        const Pixel tint = list.Points()[index].Tint;
        // Packs the tint as 0xRRGGBB, so it compares directly with the colours given to
        // Color::Hex.
        drawn.insert(uint32_t{tint.R} << 16 | uint32_t{tint.G} << 8 | tint.B);
      }
    return drawn;
  };
  EXPECT_THAT(colours(), ElementsAre(0x336699u));

  // The backdrop shrinks from 10000 units to 100 and no longer covers the view, so the background
  // has to be drawn again.
  backdrop.SetLocalScale(0.01f);
  EXPECT_THAT(colours(), ElementsAre(0x112233u, 0x336699u));
}

TEST_F(SceneDrawingTest, AScreenPointFindsTheCollidersUnderItThroughTheCamera) {
  camera.GetNode().SetPosition({0, 500});
  // The size is half the visible height, so the view is half as many units high as the screen has
  // pixels, and one unit covers two pixels.
  camera.OrthographicSize = Screen::Size().y / 4;
  Node& cell = root.AddChild("Cell");
  cell.SetPosition({100, 500});
  auto& oval = cell.Add<Collider>(Rect{-50, -50, 100, 100}, Collider::Shape::Ellipse);
  const auto under = [&](Vec2 fromCentre) {
    return Collider::AllAt(camera.ScreenToWorld(Screen::Size() / 2 + fromCentre));
  };

  // 290 pixels are 145 units, which is 45 from the centre of the cell at 100 and inside the radius
  // of 50.
  EXPECT_THAT(under({290, 0}), ElementsAre(&oval));
  // 45 units off along both axes is still within the rectangle, but outside the ellipse: 0.81 +
  // 0.81 is more than 1.
  EXPECT_THAT(under({290, 90}), ElementsAre());
  // A scale of zero has no inverse to carry the point into the cell, and must count as a miss.
  cell.SetLocalScale(0);
  EXPECT_THAT(under({290, 0}), ElementsAre());
}

}  // namespace
}  // namespace bw
