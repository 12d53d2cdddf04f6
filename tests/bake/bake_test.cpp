/*
 * Runs the asset baker at two levels. The first tests call the rasteriser and the atlas packer
 * directly and check sizes and single pixels. The BakeTest cases write small source trees into a
 * temporary folder, run the whole bake, sometimes twice over the same cache, and read back the
 * files or the error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/atlas.h"
#include "bake/steps.h"
#include "bake/svg.h"
#include "platform/posix/temp_folder.h"

namespace bw::bake {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// Colours are written with alpha in the top byte, so both are fully opaque.
constexpr uint32_t Red = 0xffff0000, Blue = 0xff0000ff;

std::string Svg(const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + body + "</svg>";
}

TEST(Rasterise, SheetSpritesAreFramedByTheirBoxOrTheirInkAndNeverShowEachOther) {
  // The boxed sprite takes its 40 by 20 size from data-box and half of that in pixels from
  // data-scale, so its 20 units of red end at pixel 10: pixel 7 is red and pixel 15 is empty. The
  // inked one has no box and gets its 30 by 10 ink plus one unit on each side.
  const auto sprites = Rasterise(Svg(R"svg(
      <g id="boxed" data-box="0 0 40 20" data-slice="4 6" data-scale="0.5" transform="translate(500 0)">
        <rect width="20" height="20" fill="red"/></g>
      <g id="inked"><rect x="10" y="5" width="30" height="10" fill="blue"/></g>)svg"),
                                 "sheet", SvgKind::Sheet);

  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_THAT(sprites[0].Size, ElementsAre(40, 20));
  EXPECT_THAT(sprites[0].Slice, ElementsAre(4, 6, 4, 6));
  EXPECT_EQ(sprites[0].Image.Width, 20);
  EXPECT_EQ(sprites[0].Image.At(7, 5), Red);
  EXPECT_EQ(sprites[0].Image.At(15, 5), 0u);
  EXPECT_THAT(sprites[1].Size, ElementsAre(32, 12));
  EXPECT_EQ(sprites[1].Image.At(1, 1), Blue);
}

TEST(Rasterise, RigPartsPivotOnTheDocumentsOriginEvenFromOutsideItsFrame) {
  const auto parts =
      Rasterise(Svg(R"(<g id="head"><rect x="-19" y="-199" width="38" height="48"/></g>)"), "hero", SvgKind::Rig);

  EXPECT_EQ(parts.at(0).Name, "hero/head");
  EXPECT_THAT(parts[0].Size, ElementsAre(40, 50));
  // With its margin the part spans y from -200 to -150. The origin lies 150 units below its lower
  // edge, and 150 / 50 gives -3 heights.
  EXPECT_THAT(parts[0].Pivot, ElementsAre(0.5, -3));
}

TEST(PackAtlas, SpillsOntoFurtherPagesAndKeepsEveryImageWhole) {
  std::vector<Bitmap> images;
  for (uint32_t i = 1; i <= 40; ++i) {
    images.emplace_back(i == 1 ? MaxSpritePixels : 37 * i, 1201 - 23 * i);
    // Each image is filled with its own number, starting at 1, so that a foreign or blank pixel
    // can be told apart.
    std::ranges::fill(images.back().Pixels, i);
  }

  const Atlas atlas = PackAtlas(images);

  EXPECT_GT(atlas.Pages.size(), 1u);
  for (size_t i = 0; i < images.size(); ++i) {
    const auto& [page, area] = atlas.Placements[i];
    // The crop reaches 4 pixels past the image on each side. All of it must carry the image's
    // number, so neighbours may not share that border.
    const Bitmap withBleed = atlas.Pages.at(page).Cropped({area.X - 4, area.Y - 4, area.Width + 8, area.Height + 8});
    EXPECT_EQ(std::ranges::count(withBleed.Pixels, i + 1), std::ssize(withBleed.Pixels)) << "image " << i;
  }
}

class BakeTest : public testing::Test {
 protected:
  void Put(const std::string& file, const std::string& text) { WriteFile(_folder.Path() / "sources" / file, text); }
  // The cache folder stays between calls within a test, which is what lets a second bake skip
  // unchanged sources.
  void Run() { Bake(_folder.Path() / "sources", Baked(""), _folder.Path() / "cache"); }
  fs::path Baked(const std::string& file) const { return _folder.Path() / "baked" / file; }

  TempFolder _folder;
};

TEST_F(BakeTest, FollowsChangedAndDeletedSourcesAndTouchesNothingElse) {
  Put("art/gui/a.svg", Svg("<rect width='9' height='9'/>"));
  Put("art/core/b.svg", Svg("<rect width='9' height='9'/>"));
  Put("levels/first.json", "{}");
  Run();
  const std::string before = ReadFile(Baked("gui/atlas0.png"));
  const auto untouched = fs::last_write_time(Baked("core/atlas0.png"));

  Put("art/gui/a.svg", Svg("<circle r='50'/>"));
  fs::remove(_folder.Path() / "sources/levels/first.json");
  Run();

  EXPECT_NE(ReadFile(Baked("gui/atlas0.png")), before);
  EXPECT_EQ(fs::last_write_time(Baked("core/atlas0.png")), untouched);
  // The folder goes with its last source.
  EXPECT_FALSE(fs::exists(Baked("levels")));
}

TEST_F(BakeTest, MarksTheSpritesThatHideWhatLiesUnderThem) {
  Put("art/gui/plates.sheet.svg", Svg(R"svg(
      <g id="solid" data-box="0 0 16 16"><rect width="16" height="16" fill="red"/></g>
      <g id="framed" data-box="0 0 16 16"><rect x="2" y="2" width="12" height="12" fill="red"/></g>
      <g id="faint" data-box="0 0 16 16"><rect width="16" height="16" fill="red" opacity="0.9"/></g>)svg"));
  Run();

  const json index = json::parse(ReadFile(Baked("gui/index.json")));
  std::map<std::string, bool> opaque;
  for (const json& sprite : index.at("sprites")) opaque[sprite.at("name")] = sprite.value("opaque", false);
  // The map sorts by name. Only solid covers its whole box with full opacity: framed leaves a
  // border of 2 and faint lets a tenth through.
  EXPECT_THAT(opaque, ElementsAre(Pair("faint", false), Pair("framed", false), Pair("solid", true)));
}

TEST_F(BakeTest, MergesALanguagesFilesAndRefusesATermDefinedTwice) {
  Put("texts/en/home.json", R"({"Play": "Go!"})");
  Put("texts/en/shop.json", R"({"Buy": "Buy {0}"})");
  Run();
  EXPECT_EQ(json::from_msgpack(ReadFile(Baked("languages/en.bytes"))),
            json::parse(R"([{"Buy": [["Buy {0}"], "Buy"], "Play": [["Go!"], "Play"]}, [["en", "English"]]])"));

  Put("texts/en/tasks.json", R"({"Play": "Start"})");
  EXPECT_THAT([&] { Run(); }, ThrowsMessage<std::runtime_error>(HasSubstr("tasks.json: the term Play is also in")));
}

TEST_F(BakeTest, NamesEveryFaultySourceInOneRun) {
  // Three sources of different kinds are broken: an unclosed group, a sprite without ink and
  // invalid JSON. One exception has to name them all, so the bake may not stop at the first.
  Put("art/gui/torn.svg", "<svg>\n<g></svg>");
  Put("art/core/icons.sheet.svg", Svg("<g id='blank'/>"));
  Put("config/shop.json", "{,}");

  EXPECT_THAT([&] { Run(); },
              ThrowsMessage<std::runtime_error>(
                  AllOf(HasSubstr("torn.svg: line 2"), HasSubstr("blank: it draws nothing"), HasSubstr("shop.json"))));
}

}  // namespace
}  // namespace bw::bake
