/*
 * Passes the optional enemy id on to the balancing simulator.
 */
#include "app/programs.h"
#include "platform/desktop/desktop.h"

// brasswick-sim [ENEMY_ID]
int main(int count, char** arguments) {
  return bw::RunOnDesktop(bw::BalancingSimulator(count > 1 ? arguments[1] : ""));
}
