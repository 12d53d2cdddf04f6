/*
 * Follows the analytics texts from the records that producers fill to the posts that reach the
 * server. A record becomes a form text, the sender's thread stores it in a queue on the disk, and
 * the outbox posts it and removes its row when it is taken. The tests of the queue cut writes
 * short, damage the file and put other things in its place to see that texts can still be stored.
 * The tests of the producers put a recorder in the place of the facade and read the fields of what
 * they send.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <ranges>
#include <thread>

#include "platform/headless/stepped_transport.h"
#include "platform/local/back_end.h"
#include "platform/local/sandbox_reporting.h"
#include "services/analytics/statistic_actions_controller.h"
#include "services/analytics/statistic_controller.h"
#include "services/analytics/statistic_data.h"
#include "services/analytics/statistic_data_access.h"
#include "services/analytics/statistic_errors_controller.h"
#include "services/analytics/statistic_events_pool.h"
#include "services/analytics/statistic_gdpr_controller.h"
#include "services/analytics/statistic_poster.h"
#include "services/analytics/statistic_producers.h"
#include "services/analytics/statistic_sender.h"
#include "services/analytics/statistic_utils.h"
#include "services/bridges/crashlytics_controller.h"
#include "shell/version_origin.h"
#include "state/config/ab_test_controller.h"
#include "support/host_test.h"
#include "support/pipe_in_the_way.h"

namespace bw::Core {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The sign is part of what is looked for, so "int1" does not find "int12". The value is returned
// still escaped, and a missing field differs from an empty one.
std::string FieldOf(const std::string& form, const std::string& name) {
  for (const std::string_view pair : Split(form, '&'))
    if (pair.starts_with(name + "=")) return std::string(pair.substr(name.size() + 1));
  return "(absent)";
}

TEST(FormText, ListsOwnFieldsThenSlotsThenTheHeaderAndEscapesValues) {
  StatisticEventActions record;
  record.name1 = "a&b=c+d%e f";
  record.int12 = -7;
  const std::string text = record.GetPostData();
  EXPECT_THAT(text, StartsWith("name1=a%26b=c%2Bd%25e f&name2=&name3=&action=&uuid1=00000000-"));
  EXPECT_THAT(text, HasSubstr("&int12=-7&str1=&"));
  EXPECT_THAT(text, HasSubstr("&str12=&server_time=0&server_date=0&client_time=0&"));
  EXPECT_THAT(text, EndsWith("&app_id=&platform=&country=&level=0"));
  // Own fields, then twelve numbers and twelve strings, then the header. An ampersand left
  // unescaped in a value would raise the count.
  EXPECT_EQ(Split(text, '&').size(), 7 + 24 + 36);
}

TEST(FormText, CleansTheCapabilities) {
  StatisticEventCapabilities record;
  record.graphics_device_version = "GL 3,2 #1 (/a/b //c";
  record.battery_level = 0.5f;
  const std::string text = record.GetPostData();
  // The comma becomes a point, and "#", " (/" and " //" vanish, while the single slash between a
  // and b stays.
  EXPECT_EQ(FieldOf(text, "graphics_device_version"), "GL 3.2 1a/bc");
  EXPECT_EQ(FieldOf(text, "battery_level"), "0.5");
  EXPECT_THAT(text, HasSubstr("&uses_reversed_z_buffer=0&available_memory=0&server_time=0"));
  EXPECT_EQ(Split(text, '&').size(), 58 + 36);
}

class Queue : public HostTest {
 protected:
  // Each call opens the same file anew, as a new start of the game would. Used as a temporary, the
  // queue closes at the end of the statement.
  std::unique_ptr<SqLiteController> Open() {
    return std::make_unique<SqLiteController>(disk, "URI=file:" + path,
                                              [this](const std::string& error) { errors.push_back(error); });
  }
  const std::string path = folder.Path() / "database.bytes";
  std::vector<std::string> errors;
};

TEST_F(Queue, KeepsRowsInOrderAndRemovesOneRowAlone) {
  // The quote would end a string in a statement put together from text. Stored as a value, it
  // comes back letter for letter.
  const std::string hostile = R"(x" OR 1=1 --)";
  EXPECT_TRUE(Open()->AddToDatabase("enter", "a=1", hostile));
  const auto queue = Open();
  EXPECT_FALSE(queue->AddToDatabase("enter", "", "empty"));
  for (const char* type : {"online", "actions"}) queue->AddToDatabase(type, "b=2", "twin");
  EXPECT_EQ(queue->GetAllEventTypesFromDatabase(), "enter,online,actions");
  std::vector<DataBaseResult> rows = queue->GetAllRows();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].Hash, hostile);
  // The two twins share their data and their hash, so the row can be told from the other by its id
  // alone.
  queue->RemoveRow(rows[1].PendingId);
  EXPECT_EQ(queue->GetAllEventTypesFromDatabase(), "enter,actions");
  queue->RemoveRow(rows[0].PendingId);
  queue->RemoveRow(rows[2].PendingId);
  EXPECT_TRUE(queue->GetAllRows().empty());
}

TEST_F(Queue, AFailedTextSitsOutFivePassesAndHoldsNoOtherUp) {
  const auto queue = Open();
  StatisticOutbox outbox(*queue);
  outbox.Store({{.Type = "bad", .Data = "a"}, {.Type = "good", .Data = "b"}});
  std::vector<std::string> posts;
  for (int pass = 0; pass < 8; ++pass) {
    // Fails "bad" and takes "good". The comma notes the post before the answer is given.
    outbox.SendDue(
        [&](const EventData& event) { return posts.push_back(event.Type + ToText(pass)), event.Type == "good"; }, {});
  }
  // Refused in pass 0, "bad" sits out passes 1 to 5 and is tried again in 6, while "good" behind
  // it goes in pass 0.
  EXPECT_THAT(posts, ElementsAre("bad0", "good0", "bad6"));
  EXPECT_EQ(queue->GetAllEventTypesFromDatabase(), "bad");
}

// The queue as the outbox sees it, counting the most rows that one read hands over.
struct CountedReads final : IStatisticDatabase {
  // Keeps a reference and owns nothing, so the queue must outlive it.
  explicit CountedReads(IStatisticDatabase& queue) : Queue(queue) {}
  bool AddToDatabase(std::string_view type, std::string_view data, std::string_view hash) override {
    return Queue.AddToDatabase(type, data, hash);
  }
  void Disconnect() override { Queue.Disconnect(); }
  std::string GetAllEventTypesFromDatabase() override { return Queue.GetAllEventTypesFromDatabase(); }
  void RemoveRow(std::int64_t id) override { Queue.RemoveRow(id); }
  std::vector<DataBaseResult> GetAllRows() override { return Counted(Queue.GetAllRows()); }
  std::vector<DataBaseResult> GetRowsAfter(std::int64_t after, int count) override {
    return Counted(Queue.GetRowsAfter(after, count));
  }
  std::int64_t CountRows() override { return Queue.CountRows(); }
  bool HasRoomFor(std::size_t bytes) override { return Queue.HasRoomFor(bytes); }
  void FoldLog() override { Queue.FoldLog(); }
  std::vector<DataBaseResult> Counted(std::vector<DataBaseResult> rows) {
    MostRowsRead = std::max(MostRowsRead, rows.size());
    return rows;
  }

  IStatisticDatabase& Queue;
  std::size_t MostRowsRead = 0;
};

// What the queue takes on the disk, its log and index included.
std::uintmax_t BytesOnDisk(const std::string& path) {
  std::uintmax_t bytes = 0;
  // The log and the index come and go with the database's use, so a missing one counts as nothing.
  for (const std::string& part : {path, path + "-wal", path + "-shm"})
    if (std::filesystem::exists(part)) bytes += std::filesystem::file_size(part);
  return bytes;
}

TEST_F(Queue, AlongOfflineSpellIsReadAPageAtATimeAndTheDrainedFileGivesItsSpaceBack) {
  const auto queue = Open();
  CountedReads counted(*queue);
  std::vector<EventData> spell;
  // A thousand texts of 2000 letters come to about 2 MB. The number in front tells them apart.
  for (const int text : std::views::iota(0, 1000))
    spell.push_back({.Type = "actions", .Data = ToText(text) + std::string(2000, 'a')});
  StatisticOutbox(counted).Store(std::move(spell));
  const std::uintmax_t full = BytesOnDisk(path);
  EXPECT_GT(full, 2'000'000);

  // The next start, with the network back.
  StatisticOutbox outbox(counted);
  std::vector<std::string> posted;
  outbox.SendDue([&](const EventData& event) { return posted.push_back(event.Data.substr(0, 3)), true; }, {});
  ASSERT_EQ(posted.size(), 1000);
  // The first three letters: text 0 is followed by its filling, and 999 fills all three.
  EXPECT_EQ(posted.front(), "0aa");
  EXPECT_EQ(posted.back(), "999");
  EXPECT_LE(counted.MostRowsRead, StatisticOutbox::PageRows);
  // Measured while the queue is still open, so the space is given back without waiting for a
  // close.
  EXPECT_LT(BytesOnDisk(path), full / 10);
  EXPECT_EQ(queue->GetAllEventTypesFromDatabase(), "");
}

TEST_F(Queue, StaysWithinItsBoundByLettingTheOldestGoWithOneWarningASession) {
  // 512 KiB hold about 260 texts of 2000 letters, which is why between 150 and 400 rows are
  // expected below.
  constexpr std::int64_t Bound = 512 << 10;
  const auto fill = [&](std::int64_t bound, int from) {
    // The queue lives for one call, and each call is a session of its own.
    SqLiteController queue(disk, "URI=file:" + path, nullptr, bound);
    for (const int text : std::views::iota(from, from + 2000))
      EXPECT_TRUE(queue.AddToDatabase("actions", ToText(text) + std::string(2000, 'a'), ToText(text)));
  };
  const auto warnings = [&] {
    return std::ranges::count_if(logLines, [](const std::string& line) { return Contains(line, "queue is full"); });
  };
  const auto expectTheNewestWithinTheBound = [&](std::string_view newest) {
    const std::vector<DataBaseResult> rows = SqLiteController(disk, "URI=file:" + path, nullptr, Bound).GetAllRows();
    ASSERT_GT(rows.size(), 150u) << "no more went than the bound asks";
    EXPECT_LT(rows.size(), 400u);
    EXPECT_EQ(rows.back().Hash, newest);
    // The bound is for the queue itself, and its log may stand beside it for a while.
    EXPECT_LE(BytesOnDisk(path), Bound + SqLiteController::LogMostBytes);
  };

  fill(Bound, 0);
  EXPECT_EQ(warnings(), 1);
  expectTheNewestWithinTheBound("1999");

  // A queue that an older version let grow is brought within the bound when it is next opened, and its file shrinks.
  fill(std::int64_t{1} << 40, 2000);
  EXPECT_GT(BytesOnDisk(path), 4'000'000);
  expectTheNewestWithinTheBound("3999");
  // The second warning comes from opening the overgrown queue with the smaller bound.
  EXPECT_EQ(warnings(), 2);
  EXPECT_THAT(errors, testing::IsEmpty());
}

// A full queue lets its oldest texts go and uses their room again. Were the file rewritten to give that room back, the
// rewrite would go through the log and hold the queue twice over on the disk for a moment, far past the bound.
TEST_F(Queue, AFullQueueIsNotRewrittenAsItsTextsGo) {
  constexpr std::int64_t Bound = 8 << 20;
  const auto fileBytes = [&] { return std::filesystem::file_size(path); };
  std::uintmax_t full = 0;
  {
    SqLiteController queue(disk, "URI=file:" + path, nullptr, Bound);
    // 5000 texts come to about 10 MB, past the bound of 8 MiB.
    for (const int text : std::views::iota(0, 5000))
      ASSERT_TRUE(queue.AddToDatabase("actions", ToText(text) + std::string(2000, 'a'), ToText(text)));
    ASSERT_TRUE(Logged("queue is full"));
    // Taken before the block closes the queue, so the next start has a file of at least this size
    // to keep.
    full = fileBytes();
  }
  SqLiteController queue(disk, "URI=file:" + path, nullptr, Bound);  // the next start
  for (int taken = 0; taken < 3; ++taken) {
    // Takes the oldest text, as the outbox would after a post.
    queue.RemoveRow(queue.GetRowsAfter(0, 1).at(0).PendingId);
    EXPECT_GE(fileBytes(), full) << "after " << taken + 1 << " texts went";
  }
}

class SenderThreads : public Queue {
 protected:
  // The interval of 2 ms makes passes come quickly enough for a test to wait for several.
  std::unique_ptr<StatisticSender> Start(std::chrono::milliseconds interval = 2ms) {
    return std::make_unique<StatisticSender>(Open(), poster, server, interval);
  }
  StatisticPoster poster;
};

TEST_F(SenderThreads, TextsMadeOfflineArriveAfterARestartAndOnlyOnce) {
  server.IsOnline = false;
  // The temporary sender is destroyed at the end of the statement, long before its hour is over,
  // and must have stored the text by then.
  Start(1h)->Execute("enter", "n=1");  // quits before its first pass
  EXPECT_TRUE(Requests().empty());

  server.IsOnline = true;
  auto sender = Start();
  sender->Execute("online", "n=2");
  // The post arrives before its row is removed, so both are waited for.
  Until([&] { return Requests().size() == 2 && sender->GetAllEventTypesFromDatabase().empty(); });
  EXPECT_EQ(Requests("/android/enter/").at(0).Body, "n=1&send_count=1");
  // The count goes on from the one before the restart instead of starting again at 1.
  EXPECT_EQ(Requests("/android/online/").at(0).Body, "n=2&send_count=2");
}

TEST_F(SenderThreads, ARejectedTextStaysUntilItIsTaken) {
  // The status says success and the body says otherwise: the body decides, so the text is kept.
  AnswerWith([](auto) { return HttpResponse{.Status = 200, .Body = "arguments error"}; });
  const auto sender = Start();
  sender->Execute("enter", "n=1");
  // The second request shows that the text was tried again after the refusal.
  Until([&] { return Requests().size() >= 2; });
  EXPECT_EQ(sender->GetAllEventTypesFromDatabase(), "enter");
  // Back to the usual answer, with which the next try takes the text off the queue.
  AnswerWith({});
  Until([&] { return sender->GetAllEventTypesFromDatabase().empty(); });

  EXPECT_TRUE(Await(sender->SendDeleteEventToServer("actions", "n=2")));
  sender->SetActive(false);
  // A sender that has been switched off answers no instead of leaving the caller waiting.
  EXPECT_FALSE(Await(sender->SendDeleteEventToServer("actions", "n=3")));
}

// Each round writes from a process of its own, which is killed at a random moment or finds the disk full.
TEST_F(Queue, StaysWholeWhenAWriteIsCutShortByAKillOrAFullDisk) {
  // A fixed seed gives the same delays and limits on each run, though where a kill lands still
  // depends on the machine.
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    const bool killed = round % 2 == 0;
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
      // Past the limit on a file's size this signal would end the process. Ignored, it lets the
      // write fail with an error, as on a full disk.
      std::signal(SIGXFSZ, SIG_IGN);
      const auto queue = Open();
      // The file is created on first use, and its size is needed for the limit below.
      queue->GetAllRows();  // opens the file
      // Leaves room for one to eight pages of 4096 bytes. The numbers come from the child's copy
      // of the generator and do not move the parent's.
      const rlimit full{.rlim_cur = std::filesystem::file_size(path) + 4096 * (1 + random() % 8),
                        .rlim_max = RLIM_INFINITY};
      if (!killed) setrlimit(RLIMIT_FSIZE, &full);
      // Goes on until a write fails or the kill comes. Lengths from 1 to 9000 spread the rows over
      // less than a page and over several.
      for (int row = 0; queue->AddToDatabase("enter", std::string(1 + row % 9000, 'a'), ToText(row)); ++row) {
      }
      // Leaves without running destructors, so the queue is not closed in good order and the child
      // does not go on with the parent's tests.
      _exit(0);
    }
    if (killed) {
      // Between 2 and 22 ms, so the kill may land while the file is being created or in the middle
      // of a row.
      std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
      ::kill(writer, SIGKILL);
    }
    // The writer must be gone before the parent opens the file, or two processes would use it.
    waitpid(writer, nullptr, 0);

    const auto queue = Open();
    EXPECT_TRUE(queue->AddToDatabase("online", "n=1", "h"));
    // A write cut short must be recovered from. Setting the file aside would lose the texts
    // already in it.
    ASSERT_FALSE(disk.Exists(path + ".bad")) << "round " << round << " damaged the file";
  }
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Queue, ADamagedFileIsSetAsideAndANewOneStoresTheTexts) {
  // The queue lives as long as the loop, so it is closed before the file is read whole.
  for (auto queue = Open(); const int row : std::views::iota(0, 100))
    queue->AddToDatabase("enter", std::string(500, 'a'), ToText(row));
  const std::string whole = disk.Read(path);
  std::string overwritten = whole;
  overwritten.replace(4096, 4096, std::string(4096, 'x'));
  // A file that is no database at all, one with its second page overwritten, and one cut in half.
  for (const std::string& damaged : {std::string(4096, 'x'), overwritten, whole.substr(0, whole.size() / 2)}) {
    disk.Write(path, damaged);
    const auto queue = Open();
    EXPECT_TRUE(queue->AddToDatabase("online", "n=1", "h"));
    EXPECT_EQ(queue->GetAllEventTypesFromDatabase(), "online");
    // Kept byte for byte, in the place of the one kept in the round before.
    EXPECT_EQ(disk.Read(path + ".bad"), damaged);
  }
  // Setting a file aside is logged and not raised as an error, since the queue goes on working.
  EXPECT_THAT(errors, testing::IsEmpty());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_TRUE(Logged("set their damaged database aside"));
}

// At the file or at its log, what is in the way is kept; the index of shared memory holds nothing and is made anew.
// Beside a whole file, the texts that it holds stay in the queue. A link to someone else's file is in the way as a
// folder is, and that file keeps its bytes and its rights.
TEST_F(Queue, AnythingButAFileInItsPlaceIsSetAsideAndANewOneStoresTheTexts) {
  const std::filesystem::path elsewhere = folder.Path() / "notes.txt";
  for (const bool link : {false, true}) {
    // Each part of the database with the ending under which what stood there is kept. The index
    // has none.
    for (const auto& [part, keptAs] : {std::pair{"", ".bad"}, {"-wal", "-wal.bad"}, {"-shm", ""}}) {
      SCOPED_TRACE(testing::Message() << part << (link ? " link" : " folder"));
      disk.Write(elsewhere, "not the game's");
      std::filesystem::permissions(elsewhere, std::filesystem::perms(0644));
      // A folder for each case, so nothing kept from one is found by the next.
      const std::string at = folder.Path() / ((link ? "linked" : "queue") + std::string(part)) / "database.bytes";
      const auto open = [&] { return SqLiteController(disk, "URI=file:" + at, Log::Error); };
      const bool beside = *part != '\0';
      disk.CreateFolder(std::filesystem::path(at).parent_path());
      // Leaves a whole database with one text, which must still be there after its log or index
      // has been blocked.
      if (beside) EXPECT_TRUE(open().AddToDatabase("earlier", "n=0", "e"));
      if (link) {
        std::filesystem::create_symlink(elsewhere, at + part);
      } else {
        // The folder is not empty, so it cannot pass for one to be removed, and its content shows
        // that it was moved whole.
        disk.CreateFolder(at + part + "/inside");
      }
      EXPECT_TRUE(open().AddToDatabase("online", "n=1", "h"));
      EXPECT_EQ(open().GetAllEventTypesFromDatabase(), beside ? "earlier,online" : "online");
      if (*keptAs && !link) EXPECT_TRUE(disk.FolderExists(at + keptAs + "/inside"));
      if (*keptAs && link) EXPECT_TRUE(std::filesystem::is_symlink(at + keptAs));
      // Writing through the link would change this file, and so would moving the file instead of
      // the link.
      EXPECT_EQ(disk.Read(elsewhere), "not the game's");
      EXPECT_EQ(std::filesystem::status(elsewhere).permissions() & std::filesystem::perms::all,
                std::filesystem::perms(0644));
    }
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// SQLite would wait for ever on a pipe in the place of its journal or its other files: each is opened first as the game
// opens what it writes, and what stands in the way is set aside or made anew, so the texts are stored.
TEST_F(Queue, APipeBesideTheFileHoldsNoStartUp) {
  for (const char* part : {"", "-journal", "-wal", "-shm"}) {
    SCOPED_TRACE(part);
    const std::string at = folder.Path() / (std::string("queue") + part) / "database.bytes";
    disk.CreateFolder(std::filesystem::path(at).parent_path());
    if (*part != '\0')
      EXPECT_TRUE(SqLiteController(disk, "URI=file:" + at, Log::Error).AddToDatabase("earlier", "n=0", "e"));
    PutPipeAt(at + part);
    // A queue that waits on the pipe runs into the limit of ten seconds and fails the test instead
    // of holding it up.
    EXPECT_TRUE(EndsWithin(10, [&] {
      if (!SqLiteController(disk, "URI=file:" + at, Log::Error).AddToDatabase("online", "n=1", "h")) _exit(1);
    }));
  }
}

TEST_F(Queue, IsOpenedAndCheckedOnlyWhenFirstUsedOnTheSendersThread) {
  const std::string damaged(4096, 'x');
  disk.Write(path, damaged);
  const auto queue = Open();
  EXPECT_FALSE(disk.Exists(path + ".bad")) << "the check reads the whole file, which the main thread must not wait for";
  // Reading the rows is the first use, so the check runs on this thread. It is joined before the
  // file is looked at.
  std::jthread([&] { EXPECT_TRUE(queue->GetAllRows().empty()); }).join();
  EXPECT_EQ(disk.Read(path + ".bad"), damaged);
}

// The network drops for the length of one post: the post fails for want of it, and it is back before anyone asks.
struct BriefOutage final : IHttpTransport {
  bool IsNetworkReachable() const override { return true; }
  std::unique_ptr<IHttpExchange> Start(HttpRequest) override { throw std::logic_error("posts only"); }
  HttpResponse Send(const HttpRequest&, std::stop_token) override { return HttpResponse::Failed(Failure, "no"); }

  HttpFailure Failure = HttpFailure::Offline;
};

class PostFailures : public EngineTest {
 protected:
  PostFailures() {
    container.BindInstance(settings);
    container.BindInstance<IHttpTransport>(outage);
  }
  Settings settings;
  BriefOutage outage;
};

TEST_F(PostFailures, APostThatFoundNoNetworkIsNoFaultThoughTheNetworkIsBackWhenItIsJudged) {
  BackEnd unused{{}, {}, {}};
  SteppedTransport stepped{unused, outage, true};
  // The stepped transport passes the kind of failure on unchanged, which the poster below depends
  // on.
  EXPECT_EQ(stepped.Send({.Url = "http://example.invalid/"}, {}).Failure, HttpFailure::Offline);

  StatisticPoster poster;
  // The post fails either way. Without a network nothing is logged, while a failed connection on a
  // working network is an error.
  EXPECT_FALSE(poster.SendRequest("enter", "n=1", {}).Success);
  EXPECT_TRUE(TakeErrors().empty());

  outage.Failure = HttpFailure::Connection;
  EXPECT_FALSE(poster.SendRequest("enter", "n=2", {}).Success);
  EXPECT_THAT(TakeErrors(), ElementsAre("Analytics post failed: no"));
}

// The facade as the producers see it, keeping the texts in place of sending them.
struct Recorder : IStatisticController {
  void Init() override {}
  bool IsInstall() const override { return FirstLaunch; }
  void SendEvent(const BaseStatisticEvent& event) override {
    Names.emplace_back(event.ServerName());
    Texts.push_back(event.GetPostData());
  }

  bool FirstLaunch = true;
  std::vector<std::string> Names, Texts;
};

class ProducersThreads : public HostTest {
 protected:
  ProducersThreads() {
    user.State->StatisticData = Make<StatisticData>(StatisticData{.UserId = "player", .CurrencyString = "Hard_5"});
    container.BindInstance<IStatisticController>(sent);
    container.BindInstance(sdkLog);
    container.BindInterface<ICrashReportsSdk, SandboxCrashReports>();
    container.BindInterface<ICrashlyticsController, CrashlyticsController>();
    container.BindSelf<ABTestController>();
    container.BindSelf<StatisticDataAccess>();
    container.BindSelf<StatisticEventsPool>();
    container.BindSelf<StatisticPoster>();
    container.BindSelf<StatisticActionsController>();
    container.BindSelf<StatisticGDPRController>();
    container.BindSelf<StatisticEnterController>();
    container.BindInterfacesAndSelf<StatisticErrorsController>();
    // Everything is bound before this, the recorder included, so the producers find it in the
    // place of the real facade.
    container.Build();
  }
  // The container ends here, while the recorder and the log that its services use still exist.
  ~ProducersThreads() override { container.Shutdown(); }
  // Needs at least one text to have been sent.
  std::string Last(const std::string& field) const { return FieldOf(sent.Texts.back(), field); }

  Recorder sent;
  BoundedLog sdkLog{folder.Path() / "sdks.log"};
};

TEST_F(ProducersThreads, TheFirstLaunchSendsInstallEnterAndThenOnlineEveryMinute) {
  Resolve<StatisticGDPRController>().SendInstallOrEnter();
  Wait(61);
  // The first online comes with the start and the second after a minute. The index counts all four
  // from 0, so the last has 3.
  EXPECT_THAT(sent.Names, ElementsAre("install", "enter", "online", "online"));
  EXPECT_EQ(FieldOf(sent.Texts[1], "event_index"), "1");
  EXPECT_EQ(Last("event_index"), "3");
  EXPECT_EQ(user.State->StatisticData->lastActivityTime, clock.UnixSeconds());
}

TEST_F(ProducersThreads, TheCountersOfThePreferencesStopAtTheirTopAndReadAnyFormOfANumber) {
  constexpr int Top = std::numeric_limits<int>::max();
  preferences.SetString(StatisticDataAccess::EnterCountKey, std::to_string(Top));
  preferences.SetString(StatisticDataAccess::SessionCountKey, "99999999999999999999999");
  // Read as 2147483600, this leaves 47 up to the top. The 100 seconds that follow would overflow,
  // so the count stops at the top.
  preferences.SetString(StatisticDataAccess::InGameKey, "2147483600.4");
  StatisticDataAccess access;
  access.IncrementEnterCount();
  access.IncrementSessionCount();
  access.ResetTimer();
  clock.Advance(100);
  access.UpdateLastInGameTime();

  EXPECT_EQ(access.GetEnterCount(), Top);
  EXPECT_EQ(access.GetSessionCount(), Top);
  for (const char* key :
       {StatisticDataAccess::EnterCountKey, StatisticDataAccess::SessionCountKey, StatisticDataAccess::InGameKey})
    EXPECT_EQ(preferences.GetInt(key), Top) << key;
  EXPECT_TRUE(Logged("preferences: SessionCount: \"99999999999999999999999\" is out of range"));
  EXPECT_TRUE(Logged("preferences: InGameKey: \"2147483600.4\" is no whole number and is read as 2147483600"));
}

TEST_F(ProducersThreads, AnActionCarriesTheHeaderAndNothingOfTheActionBefore) {
  // 49 hours are two whole days and one hour, which gives the day 2 below.
  user.State->StatisticData->installTime = clock.UnixSeconds() - 49 * 3600;
  auto& actions = Resolve<StatisticActionsController>();
  actions.SendActionsEvent({.name1 = "battle", .action = "start", .int3 = 9, .str2 = "ram"});
  // Leaves out int3 and str2, which the action before had set. They must go out as 0 and empty,
  // not as 9 and "ram".
  actions.SendActionsEvent({.name1 = "battle", .action = "win", .int1 = true});
  const OrderedMap<std::string, std::string> expected{{"action", "win"},
                                                      {"int1", "1"},
                                                      {"int3", "0"},
                                                      {"str2", ""},
                                                      {"day", "2"},
                                                      {"user_id", "player"},
                                                      {"temp_str1", "Hard_5"},
                                                      {"app_version", "68000000"},
                                                      {"device_id", "00000000000040008000000000000001"}};
  for (const auto& [field, value] : expected) EXPECT_EQ(Last(field), value) << field;
}

TEST_F(ProducersThreads, RegainingTheFocusBeginsASessionAndTimeAwayIsNotCounted) {
  auto& sessions = Resolve<StatisticEnterController>();
  const std::string firstKey = Resolve<StatisticDataAccess>().GetSessionKey();
  clock.Advance(30);
  sessions.OnApplicationFocus(false);
  clock.Advance(1000);
  sessions.OnApplicationFocus(true);
  EXPECT_THAT(sent.Names, ElementsAre("enter"));
  EXPECT_NE(Last("session_key"), firstKey);
  // The 30 seconds before the focus was lost count, and the 1000 away do not.
  EXPECT_EQ(Last("game_tsi"), "30");
  EXPECT_EQ(Last("loading_duration"), "0");
}

TEST_F(ProducersThreads, TheBatteryLevelIsSentAsTheDeviceTellsIt) {
  device.Described.BatteryLevel = 0.75f;
  StatisticCapabilitiesController().SendCapabilities();
  EXPECT_EQ(Last("battery_level"), "0.75");
}

TEST_F(ProducersThreads, ConsentGoesPastTheQueueAndSaysLittle) {
  // Consent is asked before there is a player, so the text must be made without a state.
  user.State = nullptr;
  Resolve<StatisticGDPRController>().SendGdprEvent("gdpr", "enterPoint", 68);
  Until([&] { return !Requests("/android/actions/").empty(); });
  EXPECT_EQ(FieldOf(Requests().at(0).Body, "user_id"), StatisticEventNullValues::DefaultGuid);
  EXPECT_EQ(FieldOf(Requests().at(0).Body, "device_id"), "");
  // The post went straight to the server, so the facade saw nothing.
  EXPECT_TRUE(sent.Names.empty());
}

TEST_F(ProducersThreads, ErrorsOfOtherThreadsAreReportedOnTheMainOneAndBreedNoMore) {
  std::jthread([] {
    Log::Warning("mild");
    // The joined thread has logged both by the next line, yet nothing is sent until the main
    // thread steps.
    Log::Write(LogLevel::Exception, "disk, full");
  }).join();
  EXPECT_TRUE(sent.Names.empty());
  Step(5);
  // The warning is not reported, and the report of the exception sets off no further ones over
  // five frames.
  EXPECT_THAT(sent.Names, ElementsAre("error"));
  // The comma is replaced in what is sent, while the log on the disk keeps the message as it was.
  EXPECT_EQ(Last("error_condition"), "disk. full");
  EXPECT_THAT(disk.Read(folder.Path() / "sdks.log"), HasSubstr("exception disk, full"));
  EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(ProducersThreads, OneStackIsReportedOnceInFiveSeconds) {
  // The seconds add up. At 5 the first stack is still held back, another stack goes out at once,
  // and at 6 the first is reported again.
  for (const auto& [seconds, stack, count] :
       {std::tuple{0, "<a> [10]", 1}, {5, "<a> [10]", 1}, {0, "b", 2}, {1, "<a> [10]", 3}}) {
    clock.Advance(seconds);
    Resolve<StatisticErrorsController>().SendErrorEventSync("failed", stack, LogLevel::Error);
    EXPECT_EQ(sent.Names.size(), count);
  }
  EXPECT_EQ(Last("error_stack"), "a 1");
  TakeErrors();
}

}  // namespace
}  // namespace bw::Core
