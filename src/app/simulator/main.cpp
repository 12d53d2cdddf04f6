#include "app/programs.h"
#include "platform/desktop/desktop.h"

int main() { return bw::RunOnDesktop(bw::BalancingSimulator()); }
