/*
 * Turns signals into a flag that the game can poll, and restores the earlier handlers on
 * destruction.
 */
#include "platform/desktop/quit_signals.h"

#include <iterator>

namespace bw {
namespace {

volatile std::sig_atomic_t requested = 0;

// A handler may interrupt any code, so it does no more than set a flag of the type that allows
// this.
extern "C" void RequestQuit(int) { requested = 1; }

}  // namespace

QuitSignals::QuitSignals() {
  requested = 0;
  struct sigaction quit = {};
  quit.sa_handler = RequestQuit;
  sigemptyset(&quit.sa_mask);
  // System calls that a signal interrupts are resumed where possible, rather than failing with
  // EINTR.
  quit.sa_flags = SA_RESTART;
  for (std::size_t index = 0; index < std::size(Handled); ++index) {
    sigaction(Handled[index], nullptr, &_before[index]);
    if (Handled[index] == SIGHUP && _before[index].sa_handler == SIG_IGN) continue;  // as under nohup
    sigaction(Handled[index], &quit, nullptr);
  }
}

QuitSignals::~QuitSignals() {
  for (std::size_t index = 0; index < std::size(Handled); ++index) sigaction(Handled[index], &_before[index], nullptr);
}

bool QuitSignals::Requested() const { return requested != 0; }

}  // namespace bw
