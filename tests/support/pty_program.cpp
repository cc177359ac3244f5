/*
 * Runs the tested binary on a pseudo-terminal, so that a test can type keys, gather output and
 * watch terminal modes, stops and the exit status. Launch opens the pair and forks; the parent
 * then types and reads through the master and inspects modes through the slave. WaitForOutput and
 * WaitForEnd both append what they read to output_. A successful start must come before the waits,
 * which give up once kPatienceMs has passed.
 */
#include "support/pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace traseu::test {
namespace {

// Monotonic, so setting the wall clock cannot shorten or stretch a deadline.
long NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

}  // namespace

// In a job the program is a grandchild: it can be killed here, but only its parent, pid_, can be
// waited for. Once ended_ is set, pid_ has been reaped and its number may belong to another
// process.
PtyProgram::~PtyProgram() {
  if (programPid_ > 0 && !ended_) kill(programPid_, SIGKILL);
  if (pid_ > 0 && !ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (slave_ >= 0) close(slave_);
  if (master_ >= 0) close(master_);
}

bool PtyProgram::Start(const std::vector<std::string>& args) { return Launch(args, false); }

bool PtyProgram::StartAsJob(const std::vector<std::string>& args) { return Launch(args, true); }

bool PtyProgram::Launch(const std::vector<std::string>& args, bool asJob) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return false;
  const char* name = ptsname(master_);
  if (name == nullptr) return false;
  const std::string slaveName = name;
  slave_ = open(name, O_RDWR | O_NOCTTY);
  if (slave_ < 0) return false;
  // A sane cooked mode, whatever the terminal the tests themselves run on.
  termios mode{};
  if (tcgetattr(slave_, &mode) != 0) return false;
  mode.c_iflag |= ICRNL;
  mode.c_lflag |= ISIG | ICANON | ECHO;
  tcsetattr(slave_, TCSANOW, &mode);
  std::vector<std::string> argv{TRASEU_BINARY, "--no-window"};
  argv.insert(argv.end(), args.begin(), args.end());
  int pidPipe[2] = {-1, -1};
  if (asJob && pipe(pidPipe) != 0) return false;
  pid_ = fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    // A new session has no controlling terminal, so the open below, without O_NOCTTY, can acquire
    // this one.
    setsid();
    const int tty = open(slaveName.c_str(), O_RDWR);  // becomes the controlling terminal
    if (tty < 0) _exit(126);
    dup2(tty, 0);
    dup2(tty, 1);
    dup2(tty, 2);
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    if (!asJob) {
      execv(raw[0], raw.data());
      _exit(127);
    }
    // A small shell: the program in its own foreground group; this one waits, through stops.
    signal(SIGTTOU, SIG_IGN);
    const pid_t program = fork();
    if (program < 0) _exit(126);
    if (program == 0) {
      // Shell and program both set the group and the foreground, so it holds whichever runs first.
      // Calling tcsetpgrp from a background group raises SIGTTOU, hence the ignore; an ignored
      // signal survives execv, hence the reset.
      setpgid(0, 0);
      tcsetpgrp(0, getpid());
      signal(SIGTTOU, SIG_DFL);
      execv(raw[0], raw.data());
      _exit(127);
    }
    setpgid(program, program);
    tcsetpgrp(0, program);
    if (write(pidPipe[1], &program, sizeof program) != sizeof program) _exit(126);
    for (;;) {
      int status = 0;
      // WUNTRACED also reports stops; these match neither test below, so the loop waits again.
      // Death by SIGKILL, 9, becomes status 137.
      if (waitpid(program, &status, WUNTRACED) < 0) _exit(126);
      if (WIFEXITED(status)) _exit(WEXITSTATUS(status));
      if (WIFSIGNALED(status)) _exit(128 + WTERMSIG(status));
    }
  }
  if (asJob) {
    // With this copy closed, a shell that fails before its fork gives end of file and not an
    // endless read.
    close(pidPipe[1]);
    pid_t program = -1;
    const bool told = read(pidPipe[0], &program, sizeof program) == sizeof program;
    close(pidPipe[0]);
    if (!told) return false;
    programPid_ = program;
  }
  return true;
}

bool PtyProgram::WaitForStop() {
  const long end = NowMs() + kPatienceMs;
  const std::string statPath = "/proc/" + std::to_string(Pid()) + "/stat";
  for (;;) {
    // The state is the field after the parenthesised name: "T" while stopped.
    std::string stat;
    if (FILE* file = std::fopen(statPath.c_str(), "r")) {
      char buffer[512];
      const std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
      std::fclose(file);
      stat.assign(buffer, n);
    }
    // The name may itself hold a parenthesis, so the last one counts; two characters on, past the
    // space, stands the state.
    const std::size_t close = stat.rfind(')');
    if (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'T') {
      return true;
    }
    if (NowMs() > end) return false;
    usleep(2000);
  }
}

bool PtyProgram::SetLineModeAndEcho() {
  termios mode{};
  if (tcgetattr(slave_, &mode) != 0) return false;
  mode.c_lflag |= ICANON | ECHO;
  return tcsetattr(slave_, TCSANOW, &mode) == 0;
}

bool PtyProgram::WaitForOutput(const std::string& text) {
  const long end = NowMs() + kPatienceMs;
  // The search covers everything gathered so far, so text split between two reads is found, and
  // text already seen returns at once.
  while (output_.find(text) == std::string::npos) {
    const long left = end - NowMs();
    if (left <= 0) return false;
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

bool PtyProgram::LineModeAndEcho() {
  termios mode{};
  if (tcgetattr(slave_, &mode) != 0) return false;
  return (mode.c_lflag & ICANON) && (mode.c_lflag & ECHO);
}

// Ends as soon as either line mode or echo is off.
bool PtyProgram::WaitForRawMode() {
  const long end = NowMs() + kPatienceMs;
  while (LineModeAndEcho()) {
    if (NowMs() > end) return false;
    usleep(2000);
  }
  return true;
}

bool PtyProgram::Type(const std::string& keys) {
  return write(master_, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
}

int PtyProgram::WaitForEnd() {
  const long end = NowMs() + kPatienceMs;
  for (;;) {
    int status = 0;
    const pid_t got = waitpid(pid_, &status, WNOHANG);
    if (got == pid_) {
      ended_ = true;
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
      return -1;
    }
    if (NowMs() > end) return -1;
    // Reading while waiting keeps the terminal's buffer from filling, which would block the
    // program in a write before it could exit.
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, 2) > 0) {
      char buffer[4096];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n > 0) output_.append(buffer, static_cast<std::size_t>(n));
    }
  }
}

}  // namespace traseu::test
