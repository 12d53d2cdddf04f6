#include <deque>
#include <latch>
#include <mutex>
#include <thread>

#include "check/content.h"
#include "engine/assets/assets.h"
#include "engine/core/finally.h"
#include "engine/platform/folder_access.h"
#include "net/soft_update/content_check.h"
#include "net/soft_update/soft_update_controller.h"
#include "shell/version_origin.h"
#include "support/host_test.h"

namespace bw::Core {
namespace {

// The game's files, which only the main thread may write through: a worker's job touches nothing that it does.
struct MainThreadDisk : Disk {
  using Disk::Disk;
  void Write(const std::string& path, std::string_view bytes) override {
    EXPECT_EQ(std::this_thread::get_id(), mainThread) << "written on a worker: " << path;
    Disk::Write(path, bytes);
  }
  const std::thread::id mainThread = std::this_thread::get_id();
};

// Every update is unpacked on a worker.
class SoftUpdateThreads : public HostTest {
 protected:
  static constexpr const char* Site = "projects/brasswick/softupdates/android/68000000/";

  SoftUpdateThreads() {
    container.BindInstance<IFileSystem>(watchedDisk);
    Offer(1, Zip({{"shop.json", First}}));
    Start();
  }

  // A shipped file, told apart by the spaces after it: what an update brings must pass the content check.
  static std::string Shipped(const std::string& name, int mark) {
    return ReadTextAsset(name, "configs") + std::string(mark, ' ');
  }
  const std::string First = Shipped("shop", 1);

  void Offer(int version, const std::string& archive, const std::string& crc = {}) {
    Publish(Site + std::string("update.json"),
            Format(R"({{"version": {0}, "crc": "{1}"}})", version, crc.empty() ? CrcOf(archive) : crc));
    Publish(Site + Format("{0}.zip", version), archive);
  }
  void Start(bool hasInternet = true) {
    updates = std::make_unique<SoftUpdateController>();
    Await(updates->InitAsync(hasInternet));
  }
  void ExpectTheFirstStays() {
    Start();
    EXPECT_EQ(updates->Get("shop"), First);
    EXPECT_EQ(SoftUpdateController::GetSoftUpdateVersion(), 1);
    EXPECT_EQ(disk.List(disk.PersistentDataFolder() + "/updates").size(), 1);
  }

  MainThreadDisk watchedDisk{folder.Path()};
  std::unique_ptr<SoftUpdateController> updates;
};

TEST_F(SoftUpdateThreads, IsDownloadedOnceAndReplacedWhole) {
  SoftUpdateController::DropSoftUpdate();
  ExpectTheFirstStays();
  EXPECT_EQ(Requests(".zip").size(), 1);
  EXPECT_FALSE(updates->Has("shop.json"));

  const std::string archive = Zip({{"energy.json", Shipped("energy", 2)}, {"../x", "out"}, {"/x", "out"}});
  Offer(2, archive, " " + ToUpper(CrcOf(archive)));
  Start();
  Start(false);
  EXPECT_EQ(updates->Get("energy"), Shipped("energy", 2));
  EXPECT_FALSE(updates->Has("shop"));
  EXPECT_FALSE(updates->Has("x"));
  EXPECT_FALSE(disk.FileExists(disk.PersistentDataFolder() + "/updates/x"));
}

TEST_F(SoftUpdateThreads, ABadArchiveLeavesWhatWasInstalled) {
  const std::string good = Zip({{"shop.json", std::string(500, 'b')}});
  std::string rotten = good;
  rotten[42] ^= 1;
  const std::pair<std::string, std::string> offers[] = {
      {good, "12345678"},
      {good, "0x" + CrcOf(good)},
      {good.substr(0, good.size() / 2), ""},
      {rotten, ""},
      {"not a zip", ""},
      {"", ""},
      {Zip({{"../x", "out"}, {"/x", "out"}}), ""},
      {Zip({{"shop.json", "half"}, {"levels/level1.json", "nested"}}), ""},
  };
  for (const auto& [archive, crc] : offers) {
    SCOPED_TRACE(CrcOf(archive));
    Offer(2, archive, crc);
    ExpectTheFirstStays();
  }
  EXPECT_TRUE(Logged("soft update Неожиданная ошибка: 2.zip does not match its CRC"));
}

// The archive with its one entry's unpacked size, in the central directory, made a hundred bytes.
std::string Understated(std::string archive) {
  archive.replace(archive.find("PK\x01\x02") + 24, 4, std::string("\x64\0\0\0", 4));
  return archive;
}

std::string Little(std::uint64_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

// The archive with its first central-directory entry made unreadable: only its end record still counts its entries.
std::string Unreadable(std::string archive) {
  archive[archive.find("PK\x01\x02") + 2] = 'X';
  return archive;
}

// The archive with a 64-bit end record that declares that many entries, to which its end record defers.
std::string With64BitCount(std::string archive, std::uint64_t entries) {
  const std::size_t end = archive.rfind("PK\x05\x06");
  const std::string zeros(4, '\0');  // widen the directory's size and place to 64 bits
  const std::string record = "PK\x06\x06" + Little(44, 8) + Little(45, 2) + Little(45, 2) + Little(0, 8) +
                             Little(entries, 8) + Little(entries, 8) + archive.substr(end + 12, 4) + zeros +
                             archive.substr(end + 16, 4) + zeros;
  archive.insert(end, record + "PK\x06\x07" + Little(0, 4) + Little(end, 8) + Little(1, 4));
  archive.replace(archive.rfind("PK\x05\x06") + 8, 4, std::string(4, '\xff'));
  return archive;
}

TEST_F(SoftUpdateThreads, AnUpdatePastItsLimitsIsRefusedWhole) {
  settings.ArchiveLimitMegabytes = 1;
  std::string noise(1200 << 10, 0);
  for (char& c : noise) c = static_cast<char>(std::rand());
  std::vector<std::pair<std::string, std::string>> crowd;
  for (int i = 0; i <= 4096; ++i) crowd.emplace_back(Format("f{0}.json", i), "");
  auto largerCrowd = crowd;
  largerCrowd.emplace_back("g.json", "");
  const std::pair<std::string, std::string> archives[] = {
      {"long to fetch", Zip({{"shop.json", noise}})},
      {"a thousandfold", Zip({{"shop.json", std::string(1 << 20, 0)}, {"energy.json", "{}"}})},
      {"understated", Understated(Zip({{"shop.json", std::string(2 << 20, 0)}}))},
      {"crowded", Zip(crowd)},
      {"crowded, its directory unread", Unreadable(Zip(largerCrowd))},
      {"crowded in 64 bits", With64BitCount(Zip({{"shop.json", "second"}}), 1 << 20)},
  };
  for (const auto& [what, archive] : archives) {
    SCOPED_TRACE(what);
    Offer(2, archive);
    ExpectTheFirstStays();
  }
  EXPECT_TRUE(Logged("The reply is longer than 1048576 bytes"));
  EXPECT_TRUE(Logged("unpacks to more than 1048576 bytes"));
  EXPECT_TRUE(Logged("The archive has 4097 entries, more than 4096"));
  EXPECT_TRUE(Logged("The archive has 4098 entries, more than 4096"));
  EXPECT_TRUE(Logged("The archive has 1048576 entries, more than 4096"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("soft update: zip error")));

  Offer(2, Zip({{"shop.json", "second"}}));
  Publish(Site + std::string("update.json"), Format(R"({{"version": 2, "crc": "{0}"}}{1})",
                                                    CrcOf(Zip({{"shop.json", "second"}})), std::string(64 << 10, ' ')));
  ExpectTheFirstStays();
  EXPECT_TRUE(Logged("soft update Ошибка HTTP-запроса: The reply is longer than 65536 bytes"));
}

TEST_F(SoftUpdateThreads, ABadHostLeavesWhatWasInstalled) {
  for (const char* manifest : {"", "null", "{\"version\": [", R"({"version": "../../2"})"}) {
    Publish(Site + std::string("update.json"), manifest);
    ExpectTheFirstStays();
  }
  TakeErrors();

  Offer(2, Zip({{"shop.json", "second"}}));
  AnswerWith([](const Received& request) {
    return request.Path.ends_with(".zip") ? std::optional(HttpResponse{.Status = 500}) : std::nullopt;
  });
  ExpectTheFirstStays();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("soft update: zip error")));

  AnswerWith([](auto) { return HttpResponse{.Status = 500}; });
  ExpectTheFirstStays();

  const SelfSignedServer impostor(folder.Path() / "impostor.pem", R"({"version": 2})");
  settings.StaticHost = impostor.Address();
  ExpectTheFirstStays();
  EXPECT_TRUE(Logged("soft update Ошибка HTTP-запроса: "));
}

TEST_F(SoftUpdateThreads, AStalledHostIsGivenUp) {
  const auto released = std::make_shared<std::latch>(1);
  const Finally release([&] { released->count_down(); });
  AnswerWith([released](auto) { return released->wait(), std::nullopt; });
  ExpectTheFirstStays();
  EXPECT_TRUE(Logged("soft update: Запрос превысил заданное время ожидания."));
}

// Each brings a sound file beside the broken one, which must not be taken either.
TEST_F(SoftUpdateThreads, AnUpdateThatFailsTheContentCheckIsRefusedWhole) {
  const std::string shop = Shipped("shop", 2), rewards = Shipped("chest_rewards", 0);
  const std::pair<std::string, std::string> broken[] = {
      {"shop.json", shop.substr(0, shop.size() / 2)},
      {"chest_rewards.json", "{}"},
      {"chest_rewards.json", ReplaceAll(rewards, R"("Weight": 1,)", R"("Weight": 0,)")},
      {"location1_events.json", "{}"},
  };
  for (int version = 2; const auto& [file, text] : broken) {
    SCOPED_TRACE(file);
    Offer(version++, Zip({{"energy.json", Shipped("energy", 2)}, {file, text}}));
    ExpectTheFirstStays();
    EXPECT_FALSE(updates->Has("energy"));
  }
  EXPECT_TRUE(Logged("The soft update is refused, and what was installed stays: shop: parse error"));
  EXPECT_TRUE(Logged("there is no Heal record \"tent\""));
}

// A new player of a test branch starts from the branch's file, so a fault in it refuses the update as one in the file
// of every new player would.
TEST_F(SoftUpdateThreads, AnUpdateWithAnUnsoundRecordForATestBranchIsRefusedWhole) {
  Offer(2, Zip({{"energy.json", Shipped("energy", 2)},
                {"ab_test.json", R"({"activeTests": [{"slot": 0, "configs": ["fill_state"], "branches": ["_b"]}]})"},
                {"fill_state_b.json", R"({"OpenMechanicsData": null})"}}));
  ExpectTheFirstStays();
  EXPECT_FALSE(updates->Has("energy"));
  EXPECT_TRUE(
      Logged("The soft update is refused, and what was installed stays: "
             "fill_state_b: OpenMechanicsData: Home must be open"));
}

// The game reads an update's files by name, whatever their endings, the check reads them so too: two of one name refuse
// the update whole with one warning naming both, and an archive among them is a file like any other.
TEST_F(SoftUpdateThreads, AnUpdateWithTwoFilesOfOneNameIsRefusedWhole) {
  const std::string energy = Shipped("energy", 2), enemies = ReadTextAsset("location1_enemies", "levels") + " ";
  const std::string broken = "{garbage";
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    const char* warning;
  };
  const Case cases[] = {
      {"an archive beside a configuration file",
       {{"energy.json", energy}, {"energy.zip", broken}},
       R"(energy.json and energy.zip share the name "energy")"},
      {"an archive beside a level file",
       {{"location1_enemies.json", enemies}, {"location1_enemies.zip", broken}},
       R"(location1_enemies.json and location1_enemies.zip share the name "location1_enemies")"},
      {"a copy with another ending beside a broken file",
       {{"energy.a", energy}, {"energy.json", broken}},
       R"(energy.a and energy.json share the name "energy")"},
      {"a broken file with another ending beside a sound one",
       {{"energy.a", broken}, {"energy.json", energy}},
       R"(energy.a and energy.json share the name "energy")"},
      {"an archive that the game reads as a level file",
       {{"energy.json", energy}, {"location1_enemies.zip", broken}},
       "location1_enemies: parse error"},
      {"a file named by the update's number, which its archive is kept under",
       {{"energy.json", energy}, {"7.txt", "seven"}},
       R"(7.txt and 7.zip share the name "7")"},
  };
  for (int version = 2; const Case& refused : cases) {
    SCOPED_TRACE(refused.what);
    Offer(version++, Zip(refused.files));
    ExpectTheFirstStays();
    EXPECT_FALSE(updates->Has("energy"));
    EXPECT_FALSE(updates->Has("location1_enemies"));
    EXPECT_TRUE(Logged(std::string("The soft update is refused, and what was installed stays: ") + refused.warning));
  }
  EXPECT_EQ(std::ranges::count_if(logLines, [](const std::string& line) { return Contains(line, "share the name"); }),
            5);
}

// A copy of the updates' folder as each step of an install begins is what a kill at that step would have left. The next
// start finds the old update or the new one, whole, and nothing beside it.
TEST_F(SoftUpdateThreads, AStartClearsWhatAnInstallKilledAtAnyStepLeft) {
  namespace fs = std::filesystem;
  const fs::path updatesFolder = disk.PersistentDataFolder() + "/updates";
  const std::string second = Shipped("energy", 2);
  Offer(2, Zip({{"energy.json", second}}));
  std::mutex copying;
  std::deque<TempFolder> remains;
  TraceFolderUse([&](FolderUse, const fs::path& path) {
    if (!path.lexically_relative(updatesFolder).string().starts_with("68000000")) return;
    const std::scoped_lock lock(copying);
    fs::copy(updatesFolder, remains.emplace_back().Path() / "updates", fs::copy_options::recursive);
  });
  Start();
  TraceFolderUse({});
  ASSERT_EQ(updates->Get("energy"), second);
  ASSERT_GE(remains.size(), 6u);

  for (const TempFolder& remain : remains) {
    SCOPED_TRACE(Format("killed at step {0}", &remain - &remains.front()));
    fs::remove_all(updatesFolder);
    fs::copy(remain.Path() / "updates", updatesFolder, fs::copy_options::recursive);
    Start(false);
    EXPECT_EQ(disk.List(updatesFolder.string()), std::vector<std::string>{(updatesFolder / "68000000").string()});
    const bool isNew = updates->Has("energy");
    EXPECT_NE(isNew, updates->Has("shop")) << "the old update or the new, whole";
    EXPECT_EQ(isNew ? updates->Get("energy") : updates->Get("shop"), isNew ? second : First);
  }
}

// As an older version of the game may have left it, or as a damaged disk may.
TEST_F(SoftUpdateThreads, AnInstalledUpdateThatFailsTheContentCheckIsSetAsideAtStart) {
  const std::string installed = disk.PersistentDataFolder() + "/updates/68000000";
  disk.Write(installed + "/shop.json", "{");
  Start(false);
  EXPECT_FALSE(updates->Has("shop"));
  EXPECT_EQ(SoftUpdateController::GetSoftUpdateVersion(), 0);
  EXPECT_EQ(disk.Read(installed + ".bad/shop.json"), "{");
  EXPECT_TRUE(Logged("The installed soft update is set aside, and the game starts on its own content: shop: "));

  // The host's sound update comes back whole, and what was set aside is kept.
  Start();
  EXPECT_EQ(updates->Get("shop"), First);
  EXPECT_EQ(disk.Read(installed + ".bad/shop.json"), "{");
}

// As an older version of the game may have left it: the files that the game would read are those that are checked.
TEST_F(SoftUpdateThreads, AnInstalledUpdateWithFilesThatTheCheckDidNotReadIsSetAsideAtStart) {
  const std::string installed = disk.PersistentDataFolder() + "/updates/68000000";
  EXPECT_TRUE(updates->Has("1"));  // the archive that the update came in, which the check does not read
  const std::pair<std::string, std::string> cases[] = {
      {"shop.zip", R"(shop.json and shop.zip share the name "shop")"},
      {"location1_enemies.zip", "location1_enemies: parse error"},
  };
  for (const auto& [file, warning] : cases) {
    SCOPED_TRACE(file);
    Start();
    ASSERT_EQ(updates->Get("shop"), First);
    disk.Write(installed + "/" + file, "{garbage");
    Start(false);
    EXPECT_FALSE(updates->Has("shop"));
    EXPECT_EQ(disk.Read(installed + ".bad/" + file), "{garbage");
    EXPECT_TRUE(Logged("The installed soft update is set aside, and the game starts on its own content: " + warning));
  }
  EXPECT_EQ(std::ranges::count_if(logLines, [](const std::string& line) { return Contains(line, "share the name"); }),
            1);
}

// No archive unpacks to a link, so one in the installed folder sets the update aside, whatever it leads to.
TEST_F(SoftUpdateThreads, AnInstalledUpdateWithALinkIsSetAsideAtStart) {
  const std::string installed = disk.PersistentDataFolder() + "/updates/68000000";
  const std::string elsewhere = folder.Path() / "energy.json";
  disk.Write(elsewhere, Shipped("energy", 2));
  std::filesystem::create_symlink(elsewhere, installed + "/energy.json");
  Start(false);
  EXPECT_FALSE(updates->Has("shop"));
  EXPECT_FALSE(updates->Has("energy"));
  EXPECT_TRUE(std::filesystem::is_symlink(installed + ".bad/energy.json"));
  EXPECT_EQ(disk.Read(elsewhere), Shipped("energy", 2));
  EXPECT_TRUE(
      Logged("The installed soft update is set aside, and the game starts on its own content: energy.json is "
             "a link, not a file"));
}

// The check holds up the loading screen, so files that passed it as they were installed are not checked again, unless
// they have changed since.
TEST_F(SoftUpdateThreads, WhatPassedAsItWasInstalledIsCheckedAgainOnlyOnceChanged) {
  RegisterContentRules([](const ContentFiles&) { return std::vector<std::string>{"shop: checked again"}; });
  const Finally restoreCheck([] { RegisterContentRules(&check::FindProblems); });
  Start(false);
  EXPECT_EQ(updates->Get("shop"), First);

  disk.Write(disk.PersistentDataFolder() + "/updates/68000000/shop.json", First + " ");
  Start(false);
  EXPECT_FALSE(updates->Has("shop"));
  EXPECT_TRUE(Logged("The installed soft update is set aside, and the game starts on its own content: shop: checked"));
}

TEST_F(SoftUpdateThreads, ANewAppVersionWithoutOneDropsTheOld) {
  VersionOrigin::SetStringVersion("69.0.0");
  Start();
  EXPECT_FALSE(updates->Has("shop"));
  EXPECT_FALSE(disk.FolderExists(disk.PersistentDataFolder() + "/updates"));
  EXPECT_EQ(SoftUpdateController::GetSoftUpdateVersion(), 0);
}

TEST_F(SoftUpdateThreads, ANewAppVersionKeepsWhatWasSetAside) {
  const std::string setAside = disk.PersistentDataFolder() + "/updates/68000000.bad/shop.json";
  disk.CreateFolder(disk.PersistentDataFolder() + "/updates/68000000.bad");
  disk.Write(setAside, "{");
  VersionOrigin::SetStringVersion("69.0.0");
  Start();
  EXPECT_FALSE(updates->Has("shop"));
  EXPECT_FALSE(disk.FolderExists(disk.PersistentDataFolder() + "/updates/68000000"));
  EXPECT_EQ(disk.Read(setAside), "{");
}

// The updates' folder, or an update in it, may be a link to a folder elsewhere: the link goes, and what it leads to
// stays as it was.
TEST_F(SoftUpdateThreads, ANewAppVersionRemovesNoFileThatALinkLeadsTo) {
  const std::string installed = disk.PersistentDataFolder() + "/updates";
  for (const std::string& linked : {installed, installed + "/68000000"}) {
    SCOPED_TRACE(linked);
    VersionOrigin::SetStringVersion("68.0.0");
    Start();
    ASSERT_TRUE(updates->Has("shop"));
    const std::filesystem::path elsewhere = folder.Path() / "elsewhere";
    std::filesystem::remove_all(elsewhere);
    std::filesystem::rename(linked, elsewhere);
    std::filesystem::create_symlink(elsewhere, linked);
    const auto before = disk.List(elsewhere);

    VersionOrigin::SetStringVersion("69.0.0");
    Start();
    EXPECT_FALSE(updates->Has("shop"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(linked)));
    EXPECT_EQ(disk.List(elsewhere), before);
    EXPECT_FALSE(before.empty());
    std::filesystem::remove_all(installed);
  }
}

}  // namespace
}  // namespace bw::Core
