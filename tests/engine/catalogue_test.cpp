/*
 * Writes small asset packs to a temporary folder, mounts them and checks what can be found,
 * replaced, loaded and released. Pack makes the files for a group, and the catalogue then reads
 * them from there. Sprites called "sky" differ between packs only in their width, so the width
 * tells which pack a sprite came from. Damage is made by cutting the index short or by deleting a
 * page.
 */
#include "engine/assets/catalogue.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/sprite.h"
#include "platform/posix/temp_folder.h"

namespace bw {
namespace {

class CatalogueTest : public testing::Test {
 protected:
  std::filesystem::path Pack(const std::string& group, int skyWidth) {
    // The width is part of the path, so two packs of one group do not overwrite each other. The
    // last folder carries the name of the group.
    const auto folder = _folder.Path() / std::to_string(skyWidth) / group;
    std::filesystem::create_directories(folder);
    // Not a real image: these tests need only that the file exists.
    std::ofstream(folder / "atlas0.png") << "pixels";
    std::ofstream(folder / "sky.json") << "{}";
    // The text's path points two folders up, where no such file is written. Finding "{}" shows
    // that the copy inside the pack was read.
    std::ofstream(folder / "index.json") << R"({"pages": [{"file": "atlas0.png", "size": [64, 64]}],
        "texts": {"sky": "../../sky.json"},
        "sprites": [{"name": "sky", "page": 0, "rect": [0, 0, 8, 8], "pivot": [0, 0], "size": [)"
                                         << skyWidth << ", 8]}]}";
    return folder;
  }

  Catalogue catalogue;

 private:
  TempFolder _folder;
};

TEST_F(CatalogueTest, ANameIsToldApartByTypeAndGroupAndNeverLeadsOutOfItsPack) {
  catalogue.Mount(Pack("location1", 10));
  catalogue.Mount(Pack("location2", 20));

  EXPECT_EQ(catalogue.Find<Sprite>("sky", "location2")->Size.x, 20);
  EXPECT_EQ(catalogue.Find<TextAsset>("sky")->Read(), "{}");
  // There is a sprite and a text of this name but no font, so the load fails instead of returning
  // an asset of the wrong type.
  EXPECT_TRUE(catalogue.Load<FontAsset>("sky").Failed());
}

TEST_F(CatalogueTest, ANewPackReplacesTheOldUnlessItIsDamagedAndOldSpritesStayGood) {
  catalogue.Mount(Pack("location1", 10));
  const Sprite* old = catalogue.Find<Sprite>("sky");

  const auto damaged = Pack("location1", 15);
  // Forty bytes end inside the first page entry, so the index no longer parses. The mount throws
  // and must leave the group mounted before as it was.
  std::filesystem::resize_file(damaged / "index.json", 40);
  EXPECT_THROW(catalogue.Mount(damaged), std::runtime_error);
  EXPECT_EQ(catalogue.Find<Sprite>("sky"), old);

  catalogue.Mount(Pack("location1", 20));
  EXPECT_EQ(catalogue.Find<Sprite>("sky")->Size.x, 20);
  // The pointer was taken before the replacement. It must stay readable, as whoever holds a sprite
  // is not told of a new pack.
  EXPECT_EQ(old->Size.x, 10);
}

TEST_F(CatalogueTest, MountingAllLeavesADamagedGroupOutAndKeepsItsFailure) {
  // Both groups have the same width and so share this parent folder, which is the one to mount.
  const auto folder = Pack("location1", 10).parent_path();
  Pack("location2", 10);
  std::filesystem::resize_file(folder / "location1" / "index.json", 40);
  catalogue.MountAll(folder);

  EXPECT_FALSE(catalogue.HasGroup("location1"));
  EXPECT_TRUE(catalogue.HasGroup("location2"));
  ASSERT_TRUE(catalogue.DamagedGroup());
  // An exception pointer gives up its text only when rethrown. The message has to name the group
  // and the file.
  try {
    std::rethrow_exception(catalogue.DamagedGroup());
  } catch (const std::runtime_error& error) {
    EXPECT_TRUE(std::string_view(error.what()).starts_with("location1/index.json: ")) << error.what();
  }
}

TEST_F(CatalogueTest, AGroupsPagesAreClaimedUntilTheReleaseAndAMissingPageFailsTheLoad) {
  const auto pack = Pack("gui", 10);
  catalogue.Mount(pack);
  const LoadHandle handle = catalogue.LoadGroup("gui");
  EXPECT_EQ(handle.Results().size(), 2u);
  EXPECT_EQ(catalogue.ClaimedPages().size(), 1u);

  // The handle is const, so a copy is released. The original becomes invalid too: copies share one
  // claim.
  LoadHandle(handle).Release();
  EXPECT_FALSE(handle.IsValid());
  EXPECT_TRUE(catalogue.ClaimedPages().empty());

  // The group is still mounted, but the load needs the page's file and fails without it.
  std::filesystem::remove(pack / "atlas0.png");
  EXPECT_TRUE(catalogue.LoadGroup("gui").Failed());
}

}  // namespace
}  // namespace bw
