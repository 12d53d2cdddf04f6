#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/headless/headless.h"
#include "platform/posix/disk.h"
#include "platform/posix/folder_lock.h"
#include "platform/posix/temp_folder.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(FolderLock, HoldsTheFolderForOneProgramAtATimeAndAKilledHolderBlocksNoStart) {
  const TempFolder folder;
  Disk disk(folder.Path());
  {
    const Headless first({.Folder = folder.Path()});
    EXPECT_THROW(Headless({.Folder = folder.Path()}), FolderInUse);
  }
  EXPECT_NO_THROW(FolderLock{disk});

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_NE(holder, -1);
  if (holder == 0) {
    const FolderLock held(disk);
    if (write(ready[1], "x", 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_THROW(FolderLock{disk}, FolderInUse);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_NO_THROW(FolderLock{disk});
  close(ready[0]);
  close(ready[1]);
}

// The built-in back end is such a child, and lives on for a moment after its game is killed.
TEST(FolderLock, AChildForkedWhileItIsHeldDoesNotHoldTheFolder) {
  const TempFolder folder;
  Disk disk(folder.Path());
  std::optional<FolderLock> game(disk);
  int running[2];
  ASSERT_EQ(pipe(running), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    if (write(running[1], "x", 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char byte;
  ASSERT_EQ(read(running[0], &byte, 1), 1);
  game.reset();  // the game is gone, its child is not
  EXPECT_NO_THROW(FolderLock{disk});
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(running[0]);
  close(running[1]);
}

// A link of any kind, to nowhere or to a file of someone else's, is set aside as a folder is, and what it points to
// keeps its rights and its bytes.
TEST(FolderLock, SetsAsideWhatIsNoFileInItsPlace) {
  for (const std::string kind : {"a folder", "a link to nowhere", "a link to a file", "a link to a folder"}) {
    const TempFolder folder, elsewhere;
    const fs::path file = elsewhere.Path() / "notes.txt";
    std::ofstream(file) << "not the game's";
    fs::permissions(file,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    const fs::perms before = fs::status(elsewhere.Path()).permissions();
    Disk disk(folder.Path());
    const fs::path lock = folder.Path() / FolderLock::FileName;
    if (kind == "a folder") fs::create_directories(lock / "inside");
    if (kind == "a link to nowhere") fs::create_symlink(folder.Path() / "nowhere", lock);
    if (kind == "a link to a file") fs::create_symlink(file, lock);
    if (kind == "a link to a folder") fs::create_symlink(elsewhere.Path(), lock);
    EXPECT_NO_THROW(Headless({.Folder = folder.Path()})) << kind;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock))) << kind;
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path() / "running.lock.bad"))) << kind << " was not kept";
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0644)) << kind;
    EXPECT_EQ(fs::status(elsewhere.Path()).permissions(), before) << kind;
    std::ifstream kept(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not the game's") << kind;
  }
}

// The game itself, in a window that nobody sees, on a folder of its own.
class DesktopGame : public testing::Test {
 protected:
  struct Started {
    pid_t Id;
    fs::path Output;
  };

  // `ignoresInterrupts` starts it as a shell starts a job in the background.
  Started Start(bool ignoresInterrupts = false) {
    const fs::path output = outputs.Path() / ("game-" + std::to_string(++started));
    const pid_t id = fork();
    if (id == 0) {
      setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // The graphics driver's caches go with the process.
      const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
      if (ignoresInterrupts) signal(SIGINT, SIG_IGN);
      const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "brasswick";
      execl(program.c_str(), program.c_str(), nullptr);
      _exit(127);
    }
    return {id, output};
  }

  // Waits until the game has made its save, and is playing.
  void UntilPlaying(const Started& game) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!fs::exists(save)) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << Output(game);
      ASSERT_EQ(waitpid(game.Id, nullptr, WNOHANG), 0) << "the game ended: " << Output(game);
      std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(500ms);
  }

  // The exit status, or nothing when the game is still running at the deadline; then it is killed.
  std::optional<int> End(const Started& game, std::chrono::seconds patience = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (waitpid(game.Id, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(game.Id, SIGKILL);
        waitpid(game.Id, nullptr, 0);
        return std::nullopt;
      }
      std::this_thread::sleep_for(20ms);
    }
    return status;
  }

  static std::string Output(const Started& game) {
    std::ifstream file(game.Output);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  // Every file under the game's folder, with its size, time of change and bytes.
  std::map<fs::path, std::string> Files() const {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(home.Path())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path());
      std::ostringstream text;
      text << entry.file_size() << ' ' << entry.last_write_time().time_since_epoch().count() << ' ' << file.rdbuf();
      files[entry.path()] = text.str();
    }
    return files;
  }

  const TempFolder home, outputs;
  const fs::path save = home.Path() / "Brasswick/files/state.json";
  int started = 0;
};

TEST_F(DesktopGame, EachRequestToEndSavesAndQuitsAsClosingTheWindowDoes) {
  for (const auto& [signal, name] :
       {std::pair{SIGINT, "an interrupt"}, {SIGTERM, "a request to terminate"}, {SIGHUP, "a hang-up"}}) {
    fs::remove_all(home.Path() / "Brasswick");  // Each is a first start.
    const Started game = Start(signal == SIGINT);
    UntilPlaying(game);
    const auto playing = fs::last_write_time(save);
    kill(game.Id, signal);
    const std::optional<int> status = End(game);
    if (!status) {
      ADD_FAILURE() << name << " was ignored";
      continue;
    }
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << name << ": " << Output(game);
    EXPECT_GT(fs::last_write_time(save), playing) << name << " ended the game without its save";
  }
}

TEST_F(DesktopGame, ASecondStartOnTheFolderSaysSoAndTouchesNothing) {
  const Started first = Start();
  UntilPlaying(first);
  kill(first.Id, SIGSTOP);  // so that only the second could change a file meanwhile
  const auto before = Files();
  const Started second = Start();
  const std::optional<int> status = End(second);
  const auto after = Files();
  kill(first.Id, SIGCONT);

  ASSERT_TRUE(status) << "the second start did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << Output(second);
  EXPECT_EQ(Output(second), "Brasswick is already running. Close it before starting it again.\n");
  EXPECT_TRUE(before == after) << "the second start changed the folder";

  kill(first.Id, SIGTERM);
  const std::optional<int> firstStatus = End(first);
  EXPECT_TRUE(firstStatus && WIFEXITED(*firstStatus) && WEXITSTATUS(*firstStatus) == 0) << Output(first);
}

}  // namespace
}  // namespace bw
