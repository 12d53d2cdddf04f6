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

// Reads the command line first. `--help` prints what the program is, where its folder is and its keys, and ends with
// status 0; an argument that it does not take is refused with status 2. With no display to open a window on, it says so
// and ends with status 1 before it touches its folder, unless the user has chosen a video driver (SDL_VIDEODRIVER).
// Otherwise it returns the exit status once the player has quit and everything is saved.
int RunOnDesktop(std::span<char* const> arguments, const DesktopProgram& program);

}  // namespace bw
