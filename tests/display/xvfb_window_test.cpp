// The program's real window on an X server of its own (Xvfb): what it shows while the program
// waits for Enter is the chart of the --png, scaled up by whole pixels; Enter in the window, a
// line on the console and the window's redraw. Skipped, with a message, where Xvfb cannot start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "display/canvas.h"
#include "driver/label_window.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using Clock = std::chrono::steady_clock;

// How long a state may take to come before the test gives up on it: only a bound on a hang,
// never a wait in itself (a loaded machine may need all of it).
constexpr double kPatience = 120;

// Answers for a Venus chart of 2024 (band layout), the first "\n" for the title screen.
const char kVenus[] = "\n2024\n2\n17\n14\n15\n7\n3\n1\n6\nd\nd\n30\n";
const char kTitle[] = "traseu - VENUS 2024";

std::string Offsets() {
  std::string text;
  for (int k = 0; k < 26; ++k) text += "0\n";
  return text;
}

// Polls until ready() or the time is up; gives ready()'s last answer.
template <typename Ready>
bool WaitUntil(Ready ready, double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    if (ready()) return true;
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A complete PNG ends with its IEND chunk.
bool PngComplete(const std::string& path) {
  const std::string bytes = test::ReadFile(path);
  return bytes.size() > 12 && bytes.compare(bytes.size() - 8, 4, "IEND") == 0;
}

// An X server of the test's own, on a display number it picks itself.
class XvfbWindow : public testing::Test {
 protected:
  void SetUp() override {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    xvfb_ = fork();
    if (xvfb_ == 0) {
      const int null = open("/dev/null", O_RDWR);
      dup2(null, 0);
      dup2(null, 1);
      dup2(null, 2);
      close(ready[0]);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    // Xvfb writes its display number on the descriptor once it takes connections. -noreset:
    // without it the server starts afresh whenever its last client leaves (the program between
    // two passes, a probe of the test) and refuses connections meanwhile.
    std::string number;
    const auto end = Clock::now() + std::chrono::duration<double>(kPatience);
    while (Clock::now() < end) {
      pollfd p{ready[0], POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char c;
      if (read(ready[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(ready[0]);
    if (number.empty()) {
      StopXvfb();
      GTEST_SKIP() << "Xvfb cannot start here: the real window test is skipped";
    }
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr) savedDisplay_ = display;
    hadDisplay_ = display != nullptr;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    dir_ = test::MakeTempDir();
  }

  void TearDown() override {
    if (program_ > 0) {
      kill(program_, SIGKILL);
      waitpid(program_, nullptr, 0);
    }
    if (input_ >= 0) close(input_);
    StopXvfb();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
    if (hadDisplay_) {
      setenv("DISPLAY", savedDisplay_.c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
  }

  void StopXvfb() {
    if (xvfb_ <= 0) return;
    kill(xvfb_, SIGTERM);
    waitpid(xvfb_, nullptr, 0);
    xvfb_ = -1;
  }

  // Starts traseu with a window, its stdin a pipe the test writes into, stdout and stderr files.
  void Start(const std::vector<std::string>& args) {
    int in[2];
    ASSERT_EQ(pipe(in), 0);
    program_ = fork();
    if (program_ == 0) {
      dup2(in[0], 0);
      close(in[0]);
      close(in[1]);
      const int out = open((dir_ + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open((dir_ + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, 1);
      dup2(err, 2);
      std::vector<char*> argv{const_cast<char*>(TRASEU_BINARY)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(in[0]);
    input_ = in[1];
  }

  void Type(const std::string& text) {
    ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  std::string Out() const { return test::ReadFile(dir_ + "/out"); }

  bool Running() const { return waitpid(program_, nullptr, WNOHANG) == 0; }

  // The window with the chart's title once it is mapped: its id and size; false when there is
  // none within the time.
  bool FindWindow(std::string& id, int& width, int& height, double seconds = kPatience) {
    return WaitUntil(
        [&] {
          const test::RunResult info = test::RunCommand({"xwininfo", "-name", kTitle}, "");
          if (info.status != 0 || info.out.find("IsViewable") == std::string::npos) return false;
          const std::size_t at = info.out.find("Window id: ");
          const std::size_t w = info.out.find("Width: ");
          const std::size_t h = info.out.find("Height: ");
          if (at == std::string::npos || w == std::string::npos || h == std::string::npos)
            return false;
          id = info.out.substr(at + 11, info.out.find(' ', at + 11) - at - 11);
          width = std::atoi(info.out.c_str() + w + 7);
          height = std::atoi(info.out.c_str() + h + 8);
          return true;
        },
        seconds);
  }

  // Presses the keys (down and up) in the window, then only presses last: a key that ends the
  // wait closes the window at once, and its release would be sent to a window that is gone
  // (xdotool then fails with BadWindow although the key did its work).
  static test::RunResult PressKeys(const std::string& id, const std::vector<std::string>& keys,
                                   const std::string& last) {
    std::vector<std::string> command{"xdotool"};
    for (const std::string& key : keys) command.insert(command.end(), {"key", "--window", id, key});
    command.insert(command.end(), {"keydown", "--window", id, last});
    return test::RunCommand(command, "");
  }

  // What the program and the server show when a window does not come.
  std::string Diagnosis() {
    const std::string out = Out();
    return std::string("no window; the program ") + (Running() ? "runs" : "has ended") +
           ", stderr: \"" + test::ReadFile(dir_ + "/err") + "\", stdout ends: \"" +
           out.substr(out.size() > 200 ? out.size() - 200 : 0) + "\", windows:\n" +
           test::RunCommand({"xwininfo", "-root", "-tree"}, "").out;
  }

  bool WindowGone() {
    return WaitUntil(
        [&] {
          return test::RunCommand({"xwininfo", "-name", kTitle}, "").status != 0;
        },
        kPatience);
  }

  // The window's pixels as a PNG, through xwd and netpbm.
  test::Image Screenshot(const std::string& id) {
    const std::string shot = dir_ + "/shot.png";
    const test::RunResult run = test::RunCommand(
        {"sh", "-c", "xwd -silent -id " + id + " | xwdtopnm 2>/dev/null | pnmtopng > " + shot}, "");
    EXPECT_EQ(run.status, 0) << run.err;
    return test::ReadPng(shot);
  }

  // Pixels of the screenshot that differ from the chart scaled by scale, and the first of them.
  static int Differences(const test::Image& shot, const test::Image& chart, int scale,
                         std::string& first) {
    int wrong = 0;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        const unsigned want = PaletteRgb(chart.Index(x / scale, y / scale));
        if (shot.Rgb(x, y) == want) continue;
        if (wrong++ == 0) {
          char text[96];
          std::snprintf(text, sizeof text, "%d,%d is %06x, the chart %06x", x, y, shot.Rgb(x, y),
                        want);
          first = text;
        }
      }
    }
    return wrong;
  }

  pid_t xvfb_ = -1;
  pid_t program_ = -1;
  int input_ = -1;
  std::string dir_;
  std::string savedDisplay_;
  bool hadDisplay_ = false;
};

TEST_F(XvfbWindow, ShowsThePngScaledUpAndWaitsForEnterInTheWindowOrALine) {
  const std::string png = dir_ + "/chart.png";
  Start({"--data", test::DataDir(), "--png", png});
  Type(kVenus);

  // Pass 1: the window shows what the --png holds, at the largest whole scale of 1280x1024.
  std::string id;
  int width = 0, height = 0;
  ASSERT_TRUE(FindWindow(id, width, height)) << Diagnosis();
  ASSERT_TRUE(WaitUntil([&] { return PngComplete(png); }, kPatience)) << "no PNG";
  const test::Image chart = test::ReadPng(png);
  ASSERT_EQ(chart.width, 640);
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 960);
  std::string first;
  int wrong = -1;
  // The window is updated just before the PNG is written: wait until the server shows it.
  WaitUntil(
      [&] {
        const test::Image shot = Screenshot(id);
        if (shot.width != width || shot.height != height) return false;
        wrong = Differences(shot, chart, 2, first);
        return wrong == 0;
      },
      kPatience);
  EXPECT_EQ(wrong, 0) << first;

  // Another key goes first and does nothing (the pushed-event tests show that alone); then the
  // keypad's Enter ends the wait and closes the window.
  {
    const test::RunResult press = PressKeys(id, {"a"}, "KP_Enter");
    ASSERT_EQ(press.status, 0) << press.err << Diagnosis();
  }
  ASSERT_TRUE(WaitUntil([&] { return Count(Out(), "<c> pentru continuare") == 1; }, kPatience));
  EXPECT_TRUE(WindowGone());

  // Pass 2: a line typed ahead with the corrections ends the wait as soon as the chart is done.
  Type("c" + Offsets() + "\n");
  ASSERT_TRUE(WaitUntil([&] { return Count(Out(), "<c> pentru continuare") == 2; }, kPatience));

  // Pass 3: the window opens again; the main Enter key ends the wait.
  ASSERT_TRUE(WindowGone());
  Type("c" + Offsets());
  ASSERT_TRUE(FindWindow(id, width, height)) << Diagnosis();
  {
    const test::RunResult press = PressKeys(id, {}, "Return");
    ASSERT_EQ(press.status, 0) << press.err << Diagnosis();
  }
  ASSERT_TRUE(WaitUntil([&] { return Count(Out(), "<c> pentru continuare") == 3; }, kPatience));
  Type("\x1b");
  int status = -1;
  ASSERT_TRUE(
      WaitUntil([&] { return waitpid(program_, &status, WNOHANG) == program_; }, kPatience));
  program_ = -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // The window was shown and a PNG asked for: nothing to tell on stderr but the hint after
  // each of the three charts, the one of the window.
  EXPECT_EQ(test::ReadFile(dir_ + "/err"),
            std::string(kWindowWaitHint) + kWindowWaitHint + kWindowWaitHint);
}

}  // namespace
}  // namespace traseu
