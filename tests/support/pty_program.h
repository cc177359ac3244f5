#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace traseu::test {

// traseu running with a pseudo-terminal as its controlling terminal, stdin, stdout and stderr,
// so that its key reads meet a real terminal. Kills the program if it still runs at the end.
class PtyProgram {
 public:
  PtyProgram() = default;
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;
  ~PtyProgram();

  // Starts the binary with --no-window and args; false when the terminal or the process cannot
  // be made.
  bool Start(const std::vector<std::string>& args = {});

  // The same, as a shell starts a job: the program in a process group of its own in the
  // foreground of the terminal, under a session leader that waits for it, so that a stop signal
  // really stops it (a session leader's own group would ignore it). Pid() is the program's.
  bool StartAsJob(const std::vector<std::string>& args = {});

  // Waits until the program is stopped (by SIGTSTP); false when it does not stop in time.
  bool WaitForStop();

  // Puts the terminal into line mode with echo, as a shell does when it takes the terminal back.
  bool SetLineModeAndEcho();

  // Reads the program's output until it contains text; false when it does not come in time.
  bool WaitForOutput(const std::string& text);

  // The terminal's line mode and echo, as the program left them.
  bool LineModeAndEcho();

  // Waits until the program has put the terminal into raw mode for a key.
  bool WaitForRawMode();

  // Types keys on the terminal; false when they cannot be written.
  bool Type(const std::string& keys);

  // The exit status, or 128 + signal; -1 when the program does not end in time. Drains the
  // output meanwhile so that the program never blocks writing.
  int WaitForEnd();

  pid_t Pid() const { return programPid_ > 0 ? programPid_ : pid_; }
  const std::string& Output() const { return output_; }

  // How long the program may take to come to a key read or to end; a run that passes takes
  // milliseconds, this only keeps a broken one from hanging the suite.
  static constexpr int kPatienceMs = 10000;

 private:
  int master_ = -1;
  int slave_ = -1;
  bool Launch(const std::vector<std::string>& args, bool asJob);

  pid_t pid_ = -1;
  pid_t programPid_ = -1;  // the program under the session leader of StartAsJob
  bool ended_ = false;
  std::string output_;
};

}  // namespace traseu::test
