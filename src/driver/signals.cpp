#include "driver/signals.h"

#include <signal.h>

#include <cerrno>

#include "base/output_file.h"
#include "display/console.h"

namespace traseu {

namespace {

void Handle(int signalNumber, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signalNumber, &action, nullptr);
}

void OnFatalSignal(int signalNumber) {
  RestoreTerminal();
  RemovePendingOutput();
  Handle(signalNumber, SIG_DFL);
  raise(signalNumber);
}

void OnContinue(int) {
  const int saved = errno;
  TerminalContinue();
  errno = saved;
}

void OnStop(int) {
  const int saved = errno;
  TerminalStop();
  // Stop as the default action would, then carry on here after SIGCONT.
  Handle(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  Handle(SIGTSTP, OnStop);
  TerminalContinue();
  errno = saved;
}

// A signal the program was started to ignore (a background job's SIGINT) stays ignored.
bool Ignored(int signalNumber) {
  struct sigaction current {};
  return sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void InstallSignalHandlers() {
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) {
    if (!Ignored(signalNumber))
      Handle(signalNumber, signalNumber == SIGTSTP ? OnStop : OnFatalSignal);
  }
  Handle(SIGCONT, OnContinue);
  Handle(SIGPIPE, SIG_IGN);
  Handle(SIGXFSZ, SIG_IGN);
}

}  // namespace traseu
