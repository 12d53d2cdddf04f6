/*
 * Starts the desktop programs as separate processes and judges them by their exit status, by what
 * they print and by whether they leave anything in their folders. Each test calls Run, which
 * builds the whole environment, waits for the process and returns its output; Untouched then looks
 * at the two folders that the program was given. The cases end before play begins: help, a wrong
 * argument, a missing display or an unknown video driver.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "app/programs.h"
#include "platform/posix/temp_folder.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each program that plays in a window, started as a user starts it, with nothing of the test's environment but what
// is named: no display unless one is given, and a home and a data folder of its own.
class FirstWords : public testing::Test {
 protected:
  struct Ended {
    // Nothing when it was still running at the deadline, and was killed.
    std::optional<int> status;
    std::string out, err;
  };

  // Forks, replaces the child with the program and polls until it ends. The child gets exactly the
  // variables listed here, so a display or a data home set for the test itself cannot leak in.
  Ended Run(std::string_view command, std::vector<std::string> arguments, std::vector<std::string> variables = {},
            bool withDataHome = true) {
    variables.push_back("HOME=" + home.Path().string());
    if (withDataHome) variables.push_back("XDG_DATA_HOME=" + data.Path().string());
    variables.push_back("SDL_AUDIODRIVER=dummy");
    variables.push_back("ASAN_OPTIONS=detect_leaks=0");  // The graphics driver's caches go with the process.
    // The output goes to files in a third folder: Untouched does not look there, and a program
    // that prints a lot cannot block as it could on a full pipe.
    const fs::path out = outputs.Path() / "out", err = outputs.Path() / "err";
    // The programs are expected beside the test's own executable, whatever the working directory
    // is.
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / command;
    arguments.insert(arguments.begin(), program);
    const pid_t id = fork();
    if (id == 0) {
      // The pointers refer to the strings above, which outlive the call, and execve needs a null
      // pointer at the end of both lists.
      std::vector<char*> argv, envp;
      for (std::string& argument : arguments) argv.push_back(argument.data());
      for (std::string& variable : variables) envp.push_back(variable.data());
      argv.push_back(nullptr), envp.push_back(nullptr);
      dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
      dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
      execve(program.c_str(), argv.data(), envp.data());
      // Reached only if execve fails. Using _exit keeps the child from running the test process's
      // exit handlers or flushing its copied buffers.
      _exit(127);
    }
    Ended ended;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child runs. After the deadline the child is killed
    // and waited for once more, so that no zombie remains, and -1 marks the result.
    for (const auto deadline = std::chrono::steady_clock::now() + 30s; waitpid(id, &status, WNOHANG) == 0;) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
        status = -1;
        break;
      }
      std::this_thread::sleep_for(10ms);
    }
    // A program that was ended by a signal also has no status, so a crash cannot pass for an
    // expected exit code.
    if (status != -1 && WIFEXITED(status)) ended.status = WEXITSTATUS(status);
    ended.out = Read(out), ended.err = Read(err);
    return ended;
  }

  static std::string Read(const fs::path& file) {
    std::ifstream stream(file);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  }

  bool Untouched() const { return fs::is_empty(home.Path()) && fs::is_empty(data.Path()); }

  // The folders are new for each test but shared by the runs within it, so a trace left by an
  // earlier run still fails a later check.
  const TempFolder home, data, outputs;
};

TEST_F(FirstWords, HelpSaysWhatItIsWhereItsFolderIsAndItsKeysAndTouchesNothing) {
  for (const DesktopProgram& program : DesktopPrograms()) {
    for (const bool withDataHome : {true, false}) {
      SCOPED_TRACE(testing::Message() << program.Command << (withDataHome ? "" : ", with no data home"));
      const Ended ended = Run(program.Command, {"--help"}, {}, withDataHome);
      EXPECT_EQ(ended.status, 0) << ended.err;
      EXPECT_EQ(ended.err, "");
      const fs::path folder = withDataHome ? data.Path() / "Brasswick/" : home.Path() / ".local/share/Brasswick/";
      // Operand may be empty for some programs; an empty text is found in any output, so it
      // passes.
      for (const std::string_view said : {program.Command, program.Summary, program.Operand, program.Keys,
                                          std::string_view("Ctrl+V"), std::string_view("brasswick-drive")}) {
        EXPECT_NE(ended.out.find(said), std::string::npos) << said << " is not in:\n" << ended.out;
      }
      EXPECT_NE(ended.out.find("\n  " + folder.string() + "\n"), std::string::npos) << ended.out;
      EXPECT_TRUE(Untouched());
    }
  }
}

TEST_F(FirstWords, AnArgumentItDoesNotTakeIsRefusedWithStatusTwo) {
  for (const DesktopProgram& program : DesktopPrograms()) {
    std::vector<std::vector<std::string>> wrong{{"--helpme"}, {"-x"}, {"--data", "/tmp"}};
    // A program without an operand must refuse even one, and a program that takes one must refuse
    // two.
    wrong.push_back(program.Operand.empty() ? std::vector<std::string>{"play"} : std::vector<std::string>{"a", "b"});
    for (const auto& arguments : wrong) {
      SCOPED_TRACE(testing::Message() << program.Command << " " << arguments.front());
      // A display is named so that the refusal can only come from the argument.
      const Ended ended = Run(program.Command, arguments, {"DISPLAY=:0"});
      EXPECT_EQ(ended.status, 2) << ended.err;
      EXPECT_EQ(ended.out, "");
      EXPECT_TRUE(ended.err.starts_with(std::string(program.Command) + ": ")) << ended.err;
      EXPECT_NE(ended.err.find(std::string(program.Command) + " --help"), std::string::npos) << ended.err;
      EXPECT_TRUE(Untouched());
    }
  }
}

// With no display named, or one named that does not answer, SDL would fall back to drawing nowhere.
TEST_F(FirstWords, WithNoDisplayItSaysSoBeforeItTouchesItsFolder) {
  for (const DesktopProgram& program : DesktopPrograms()) {
    for (const std::vector<std::string>& display : {std::vector<std::string>{}, {"DISPLAY=:97"}}) {
      SCOPED_TRACE(testing::Message() << program.Command << (display.empty() ? "" : ", " + display.front()));
      const Ended ended = Run(program.Command, {}, display);
      EXPECT_EQ(ended.status, 1) << ended.err;
      EXPECT_NE(ended.err.find(std::string(program.Command) + ": there is no display"), std::string::npos) << ended.err;
      EXPECT_TRUE(Untouched());
    }
  }
}

// The user may choose to play with no window, or with a driver of their own.
TEST_F(FirstWords, AChosenVideoDriverIsTakenAsItIs) {
  // No display is named either, yet the complaint about a missing display must not appear: naming
  // a driver skips that check, and the failure comes from starting the driver.
  const Ended ended = Run("brasswick", {}, {"SDL_VIDEODRIVER=none of the known"});
  EXPECT_EQ(ended.status, 1);
  EXPECT_EQ(ended.err.find("there is no display"), std::string::npos) << ended.err;
  EXPECT_NE(ended.err.find("Cannot start the display"), std::string::npos) << ended.err;
}

}  // namespace
}  // namespace bw
