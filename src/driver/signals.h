#pragma once

namespace traseu {

// The program's answer to signals, installed once at start-up (after GuardTerminal):
// - SIGINT, SIGTERM, SIGHUP, SIGQUIT: the terminal mode is put back and the temporary of an
//   output being written is removed (the old file stays), then the signal ends the program as
//   it would have;
// - SIGTSTP (Ctrl-Z): the terminal is given back in its saved mode, then the program stops;
//   SIGCONT puts back the raw mode of a key read that is still waiting;
// - SIGPIPE and SIGXFSZ are ignored: a closed pipe (stderr of a batch run) or a file-size limit
//   makes the write fail, and a failed output is the usual report, not the end of the run.
void InstallSignalHandlers();

}  // namespace traseu
