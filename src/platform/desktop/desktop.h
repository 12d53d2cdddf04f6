// Runs a program in a window on a Linux desktop.
#pragma once

namespace bw {

struct Program;

// Returns the process's exit status once the player has quit and everything is saved.
int RunOnDesktop(const Program& program);

}  // namespace bw
