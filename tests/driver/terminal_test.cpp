// The program on a terminal (a pseudo-terminal here): keys are read in raw mode, and the
// terminal gets its echo and line mode back on every way out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <string>

namespace traseu {
namespace {

// How long the program may take to come to a key read or to end; a run that passes takes
// milliseconds, this only keeps a broken one from hanging the suite.
constexpr int kPatienceMs = 10000;

long NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

// traseu running with a pseudo-terminal as its controlling terminal, stdin, stdout and stderr.
class TerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master_, 0);
    ASSERT_EQ(grantpt(master_), 0);
    ASSERT_EQ(unlockpt(master_), 0);
    const char* name = ptsname(master_);
    ASSERT_NE(name, nullptr);
    slaveName_ = name;
    slave_ = open(name, O_RDWR | O_NOCTTY);
    ASSERT_GE(slave_, 0);
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      setsid();
      const int tty = open(slaveName_.c_str(), O_RDWR);  // becomes the controlling terminal
      if (tty < 0) _exit(126);
      dup2(tty, 0);
      dup2(tty, 1);
      dup2(tty, 2);
      execl(TRASEU_BINARY, TRASEU_BINARY, "--no-window", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  void TearDown() override {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }

  // Reads the program's output until it contains text; false when it does not come in time.
  bool WaitForOutput(const std::string& text) {
    const long end = NowMs() + kPatienceMs;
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

  // The terminal's line mode and echo, as the program left them.
  bool LineModeAndEcho() {
    termios mode{};
    if (tcgetattr(slave_, &mode) != 0) return false;
    return (mode.c_lflag & ICANON) && (mode.c_lflag & ECHO);
  }

  // Waits until the program has put the terminal into raw mode for a key.
  bool WaitForRawMode() {
    const long end = NowMs() + kPatienceMs;
    while (LineModeAndEcho()) {
      if (NowMs() > end) return false;
      usleep(2000);
    }
    return true;
  }

  void Type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // The exit status, or 128 + signal; -1 when the program does not end in time.
  int WaitForEnd() {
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
      // Keep the terminal's output drained so that the program never blocks writing.
      pollfd ready{master_, POLLIN, 0};
      if (poll(&ready, 1, 2) > 0) {
        char buffer[4096];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n > 0) output_.append(buffer, static_cast<std::size_t>(n));
      }
    }
  }

  int master_ = -1;
  int slave_ = -1;
  std::string slaveName_;
  pid_t pid_ = -1;
  bool ended_ = false;
  std::string output_;
};

TEST_F(TerminalTest, TitleKeyIsReadRawAndEscEndsWithTheTerminalRestored) {
  ASSERT_TRUE(WaitForOutput("<Esc> pentru iesire"));
  EXPECT_EQ(output_.rfind("\x1b[2J\x1b[H", 0), 0u);  // the screen is cleared on a terminal
  ASSERT_TRUE(WaitForRawMode());
  Type("\x1b");
  EXPECT_EQ(WaitForEnd(), 0);
  EXPECT_TRUE(LineModeAndEcho());
}

TEST_F(TerminalTest, AnArrowKeyIsNotEsc) {
  ASSERT_TRUE(WaitForRawMode());
  Type("\x1b[A");
  ASSERT_TRUE(WaitForOutput("ANUL = "));  // the dialog began
  EXPECT_TRUE(LineModeAndEcho());         // answers are typed in line mode, with echo
  Type("abc\n");
  EXPECT_EQ(WaitForEnd(), 1);
  EXPECT_TRUE(WaitForOutput("nu este un numar intreg"));
  EXPECT_TRUE(LineModeAndEcho());
}

TEST_F(TerminalTest, SigtermDuringAKeyRestoresTheTerminal) {
  ASSERT_TRUE(WaitForRawMode());
  kill(pid_, SIGTERM);
  EXPECT_EQ(WaitForEnd(), 128 + SIGTERM);  // the signal still ends the program
  EXPECT_TRUE(LineModeAndEcho());
}

TEST_F(TerminalTest, CtrlCDuringAKeyRestoresTheTerminal) {
  ASSERT_TRUE(WaitForRawMode());
  Type("\x03");  // SIGINT from the terminal: raw mode keeps the signal keys
  EXPECT_EQ(WaitForEnd(), 128 + SIGINT);
  EXPECT_TRUE(LineModeAndEcho());
}

}  // namespace
}  // namespace traseu
