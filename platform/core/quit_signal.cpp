// Quit signals: the handler only records the signal; the event loop acts on it.
#include "platform/core/quit_signal.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t gQuitSignal = 0;
extern "C" void OnQuitSignal(int) { gQuitSignal = 1; }
}  // namespace

void InstallQuitSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignalReceived() { return gQuitSignal != 0; }
void ResetQuitSignal() { gQuitSignal = 0; }
