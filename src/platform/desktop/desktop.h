// Runs a program in a window on a Linux desktop.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace bw {

struct Program;

// One of the programs that play in a window, as its command line and its help tell of it.
struct DesktopProgram {
  // The command, and what it is, in a sentence.
  std::string_view Command, Summary;
  // The one word that it may take besides --help, as its usage names it, and what the word does; none when empty.
  std::string_view Operand = {}, OperandDoes = {};
  // Keys of its own, beyond those that every program reads.
  std::string_view Keys = {};
  // The program, given that word or an empty one.
  std::function<Program(std::string operand)> Make;
};

// The display as a start sees it before the game's window is open: whether there is one where the player looks, and a
// box on it. The desktop asks SDL; a test gives its own.
class IStartDisplay {
 public:
  virtual ~IStartDisplay() = default;
  // Whether the video driver that SDL has started draws where the player looks, and not nowhere.
  virtual bool IsSeen() const = 0;
  // Shows `text` in a box of its own, and returns once the player has closed it. When no box can be drawn, it says so
  // on the standard error stream.
  virtual void ShowBox(const std::string& text) = 0;
};

// Reads the command line first. `--help` prints what the program is, where its folder is and its keys, and ends with
// status 0; an argument that it does not take is refused with status 2. With no display to open a window on, it says so
// and ends with status 1 before it touches its folder, unless the user has chosen a video driver (SDL_VIDEODRIVER).
// A start that ends before the game plays, whatever ends it (its folder, the window, the composition root), says why on
// the standard error stream, and in a box as well when there is a display; where the folder is the fault, it names the
// folder. Otherwise it returns the exit status once the player has quit and everything is saved.
int RunOnDesktop(std::span<char* const> arguments, const DesktopProgram& program);
int RunOnDesktop(std::span<char* const> arguments, const DesktopProgram& program, IStartDisplay& display);

}  // namespace bw
