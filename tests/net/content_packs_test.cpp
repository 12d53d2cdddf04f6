/*
 * Checks how content packs are listed, downloaded, unpacked, refused and found again at the next
 * start. The fixture publishes a list and zip archives on a test host, and Start rebuilds the
 * services over the same disk, which stands for a restart of the game. The packs folder in the
 * persistent data is the state that carries over from one Start to the next. A new list has to be
 * published before the Start that is to read it. Most tests then ask the expansion controller for
 * packs and wait on the returned status or on a logged message.
 */
#include <deque>
#include <latch>
#include <mutex>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/core/finally.h"
#include "engine/platform/disk_room.h"
#include "engine/platform/folder_access.h"
#include "net/packs/content_catalogue.h"
#include "net/packs/expansion_controller.h"
#include "net/packs/expansion_records.h"
#include "net/packs/levels_expansions_controller.h"
#include "platform/posix/temp_folder.h"
#include "shell/device/memory_checker.h"
#include "state/config/configs_controller.h"
#include "state/resources/group_resource_manager.h"
#include "support/host_test.h"

namespace bw::Core {
namespace {

using enum ResourceGroup;

// A build that ships without its last two islands.
class ContentPacksThreads : public HostTest {
 protected:
  static constexpr const char* Site = "projects/brasswick/expansions/Android/";

  // The list has to be on the host before Start reads it. It names configs too, although that pack
  // ships with the build, so the tests can show that a local pack is not fetched.
  ContentPacksThreads() {
    PublishList({{"location7", Pack("seven")}, {"location8", Pack("eight")}, {"configs", Pack("shipped")}});
    Start();
  }
  // Mounted packs are reached through the global Assets(), so they are cleared here rather than
  // left for the next test.
  ~ContentPacksThreads() override { ResetAssets(); }

  // The entry ../x points out of the pack's own folder; a test below checks that unpacking does
  // not write it there.
  static std::string Pack(const std::string& text) {
    return Zip({{"index.json", R"({"texts": {"note": "note.json"}})"}, {"note.json", text}, {"../x", "out"}});
  }
  // Size and checksum are taken from the archive itself, and the checksum is part of the file name
  // too. A pack with changed contents therefore gets a new address, and the list tells the game
  // that its copy is old.
  void PublishList(const std::vector<std::pair<std::string, std::string>>& packs) {
    std::vector<std::string> entries;
    for (const auto& [name, archive] : packs) {
      entries.push_back(
          Format(R"({{"Name": "{0}", "Size": {1}, "Crc": "{2}"}})", name, archive.size(), CrcOf(archive)));
      Publish(Site + Format("{0}-{1}.zip", name, CrcOf(archive)), archive);
    }
    Publish(Site + std::string("catalog.json"), R"({"Packs": [)" + Join(entries, ",") + "]}");
  }
  // Resetting the assets mounts what the build ships, so location7 and location8 are unmounted
  // again to look absent. Binding the services anew drops what they held in memory, and what is
  // still known afterwards came from the disk.
  void Start() {
    ResetAssets();
    for (const char* left : {"location7", "location8"}) Assets().Unmount(left);
    container.BindSelf<TemplateRegistry>();
    container.BindSelf<ContentCatalogue>();
    container.BindInterface<IExpansionController, ExpansionController>();
    container.BindInterface<IResourceManager, ResourceManager>();
    Resolve<IResourceManager>().InitAsync();
    Await(Packs().Initialize());
  }
  IExpansionController& Packs() { return Resolve<IExpansionController>(); }
};

TEST_F(ContentPacksThreads, DownloadOneAtATimeLoadAndStayForTheNextStart) {
  EXPECT_TRUE(Packs().IsPackLocal(configs));
  EXPECT_FALSE(Packs().IsPackDownloaded(location8));
  EXPECT_FALSE(Packs().IsPacksDownloaded({configs, none}));
  // A local pack and none leave nothing to fetch, so the task is finished as soon as it is
  // returned.
  EXPECT_TRUE(Packs().DownloadsPacks({configs, none})->Task.Done());

  // location7 is asked for twice but has to complete once, and before location8.
  const auto status = Packs().DownloadsPacks({location7, location8, location7});
  std::vector<ResourceGroup> completed;
  status->LoadCompleted.Subscribe(scope, [&](ResourceGroup group) { completed.push_back(group); });
  EXPECT_EQ(status->Progress(), 0);
  EXPECT_FALSE(Logged("Start loading pack location8"));
  Await(status->Task);
  EXPECT_THAT(completed, testing::ElementsAre(location7, location8));
  EXPECT_EQ(status->Progress(), 1);
  auto& resources = Resolve<IResourceManager>();
  resources.LoadGroup(location8, ResourceSource::Levels, {}, true);
  const auto* note = resources.GetAssetByName<TextAsset>("note", location8);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->Read(), "eight");
  EXPECT_FALSE(disk.FileExists(disk.PersistentDataFolder() + "/packs/x"));

  // The first list is cut short and the second names a folder outside the cache. Neither may
  // replace the good list stored earlier, so location8 stays installed and readable.
  for (const char* list : {"{\"Packs\": [", R"({"Packs": [{"Name": "../../x", "Size": 1, "Crc": "0"}]})"}) {
    Publish(Site + std::string("catalog.json"), list);
    Start();
    EXPECT_TRUE(Packs().IsPackDownloaded(location8));
    EXPECT_EQ(ReadTextAsset("note", "location8"), "eight");
  }

  // The deletion has to outlast a restart and leave location7, which was not named, in place.
  Await(Packs().DeletePacksCache({location8, configs}));
  EXPECT_FALSE(Packs().IsPackDownloaded(location8));
  Start();
  EXPECT_FALSE(Packs().IsPackDownloaded(location8));
  EXPECT_TRUE(Packs().IsPackDownloaded(location7));
}

// A copy of the cache as each step of a pack's unpacking begins is what a kill at that step would have left. The next
// start finds the old pack or the new one, whole, or none, and nothing beside it.
TEST_F(ContentPacksThreads, AStartClearsWhatAnUnpackingKilledAtAnyStepLeft) {
  namespace fs = std::filesystem;
  const fs::path cache = disk.PersistentDataFolder() + "/packs";
  // The old edition is installed first, so the steps recorded below are those of replacing a pack,
  // where both editions can be on the disk.
  Await(Packs().DownloadsPacks({location8})->Task);
  PublishList({{"location7", Pack("seven")}, {"location8", Pack("EIGHT")}});
  Start();
  std::mutex copying;
  std::deque<TempFolder> remains;
  // The prefix also matches location8.new and location8.old. The lock is there because folders can
  // be used from more than one thread, and each copy goes into a folder of its own.
  TraceFolderUse([&](FolderUse, const fs::path& path) {
    if (!path.lexically_relative(cache).string().starts_with("location8")) return;
    const std::scoped_lock lock(copying);
    fs::copy(cache, remains.emplace_back().Path() / "packs", fs::copy_options::recursive);
  });
  Await(Packs().DownloadsPacks({location8})->Task);
  // Recording has to end here, or the starts below would add further copies while the loop walks
  // through them.
  TraceFolderUse({});
  ASSERT_EQ(ReadTextAsset("note", "location8"), "EIGHT");
  // Too few copies would mean that steps of the unpacking went unseen.
  ASSERT_GE(remains.size(), 6u);

  for (const TempFolder& remain : remains) {
    SCOPED_TRACE(Format("killed at step {0}", &remain - &remains.front()));
    // The cache is replaced whole by the copy, so nothing from the previous round can help this
    // start.
    fs::remove_all(cache);
    fs::copy(remain.Path() / "packs", cache, fs::copy_options::recursive);
    Start();
    for (const fs::path& path : ListFolder(cache)) {
      EXPECT_FALSE(path.extension() == ".new" || path.extension() == ".old") << path;
    }
    // Having no pack at all is a valid outcome. If the folder is there, it must hold both files,
    // from either edition.
    if (fs::exists(cache / "location8")) {
      EXPECT_THAT(ReadRegularFile(cache / "location8/note.json"), testing::AnyOf("eight", "EIGHT"));
      EXPECT_TRUE(fs::exists(cache / "location8/index.json"));
    }
  }
}

// On a disk that runs out of files before bytes, a pack installs only where all that it makes, the mark of its edition
// too, leaves the save its files; otherwise it is refused whole.
TEST_F(ContentPacksThreads, APackLeavesTheSaveItsFilesWithItsMarkOfEdition) {
  namespace fs = std::filesystem;
  const fs::path cache = disk.PersistentDataFolder() + "/packs";
  // f_favail counts the files that an unprivileged process can still create, which on tmpfs are
  // inodes.
  const auto freeFiles = [&] {
    struct statvfs space{};
    EXPECT_EQ(statvfs(cache.c_str(), &space), 0);
    return static_cast<std::uintmax_t>(space.f_favail);
  };
  // The staged folder, the pack's two files and the mark: one short of them, and just enough.
  for (const auto& [left, installs] :
       {std::pair{DiskRoom::ReservedFiles + 3, false}, {DiskRoom::ReservedFiles + 4, true}}) {
    // Installing takes four files. From ReservedFiles + 3 the save would be left with one too few,
    // so the pack is refused; from ReservedFiles + 4 exactly ReservedFiles remain.
    SCOPED_TRACE(Format("{0} free files", left));
    fs::create_directories(cache);
    // A separate tmpfs with 64 inodes makes the number of free files small and exact, without
    // filling the real disk.
    if (mount("tmpfs", cache.c_str(), "tmpfs", 0, "size=4m,nr_inodes=64") != 0)
      FAIL() << "A small file system cannot be mounted here (" << std::strerror(errno) << "); this test needs root";
    // The assets are reset first so that no mounted pack still uses the folder. MNT_DETACH takes
    // the mount away even if something has it open, and this also runs when an assertion leaves
    // the loop early.
    const Finally unmount([&] {
      ResetAssets();
      umount2(cache.c_str(), MNT_DETACH);
    });
    Start();
    // Start may write files of its own, so the filling comes after it. The fillers folder takes an
    // inode too and is made before the first count; every empty file then takes exactly one.
    fs::create_directory(cache / "fillers");
    for (int file = 0; freeFiles() > left; ++file)
      close(open((cache / "fillers" / std::to_string(file)).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
    ASSERT_EQ(freeFiles(), left);

    // The catalogue is asked directly, so one download and its outcome are seen without the
    // controller's further tries.
    const auto download = Resolve<ContentCatalogue>().StartDownload("location8");
    Until([&] { return download->IsDone; });
    EXPECT_EQ(download->Succeeded(), installs) << download->Error.value_or("");
    EXPECT_GE(freeFiles(), DiskRoom::ReservedFiles) << "files taken from the save's";
    // A size of zero means that nothing is left to download, so the catalogue agrees with the
    // outcome.
    EXPECT_EQ(Resolve<ContentCatalogue>().GetDownloadSize("location8") == 0, installs);
    EXPECT_FALSE(fs::exists(cache / "location8.new"));
  }
}

TEST_F(ContentPacksThreads, AFailedDownloadIsNotLoadedAndIsTriedAgain) {
  // While the host is offline the download waits and sends no request for an archive.
  server.IsOnline = false;
  const auto status = Packs().DownloadsPacks({location8});
  Wait(3);
  EXPECT_THAT(Requests(".zip"), testing::IsEmpty());

  // The forged archive is a proper zip, but its checksum is not the listed one. It is set up
  // before the host comes back, so that the first try receives it.
  AnswerWith([](auto) { return HttpResponse{.Status = 200, .Body = Pack("forged")}; });
  server.IsOnline = true;
  Until([&] { return status->HasExceptions(); });
  EXPECT_FALSE(Packs().IsPackDownloaded(location8));
  EXPECT_EQ(status->Progress(), 0);
  // After a failure the pack still counts as in progress.
  EXPECT_THAT(Packs().GetAllDownloadInProgress()->Packs(), testing::ElementsAre(location8));

  AnswerWith({});
  // The same status completes once the host gives the real pack, with no second call from here.
  Await(status->Task);
  EXPECT_EQ(ReadTextAsset("note", "location8"), "eight");
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Resource name: location8, message: Fail load")));
}

// The game would meet each of these faults only when it draws from the pack, long after the download.
TEST_F(ContentPacksThreads, APackThatDoesNotReadWholeIsRefused) {
  // Each archive is listed with its true size and checksum, so only reading its contents can show
  // the fault: an index that does not parse, a missing text, a missing sound, a missing page
  // image, and a rig that is not valid JSON.
  const std::string damaged[] = {
      Zip({{"index.json", "{"}, {"note.json", "eight"}}),
      Zip({{"index.json", R"({"texts": {"note": "gone.json"}})"}}),
      Zip({{"index.json", R"({"texts": {"note": "note.json"}, "sounds": {"chime": "gone.ogg"}})"},
           {"note.json", "eight"}}),
      Zip({{"index.json", R"({"texts": {"note": "note.json"}, "pages": [{"file": "gone.png", "size": [4, 4]}],
                              "sprites": [{"name": "dot", "page": 0, "rect": [0, 0, 1, 1], "size": [1, 1]}]})"},
           {"note.json", "eight"}}),
      Zip({{"index.json", R"({"texts": {"note": "note.json", "hero.rig": "hero.json"}})"},
           {"note.json", "eight"},
           {"hero.json", "{"}}),
  };
  for (const std::string& archive : damaged) {
    PublishList({{"location8", archive}});
    Start();
    const auto status = Packs().DownloadsPacks({location8});
    Until([&] { return status->HasExceptions(); });
    EXPECT_FALSE(Packs().IsPackDownloaded(location8));
    EXPECT_FALSE(Assets().Find<TextAsset>("note", "location8"));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("location8")));
  }
}

TEST_F(ContentPacksThreads, APackOrListPastItsLimitsIsRefused) {
  settings.ArchiveLimitMegabytes = 1;
  // Two megabytes of spaces compress to very little, so the archive is small to download but
  // unpacks to more than the limit of one megabyte.
  const std::string bomb = Zip({{"index.json", "{}"}, {"note.json", std::string(2 << 20, ' ')}});
  const std::string honest = Pack("eight");
  // The size is passed apart from the archive so that the list can understate it. location8 is
  // listed one byte short, and its honest archive is cut off as too long.
  const auto entry = [](const char* name, std::size_t size, const std::string& archive) {
    return Format(R"({{"Name": "{0}", "Size": {1}, "Crc": "{2}"}})", name, size, CrcOf(archive));
  };
  const std::string list = Format(R"({{"Packs": [{0}, {1}]}})", entry("location7", bomb.size(), bomb),
                                  entry("location8", honest.size() - 1, honest));
  Publish(Site + std::string("catalog.json"), list);
  Publish(Site + Format("location7-{0}.zip", CrcOf(bomb)), bomb);
  Publish(Site + Format("location8-{0}.zip", CrcOf(honest)), honest);
  Start();
  const std::pair<ResourceGroup, std::string> refusals[] = {
      {location7, "unpacks to more than 1048576 bytes"},
      {location8, Format("The reply is longer than {0} bytes", honest.size() - 1)},
  };
  for (const auto& [pack, refusal] : refusals) {
    Packs().DownloadsPacks({pack});
    Until([&] { return Logged(refusal); });
    EXPECT_FALSE(Packs().IsPackDownloaded(pack));
  }
  TakeErrors();

  // A list past its limit leaves the one stored before, and a pack larger than any is not asked for.
  Publish(Site + std::string("catalog.json"), list + std::string(1 << 20, ' '));
  // With a limit of zero any pack is too large by its listed size alone.
  settings.ArchiveLimitMegabytes = 0;
  Start();
  // The padding is white space, which JSON allows, so the list is refused for its length and not
  // for its form.
  EXPECT_TRUE(Logged("The host's list of content packs is unusable: The reply is longer than 1048576 bytes"));
  // Counted before the download, to show that the pack is refused without a request.
  const std::size_t asked = Requests(".zip").size();
  Packs().DownloadsPacks({location8});
  Until([&] { return Logged("The pack is larger than the limit of 0 bytes"); });
  EXPECT_EQ(Requests(".zip").size(), asked);
  TakeErrors();
}

TEST_F(ContentPacksThreads, AStalledPackIsGivenUp) {
  // The handler shares ownership of the latch because it waits on the server's side and may still
  // hold it when this test ends. Releasing it on every way out lets that wait finish.
  const auto released = std::make_shared<std::latch>(1);
  const Finally release([&] { released->count_down(); });
  AnswerWith([released](const Received& request) {
    if (request.Path.ends_with(".zip")) released->wait();
    return std::nullopt;
  });
  Packs().DownloadsPacks({location8});
  Until([&] { return Logged("Operation timed out"); });
  EXPECT_FALSE(Packs().IsPackDownloaded(location8));
  TakeErrors();
}

TEST_F(ContentPacksThreads, TheLevelsLoaderRecordsWhatThePlayerHasAndLoadsWhatAsksForIt) {
  container.BindInterface<IConfigsController, ConfigsController>();
  const auto config = Make<SystemModel>();
  // The flag on location8 marks it for loading after the preload; location7 is listed without it,
  // and location1 ships with the build.
  config->ExpansionsModel = Make<ExpansionsModel>(ExpansionsModel{{{location8, true}, {location7}, {location1}}});
  Resolve<IConfigsController>().SetSystemModel(config);
  auto& resources = Resolve<IResourceManager>();
  auto& levels = *Packs().GetExpansionLoader<LevelsExpansionsController>();
  levels.Init(true);
  EXPECT_THAT(levels.GetPackToUpdate(), testing::ElementsAre(location1));

  Await(Packs().DownloadsPacks({location7, location8})->Task);
  levels.ExpansionLoaded(location7);
  // Only the pack reported through ExpansionLoaded is added, in the order of the config. location8
  // is downloaded too but was not reported, so it is missing here.
  EXPECT_THAT(levels.GetPackToUpdate(), testing::ElementsAre(location7, location1));
  Await(levels.AfterPacksPreloaded());
  EXPECT_TRUE(resources.IsResourceGroupLoaded(location8));
  EXPECT_FALSE(resources.IsResourceGroupLoaded(location7));
}

TEST_F(ContentPacksThreads, AreWeighedInMegabytesAgainstTheFreeSpace) {
  container.BindSelf<AndroidMemoryChecker>();
  // configs is local and adds nothing to the sum.
  EXPECT_EQ(Packs().GetPacksSizeToLoad({configs, location8}), Pack("eight").size() / BytesInMegabyte);
  const float free = disk.FreeBytes() / BytesInMegabyte;
  // Half and double the free space leave a wide margin, since other programs may change it between
  // the two readings.
  EXPECT_TRUE(Packs().EnoughMemory(free / 2));
  EXPECT_FALSE(Packs().EnoughMemory(free * 2));
}

}  // namespace
}  // namespace bw::Core
