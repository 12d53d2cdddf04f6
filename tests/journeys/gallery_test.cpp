#include <gmock/gmock.h>

#include "drive/sight.h"
#include "engine/render/draw_list.h"
#include "engine/ui/label.h"
#include "gallery/contact_sheet.h"
#include "gallery/scene.h"

namespace bw::gallery {
namespace {

constexpr size_t DrawCallBudget = 40;

// A glyph's cell is an em tall, and its outline may stand a little proud of the box.
constexpr float SlackInEms = 0.5f;

bool Overflows(ui::Label& label) {
  const Rect box = label.GetRect().Bounds();
  return std::ranges::any_of(label.Quads(), [&](const GlyphQuad& quad) {
    const Vec2 slack = Vec2{1, 1} * quad.Size * SlackInEms;
    const Rect room = Rect::FromCorners(box.Min() - slack, box.Max() + slack);
    return quad.IsVisible && !std::ranges::all_of(quad.Corners, [&](Vec2 corner) { return room.Contains(corner); });
  });
}

std::vector<std::string> TextsOutsideTheirBoxes() {
  std::vector<std::string> texts;
  drive::ForEachVisible([&](Node& node, int) {
    auto* label = node.TryGet<ui::Label>();
    if (!label) return;
    label->ResetQuads();  // Some are bent or bounced out of their boxes on purpose.
    if (Overflows(*label)) texts.push_back(node.Path() + ": " + label->Text());
  });
  return texts;
}

class Gallery : public testing::TestWithParam<std::string> {};

// On the shortest screen, where room is scarcest.
TEST_P(Gallery, EverySceneIsReachedWithoutAnErrorWithinTheDrawCallBudgetAndItsTextsFit) {
  for (const Scene& scene : FindScenes()) {
    SCOPED_TRACE(scene.Name);
    Driver game({.Program = scene.Program(), .Height = 960, .Tutorials = scene.Tutorials, .Language = GetParam()});
    EXPECT_NO_THROW(scene.SetUp(game));
    EXPECT_LE(game.BuildFrame().Batches().size(), DrawCallBudget);
    EXPECT_THAT(TextsOutsideTheirBoxes(), testing::IsEmpty());
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Gallery, testing::Values("English", "Japanese", "Portuguese", "Spanish"),
                         [](const auto& info) { return info.param; });

// The gallery outgrew a single column of six long ago.
TEST(ContactSheet, HoldsEveryPictureAndNoSideIsLongerThanAnImageMayBe) {
  for (const int pictures : {1, 4, 12, 296, 2000}) {
    const SheetLayout sheet = LayOutSheet(pictures);
    EXPECT_GE(sheet.Columns * sheet.Rows, pictures) << pictures;
    EXPECT_LT(sheet.Columns * (sheet.Rows - 1), pictures) << pictures;
    EXPECT_LE(std::max(sheet.Width, sheet.Height), 32767) << pictures;
  }
  EXPECT_EQ(LayOutSheet(4).Columns, 4);
  EXPECT_EQ(LayOutSheet(12).Columns, 6);
}

}  // namespace
}  // namespace bw::gallery
