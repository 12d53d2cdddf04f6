// The whole game on a real file system of a few MiB: nothing that it writes beside the save takes the room that the
// save needs, and a save that found the disk full lands once there is room again, without a restart.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include "drive/bot.h"
#include "engine/core/finally.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/disk_room.h"
#include "engine/platform/folder_access.h"
#include "net/soft_update/archive.h"
#include "platform/local/sandbox_store.h"
#include "platform/posix/temp_folder.h"
#include "services/analytics/statistic_actions_controller.h"
#include "services/analytics/statistic_database.h"
#include "services/purchases/purchase_service.h"
#include "shell/scenes/scene_flow.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "support/host_test.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* SmallDiskSize = "size=4m";

class SmallDisk : public testing::Test {
 protected:
  explicit SmallDisk(const char* mountOptions = SmallDiskSize) : mountOptions(mountOptions) {}

  void SetUp() override {
    // In a mount table of the process's own when nothing else runs in it yet, so that a test that dies or is killed
    // leaves no mount behind: the table goes with the process.
    if (std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()) == 1 &&
        unshare(CLONE_NEWNS) == 0) {
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    }
    if (mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, mountOptions) != 0) {
      FAIL() << "A small file system cannot be mounted here (" << std::strerror(errno)
             << "); these tests need to run as root";
    }
    mounted = true;
    StartTheGame();
  }
  void StartTheGame(bool offline = true) {
    game.emplace(drive::Options{.Data = GameFolder(), .Offline = offline});
    game->Wait(3);
  }
  void TearDown() override {
    game.reset();
    if (mounted) umount2(folder.Path().c_str(), MNT_DETACH);
  }

  // Past the privacy dialog of the first start, until the first scene is up: a notice is told only over a scene.
  void UntilTheFirstScene() {
    game->Tap("Accept");
    auto& scenes = Resolve<Core::ISceneFlowManager>();
    game->Until([&] { return scenes.CurrentScene() != Core::Scene::NONE && !scenes.IsLoading(); }, "the first scene");
  }

  // Counts in `told` each time the full-disk notice comes up over a scene.
  void CountTheNotices() {
    game->CheckEachFrame([this, notice = Core::Localize("DiskFull_text")] {
      const bool now = game->IsVisible("TextPopup") && game->TextOf("TextPopup") == notice;
      told += now && !shown && !Resolve<Core::ISceneFlowManager>().IsLoading();
      shown = now;
    });
  }
  fs::path GameFolder() const { return folder.Path() / "game"; }
  std::uintmax_t FreeBytes() const { return fs::space(folder.Path()).available; }

  // Takes all but `left` bytes of the free space, in a file of its own.
  void LeaveFree(std::uintmax_t left) {
    const std::uintmax_t free = FreeBytes();
    ASSERT_GT(free, left);
    const int file = open((folder.Path() / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_GE(file, 0);
    EXPECT_EQ(posix_fallocate(file, 0, static_cast<off_t>(fs::file_size(folder.Path() / "filler") + free - left)), 0);
    close(file);
  }
  // Writes until the disk takes no more.
  void FillToTheLastByte() {
    const int file = open((folder.Path() / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_GE(file, 0);
    const std::string block(4096, 'x');
    for (std::size_t bytes = block.size(); bytes > 0;) {
      if (write(file, block.data(), bytes) < 0) bytes /= 2;
    }
    close(file);
    ASSERT_EQ(FreeBytes(), 0u);
  }
  void Free() { fs::remove(folder.Path() / "filler"); }
  // Takes all but `left` of the disk's free files, as empty ones.
  void LeaveFreeFiles(int left) {
    const fs::path fillers = folder.Path() / "fillers";
    fs::create_directory(fillers);
    std::vector<fs::path> made;
    for (int file = 0;; ++file) {
      const fs::path path = fillers / std::to_string(file);
      const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
      if (descriptor < 0) break;
      close(descriptor);
      made.push_back(path);
    }
    ASSERT_GE(made.size(), static_cast<std::size_t>(left));
    for (int file = 0; file < left; ++file) fs::remove(made[made.size() - 1 - file]);
    ASSERT_EQ(FreeFiles(), static_cast<std::uintmax_t>(left));
  }
  void FreeTheFiles() { fs::remove_all(folder.Path() / "fillers"); }
  std::uintmax_t FreeFiles() const {
    struct statvfs disk{};
    EXPECT_EQ(statvfs(folder.Path().c_str(), &disk), 0);
    return disk.f_favail;
  }

  static void HandOverAnalytics(int count) {
    auto& actions = Resolve<Core::StatisticActionsController>();
    for (int record = 0; record < count; ++record) actions.SendActionsEvent({.name1 = "drive", .action = "stored"});
  }
  // Every file of the game's folder, by its path inside it, with its size.
  std::map<std::string, std::uintmax_t> Sizes() const {
    std::map<std::string, std::uintmax_t> sizes;
    for (const auto& entry : fs::recursive_directory_iterator(GameFolder()))
      if (entry.is_regular_file()) sizes[fs::relative(entry.path(), GameFolder())] = entry.file_size();
    return sizes;
  }
  int Logged(std::string_view what) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return Contains(line, what); }));
  }

  const char* mountOptions;
  TempFolder folder;
  bool mounted = false;
  // The notice is on the screen.
  bool shown = false;
  int told = 0;
  std::vector<std::string> lines;
  const LogSink sink{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
  std::optional<drive::Driver> game;
};

// The save and the player's own records, written as the save is: the settings, the store's ledger, the device's id.
bool IsThePlayersOwn(const std::string& file) {
  return file.starts_with("files/") || file.starts_with("preferences.json");
}

TEST_F(SmallDisk, WithTextsWaitingAndTheDiskNearlyFullEverySaveLands) {
  // The log keeps the size that it reached until it is cut, so looking between runs is enough.
  const std::string log = game->Folder() / "database.bytes-wal";
  std::uintmax_t mostLog = 0;
  const auto lookAtTheLog = [&] {
    if (fs::exists(log)) mostLog = std::max(mostLog, fs::file_size(log));
  };
  HandOverAnalytics(300);
  game->Wait(3);
  LeaveFree(DiskRoom::Reserve() + (1 << 20));
  for (int run = 0; run < 3; ++run) {
    HandOverAnalytics(2000);
    drive::Bot(*game).Play(1);
    lookAtTheLog();
  }
  EXPECT_EQ(Logged("Failed to save user state"), 0);
  EXPECT_GE(FreeBytes(), DiskRoom::Reserve() - (64 << 10));
  EXPECT_LE(mostLog, Core::SqLiteController::LogMostBytes) << "the analytics' log, at its largest";
  EXPECT_GE(Logged("new analytics texts are dropped"), 1);

  // Below the save's room, nothing else in the folder grows, with the network back: the built-in back end logs each
  // text that it takes.
  LeaveFree(DiskRoom::Reserve() / 2);
  game->SetOffline(false);
  const auto before = Sizes();
  HandOverAnalytics(500);
  drive::Bot(*game).Play(1);
  // The queue's log may be caught holding one write, between the write and its cut.
  constexpr std::uintmax_t OneWrite = 8 << 10;
  for (const auto& [file, size] : Sizes()) {
    if (IsThePlayersOwn(file)) continue;
    EXPECT_LE(size, (before.contains(file) ? before.at(file) : 0) + OneWrite)
        << file << " grew with no room beside the save";
  }
  EXPECT_EQ(Logged("Failed to save user state"), 0);
  EXPECT_THAT(lines, testing::Contains(HasSubstr("analytics texts were dropped while the disk was nearly full")));

  // Nor does a pack or an update that arrives then unpack.
  const fs::path pack = game->Folder() / "data/packs/late";
  fs::create_directories(pack);
  try {
    Core::Archive::Unzip(Zip({{"sounds.json", std::string(16 << 10, ' ')}}), pack, Core::Archive::Layout::Folders,
                         {.MostBytes = 1 << 20});
    ADD_FAILURE() << "unpacked with no room beside the save";
  } catch (const std::exception& error) {
    EXPECT_TRUE(DiskRoom::IsFullDisk(error)) << error.what();
  }
}

TEST_F(SmallDisk, ASaveThatFoundTheDiskFullLandsOnceThereIsRoomWithoutARestart) {
  auto& users = Resolve<Core::IUserController>();
  CountTheNotices();
  const auto saved = [&] { return Contains(ReadRegularFile(game->Folder() / "files/state.json"), "4321"); };
  UntilTheFirstScene();

  FillToTheLastByte();
  users.User().GameData->MaxTilesPassed = 4321;
  users.SaveUserData();
  game->Wait(10);
  EXPECT_GE(Logged("Failed to save user state"), 2) << "tried again";
  EXPECT_TRUE(users.DiskFull.Value());
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(saved());

  Free();
  game->Wait(5);
  EXPECT_TRUE(saved());
  EXPECT_FALSE(users.DiskFull.Value());
  for (const std::string& error : game->TakeErrors()) EXPECT_THAT(error, HasSubstr("No space left on device"));

  // Told again only at the next spell.
  FillToTheLastByte();
  users.User().GameData->MaxTilesPassed = 1234;
  users.SaveUserData();
  game->Wait(3);
  EXPECT_EQ(told, 2);
  Free();
  game->Wait(5);
  game->TakeErrors();
}

// The notice that a change of scene takes away before the player could read it comes again once the next scene is up,
// and only once there: a save that fails just before the change, and one that fails while the next scene loads. While
// the saves keep failing, every further scene, a run's or home's, tells it once more.
TEST_F(SmallDisk, TheFullDiskNoticeIsToldOnceInEachSceneWhileSavesFail) {
  auto& users = Resolve<Core::IUserController>();
  auto& scenes = Resolve<Core::ISceneFlowManager>();
  CountTheNotices();
  const auto failSave = [&] {
    FillToTheLastByte();
    users.SaveUserData();
    game->Until([&] { return users.DiskFull.Value(); }, "a save that found the disk full");
  };
  const auto switchScene = [&] {
    const Core::Scene next = scenes.CurrentScene() == Core::Scene::Meta ? Core::Scene::Core : Core::Scene::Meta;
    scenes.SwitchSceneAsync(next);
    return next;
  };
  const auto untilUp = [&](Core::Scene scene) {
    game->Until([&] { return scenes.CurrentScene() == scene && !scenes.IsLoading(); }, "the next scene");
  };
  UntilTheFirstScene();

  for (const bool whileLoading : {false, true}) {
    SCOPED_TRACE(whileLoading ? "failed while the next scene loads" : "failed just before a change of scene");
    Core::Scene next = Core::Scene::NONE;
    if (whileLoading) {
      next = switchScene();
      game->Until([&] { return scenes.IsLoading(); }, "the loader");
      failSave();
      ASSERT_TRUE(scenes.IsLoading());
    } else {
      failSave();
      game->Until([&] { return shown; }, "the notice");
      next = switchScene();
    }
    const int before = told;
    untilUp(next);
    game->Wait(4);
    EXPECT_EQ(told - before, 1) << "told in the next scene";
    EXPECT_FALSE(shown);

    for (int scene = 2; scene <= 3; ++scene) {
      untilUp(switchScene());
      game->Wait(4);
      EXPECT_EQ(told - before, scene) << "told again in a further scene";
    }

    Free();
    game->Until([&] { return !users.DiskFull.Value(); }, "the save to land");
  }
  game->TakeErrors();
}

TEST_F(SmallDisk, ASaveThatFailsAgainAfterOneLandedIsTriedAgainOnceAtATime) {
  auto& users = Resolve<Core::IUserController>();
  const auto failSave = [&](int tiles) {
    FillToTheLastByte();
    users.User().GameData->MaxTilesPassed = tiles;
    users.SaveUserData();
    game->Wait(0.5);
    EXPECT_TRUE(users.DiskFull.Value());
  };
  failSave(4321);
  // Lands while the first is waiting to try again.
  Free();
  users.SaveUserData();
  game->Wait(0.5);
  ASSERT_FALSE(users.DiskFull.Value());
  failSave(1234);

  const int before = Logged("Failed to save user state");
  game->Wait(10);
  EXPECT_LE(Logged("Failed to save user state") - before, 6) << "tried again every two seconds, by one at a time";
  Free();
  game->Wait(3);
  EXPECT_FALSE(users.DiskFull.Value());
  game->TakeErrors();
}

// A store takes back what is never confirmed, and a purchase is confirmed once its goods are on the disk: with room for
// the store's ledger but not for the save, once a later save lands, in the same session.
TEST_F(SmallDisk, APurchaseWhoseSaveFoundTheDiskFullIsConfirmedOnceASaveLands) {
  auto& purchases = Resolve<Core::IPurchaseService>();
  auto& users = Resolve<Core::IUserController>();
  std::vector<std::string> confirmed;
  Scope scope;
  Resolve<SandboxStore>().PurchaseConfirmed.Subscribe(
      scope, [&](const Order& order) { confirmed.push_back(order.TransactionId); });
  const auto ledger = [&] { return ReadRegularFile(game->Folder() / "store_orders.json"); };
  UntilTheFirstScene();
  game->Until([&] { return purchases.IsInitialized(); }, "the store");
  game->Wait(3);  // for the first run to open, which takes the store's sheet away
  // Two pages: one for the ledger, one for the preferences, none for a save of more.
  constexpr std::uintmax_t RoomLeft = 8 << 10;
  ASSERT_GT(fs::file_size(game->Folder() / "files/state.json"), RoomLeft);

  purchases.BuyOne("bank_1");
  game->Until([&] { return game->IsVisible("StoreSheet/Buy"); }, "the store's sheet");
  LeaveFree(RoomLeft);
  game->Tap("StoreSheet/Buy");
  game->Wait(3);
  ASSERT_TRUE(users.DiskFull.Value());
  ASSERT_THAT(ledger(), HasSubstr("SANDBOX.")) << "the ledger had room";
  EXPECT_THAT(confirmed, testing::IsEmpty()) << "confirmed before its goods were on the disk";

  Free();
  game->Wait(5);
  EXPECT_FALSE(users.DiskFull.Value());
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_THAT(ReadRegularFile(game->Folder() / "files/state.json"), HasSubstr(confirmed.front()));
  EXPECT_THAT(ledger(), testing::Not(HasSubstr("SANDBOX.")));
  game->TakeErrors();
}

class DiskOfFewFiles : public SmallDisk {
 protected:
  DiskOfFewFiles() : SmallDisk("size=16m,nr_inodes=200") {}
};

// A disk may run out of files with bytes to spare. Whatever the game makes beside the save, at the start or in a run,
// leaves the save the files that it needs.
TEST_F(DiskOfFewFiles, WithOneOrTwoFilesLeftEverySaveLandsFromTheStartOn) {
  auto& users = Resolve<Core::IUserController>();
  UntilTheFirstScene();
  drive::Bot(*game).Play(1);
  ASSERT_FALSE(users.DiskFull.Value());
  for (const int left : {1, 2}) {
    SCOPED_TRACE(Format("{0} free files", left));
    game.reset();
    LeaveFreeFiles(left);
    const auto before = Sizes();
    const int failed = Logged("Failed to save user state");
    // Every file and folder that the game's one way of writing goes to make, whether or not it is there afterwards.
    std::mutex making;
    std::vector<std::string> made;
    TraceFolderUse([&, inside = fs::canonical(GameFolder())](FolderUse use, const fs::path& path) {
      if (use != FolderUse::Written && use != FolderUse::Made) return;
      std::error_code error;
      if (fs::exists(fs::symlink_status(path, error))) return;
      const std::scoped_lock lock(making);
      made.push_back(fs::weakly_canonical(path, error).lexically_relative(inside).string());
    });
    const Finally untrace([] { TraceFolderUse({}); });
    // With the built-in back end, whose logs and answers the game would store too.
    StartTheGame(false);
    auto& started = Resolve<Core::IUserController>();
    HandOverAnalytics(50);
    drive::Bot(*game).Play(1);
    started.User().GameData->MaxTilesPassed = 4321 + left;
    started.SaveUserData();
    game->Wait(3);

    EXPECT_EQ(Logged("Failed to save user state") - failed, 0);
    EXPECT_FALSE(started.DiskFull.Value());
    EXPECT_THAT(ReadRegularFile(game->Folder() / "files/state.json"), HasSubstr(std::to_string(4321 + left)));
    for (const auto& [file, size] : Sizes()) {
      EXPECT_TRUE(before.contains(file) || IsThePlayersOwn(file))
          << file << " was made with no files beside the save's";
    }
    {
      const std::scoped_lock lock(making);
      for (const std::string& file : made)
        EXPECT_TRUE(IsThePlayersOwn(file)) << file << " was to be made with no files beside the save's";
    }
    game.reset();
    FreeTheFiles();
    StartTheGame();
  }
}

// A game that goes takes the sizes of its saves with it, so that the next one in the process keeps its own room.
TEST(SaveRoom, GoesWithTheGame) {
  const TempFolder folder;
  std::optional<drive::Driver> game(std::in_place, drive::Options{.Data = folder.Path() / "game", .Offline = true});
  game->Wait(1);
  DiskRoom::NoteSaveBytes(std::uintmax_t{8} << 20);
  ASSERT_GT(DiskRoom::Reserve(), DiskRoom::LeastReserve);
  game.reset();
  EXPECT_EQ(DiskRoom::Reserve(), DiskRoom::LeastReserve);
}

}  // namespace
}  // namespace bw
