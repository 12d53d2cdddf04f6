/*
 * Runs the desktop table's dev entry with the arguments after the program's name.
 */
#include "app/programs.h"

int main(int count, char** arguments) {
  return bw::RunOnDesktop({arguments + 1, arguments + count}, bw::DesktopProgramCalled("brasswick-dev"));
}
