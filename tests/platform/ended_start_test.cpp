#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/app/application.h"
#include "platform/desktop/desktop.h"
#include "platform/posix/disk.h"
#include "platform/posix/folder_lock.h"
#include "platform/posix/temp_folder.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A display that keeps each box's text in a file, for the test to read once the start has ended. A box that stays
// open waits as a player who leaves it does, for nothing that a signal caught on the way could end.
class RecordingDisplay final : public IStartDisplay {
 public:
  RecordingDisplay(bool seen, fs::path boxes, bool staysOpen)
      : _seen(seen), _staysOpen(staysOpen), _boxes(std::move(boxes)) {}
  bool IsSeen() const override { return _seen; }
  void ShowBox(const std::string& text) override {
    std::ofstream(_boxes, std::ios::app) << text << '\0';
    while (_staysOpen) pause();
  }

 private:
  bool _seen, _staysOpen;
  fs::path _boxes;
};

constexpr const char* Fell = "the composition root fell";

// The game as the desktop starts it, but for a composition root that throws: so every start ends, and one that meets
// nothing else wrong ends there.
const DesktopProgram Falling{
    .Command = "brasswick", .Summary = "a game that cannot be put together.", .Make = [](std::string) {
      return Program{"68.0.0", [](Container&) { throw std::runtime_error(Fell); }};
    }};

// Each way that a start can end before the game plays, on a folder of its own.
class EndedStart : public testing::Test {
 protected:
  struct Ended {
    std::optional<int> Status;  // nothing when it had not ended by the deadline, or ended by a signal
    std::optional<int> Signal;  // the signal that ended it
    std::string Err;
    std::vector<std::string> Boxes;
  };

  // Runs the desktop in a child process, as a start is one life of the process, with the data home and video driver
  // given and a display that is seen or not; with nothing for `seen`, the display is SDL's own. With `toTheBox`, the
  // box stays open until that signal is sent to it.
  Ended Start(const fs::path& dataHome, const std::string& driver, std::optional<bool> seen, int toTheBox = 0) {
    const fs::path err = outputs.Path() / "err", boxes = outputs.Path() / "boxes";
    fs::remove(err), fs::remove(boxes);
    std::fflush(nullptr);  // so that the child has nothing of the test's own output to write again
    const pid_t id = fork();
    if (id == 0) {
      setenv("HOME", home.Path().c_str(), 1);
      setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
      setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      // No display answers: no X, no Wayland (whose socket lies in the runtime folder), no console of a graphics card.
      unsetenv("DISPLAY"), unsetenv("WAYLAND_DISPLAY"), unsetenv("XDG_RUNTIME_DIR");
      setenv("SDL_KMSDRM_DEVICE_INDEX", "99", 1);
      for (const int each : {SIGINT, SIGTERM, SIGHUP}) signal(each, SIG_DFL);  // as a launcher starts it
      dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
      // Without the leak check: the graphics driver's caches go with it.
      if (!seen) _exit(RunOnDesktop({}, Falling));
      RecordingDisplay display(*seen, boxes, toTheBox != 0);
      _exit(RunOnDesktop({}, Falling, display));
    }
    Ended ended;
    int status = 0;
    for (const auto deadline = std::chrono::steady_clock::now() + 60s; waitpid(id, &status, WNOHANG) == 0;) {
      if (toTheBox && fs::exists(boxes) && fs::file_size(boxes) > 0) kill(id, std::exchange(toTheBox, 0));
      if (std::chrono::steady_clock::now() > deadline) {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
        return ended;
      }
      std::this_thread::sleep_for(10ms);
    }
    if (WIFEXITED(status)) ended.Status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) ended.Signal = WTERMSIG(status);
    ended.Err = Read(err);
    std::istringstream texts(Read(boxes));
    for (std::string text; std::getline(texts, text, '\0');) ended.Boxes.push_back(text);
    return ended;
  }

  static std::string Read(const fs::path& file) {
    std::ifstream stream(file);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  }

  const TempFolder home, data, outputs;
  const fs::path folder = data.Path() / "Brasswick";
};

TEST_F(EndedStart, EachWayOfEndingSaysWhyInABoxAndOnTheErrorStreamNamingTheFolderWhereItIsTheFault) {
  struct Way {
    std::string Name;
    // Makes the fault, and answers the data home.
    std::function<fs::path()> Arrange;
    std::string Driver, Reason;
    bool FolderIsTheFault;
  };
  std::optional<Disk> held;
  std::optional<FolderLock> holder;
  const std::vector<Way> ways{
      {"a plain file where the folder belongs",
       [&] {
         std::ofstream(folder) << "a file";
         return data.Path();
       },
       "offscreen", folder.string() + ": not a folder", true},
      {"a plain file where a parent of the folder belongs",
       [&] {
         std::ofstream(data.Path() / "share") << "a file";
         return data.Path() / "share";
       },
       "offscreen", "Not a directory", true},
      {"another game holding the folder",
       [&] {
         held.emplace(folder);
         holder.emplace(*held);
         return data.Path();
       },
       "offscreen", "Brasswick is already running. Close it before starting it again.", false},
      {"no window that can be opened", [&] { return data.Path(); }, "dummy", "Cannot open a window", false},
      {"a composition root that throws", [&] { return data.Path(); }, "offscreen", Fell, false},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.Name);
    const fs::path dataHome = way.Arrange();
    const fs::path gameFolder = dataHome / "Brasswick/";
    const Ended ended = Start(dataHome, way.Driver, true);
    holder.reset(), held.reset();
    fs::remove_all(data.Path()), fs::create_directory(data.Path());

    EXPECT_EQ(ended.Status, 1) << ended.Err;
    if (ended.Boxes.size() != 1) {
      ADD_FAILURE() << ended.Boxes.size() << " boxes; the error stream says:\n" << ended.Err;
      continue;
    }
    const std::string& box = ended.Boxes.front();
    EXPECT_NE(box.find(way.Reason), std::string::npos) << box;
    EXPECT_EQ(box.find(gameFolder.string()) != std::string::npos, way.FolderIsTheFault) << box;
    EXPECT_TRUE(ended.Err.ends_with(box + "\n")) << "the error stream does not say what the box says:\n" << ended.Err;
  }
}

// With no display to draw a box on, the words go to the error stream alone.
TEST_F(EndedStart, WithoutADisplayItSaysWhyOnTheErrorStreamOnly) {
  std::ofstream(folder) << "a file";
  const Ended ended = Start(data.Path(), "offscreen", false);
  ASSERT_EQ(ended.Status, 1) << ended.Err;
  EXPECT_TRUE(ended.Boxes.empty()) << ended.Boxes.front();
  EXPECT_NE(ended.Err.find(folder.string() + "/\n"), std::string::npos) << ended.Err;
  EXPECT_NE(ended.Err.find("not a folder"), std::string::npos) << ended.Err;
}

// The game has nothing to save yet, so each request to end does what it does to any program.
TEST_F(EndedStart, ARequestToEndWhileTheBoxIsOpenEndsTheStart) {
  std::ofstream(folder) << "a file";
  for (const auto& [signal, name] :
       {std::pair{SIGINT, "an interrupt"}, {SIGTERM, "a request to terminate"}, {SIGHUP, "a hang-up"}}) {
    const Ended ended = Start(data.Path(), "offscreen", true, signal);
    EXPECT_EQ(ended.Signal, signal) << name << " did not end it: " << ended.Err;
  }
}

// Each driver that SDL has and can start where no display answers draws nowhere, so the start tries no box there: the
// error stream ends with the reason, and not with a box that could not be drawn.
TEST_F(EndedStart, NoDriverThatStartsWithoutADisplayIsTakenForOne) {
  std::ofstream(folder) << "a file";
  ASSERT_GT(SDL_GetNumVideoDrivers(), 0);
  for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
    const std::string driver = SDL_GetVideoDriver(index);
    SCOPED_TRACE(driver);
    const Ended ended = Start(data.Path(), driver, std::nullopt);
    EXPECT_EQ(ended.Status, 1) << ended.Err;
    EXPECT_TRUE(ended.Err.ends_with(folder.string() + ": not a folder: Not a directory\n")) << ended.Err;
  }
}

}  // namespace
}  // namespace bw
