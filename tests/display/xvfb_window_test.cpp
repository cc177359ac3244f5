// The program's real window on an X server of its own (Xvfb): what it shows while the program
// waits for Enter is the chart of the --png, scaled up by whole pixels; Enter in the window, a
// line on the console and the window's redraw; the date labels dragged with the mouse and moved
// with the keys, their offsets saved. Skipped, with a message, where Xvfb cannot start.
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

#include "base/failure.h"
#include "classic/label_boxes.h"
#include "display/canvas.h"
#include "driver/label_options.h"
#include "driver/label_window.h"
#include "driver/labels_file.h"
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

  // True once the window has the keyboard's focus: SDL gives it to each window it shows when
  // there is no window manager, as here.
  static bool Focused(const std::string& id) {
    return WaitUntil(
        [&] {
          const test::RunResult focus = test::RunCommand({"xdotool", "getwindowfocus"}, "");
          return focus.status == 0 && std::strtoul(focus.out.c_str(), nullptr, 10) ==
                                          std::strtoul(id.c_str(), nullptr, 0);
        },
        kPatience);
  }

  // Presses and releases the keys, then last, in the window once it has the focus: through the
  // server's own keyboard (XTEST), as a user's keys come. (xdotool's --window would do the same
  // for the focused window; a key only pressed there stays down in the server and repeats into
  // the next window that takes the focus, where it ends the wait on its own.) The release of
  // a key that ends the wait goes to whatever has the focus after the window is gone.
  static test::RunResult PressKeys(const std::string& id, const std::vector<std::string>& keys,
                                   const std::string& last) {
    if (!Focused(id)) return test::RunResult{1, "", "the window never had the focus"};
    std::vector<std::string> command{"xdotool", "key"};
    command.insert(command.end(), keys.begin(), keys.end());
    command.push_back(last);
    return test::RunCommand(command, "");
  }

  // Runs xdotool with the arguments; its failure fails the test.
  static void Xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), args.begin(), args.end());
    const test::RunResult run = test::RunCommand(command, "");
    ASSERT_EQ(run.status, 0) << run.err;
  }

  // The window's title now; empty when it cannot be read.
  static std::string Title(const std::string& id) {
    const test::RunResult run = test::RunCommand({"xdotool", "getwindowname", id}, "");
    if (run.status != 0) return "";
    std::string title = run.out;
    while (!title.empty() && title.back() == '\n') title.pop_back();
    return title;
  }

  // Waits until the title of the window shows label k with its offsets: the program has taken
  // every input sent before.
  static void ExpectLabelTitle(const std::string& id, int k, int x, int y) {
    const std::string want = std::string(kTitle) + " - " + LabelName(k) +
                             ": x=" + std::to_string(x) + " y=" + std::to_string(y);
    std::string seen;
    EXPECT_TRUE(WaitUntil(
        [&] {
          seen = Title(id);
          return seen == want;
        },
        kPatience))
        << "the title is \"" << seen << "\", not \"" << want << "\"";
  }

  // A key pressed and released in the window, then the title it leads to.
  static void KeyTo(const std::string& id, const std::string& key, int k, int x, int y) {
    const test::RunResult press = PressKeys(id, {}, key);
    ASSERT_EQ(press.status, 0) << press.err;
    ExpectLabelTitle(id, k, x, y);
  }

  // Ends the wait with the main Enter key and waits for the correction prompt of pass pass.
  void EnterTo(const std::string& id, std::size_t pass) {
    const test::RunResult press = PressKeys(id, {}, "Return");
    ASSERT_EQ(press.status, 0) << press.err << Diagnosis();
    ASSERT_TRUE(WaitUntil([&] { return Count(Out(), "<c> pentru continuare") == pass; }, kPatience))
        << Diagnosis();
  }

  // The offsets a labels file holds; all 0, with a failure, when it cannot be read.
  static LabelCorrections Saved(const std::string& path) {
    LabelCorrections c;
    try {
      ReadLabelsFile(path.c_str(), c);
    } catch (const Failure& failure) {
      ADD_FAILURE() << failure.what();
    }
    return c;
  }

  static void ExpectOffsets(const LabelCorrections& got, const LabelCorrections& want) {
    for (int k = 1; k <= 13; ++k) {
      EXPECT_EQ(got.x[k], want.x[k]) << "x[" << k << "]";
      EXPECT_EQ(got.y[k], want.y[k]) << "y[" << k << "]";
    }
  }

  // The PNG of a batch run of the same chart from a labels file: what the window's chart is to
  // be, drawn afresh.
  test::Image BatchPng(const std::string& labels) {
    const std::string png = dir_ + "/batch.png";
    const test::RunResult run = test::RunTraseu(
        {"--data", test::DataDir(), "--batch", "--labels", labels, "--png", png}, kVenus + 1);
    EXPECT_EQ(run.status, 0) << run.err;
    return test::ReadPng(png);
  }

  // Ends the run with Esc at the correction prompt; its exit status must be 0.
  void Leave() {
    Type("\x1b");
    int status = -1;
    ASSERT_TRUE(
        WaitUntil([&] { return waitpid(program_, &status, WNOHANG) == program_; }, kPatience));
    program_ = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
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
  Leave();
  // The window was shown and a PNG asked for: nothing to tell on stderr but the hint after
  // each of the three charts, the one of the window.
  EXPECT_EQ(test::ReadFile(dir_ + "/err"),
            std::string(kWindowWaitHint) + kWindowWaitHint + kWindowWaitHint);
}

// The window pixel at the middle of label k's texts with the corrections, and the window's scale.
void LabelInWindow(const LabelCorrections& corrections, int k, int scale, int& x, int& y) {
  // The program's chart is 640 by 480 (other tests leave the canvas at other sizes).
  ResizeCanvas(640, 480);
  ChartSettings settings = test::SettingsFromAnswers(kVenus + 1);
  MarkPoints marks;
  FindMarkPoints(settings, marks);
  const DateLabelBoxes boxes =
      DateLabelAt(k, marks.x[k], marks.y[k], corrections.x[k], corrections.y[k]);
  x = (boxes.text.x1 + boxes.text.x2) / 2 * scale + scale / 2;
  y = (boxes.text.y1 + boxes.text.y2) / 2 * scale + scale / 2;
}

TEST_F(XvfbWindow, ADragMovesOneLabelByTheDraggedDistanceOverTheScaleAndItIsSaved) {
  // Labels read from a file; label 3 starts at (4, 2).
  LabelCorrections start;
  for (int k = 1; k <= 13; ++k) {
    start.x[k] = static_cast<std::int16_t>(k % 3);
    start.y[k] = static_cast<std::int16_t>(-(k % 2));
  }
  start.x[3] = 4;
  start.y[3] = 2;
  const std::string in = dir_ + "/in.lab";
  const std::string saved = dir_ + "/saved.lab";
  const std::string png = dir_ + "/chart.png";
  WriteLabelsFile(in.c_str(), start);
  Start({"--data", test::DataDir(), "--labels", in, "--save-labels", saved, "--png", png});
  Type(kVenus);
  std::string id;
  int width = 0, height = 0;
  ASSERT_TRUE(FindWindow(id, width, height)) << Diagnosis();
  const int scale = width / 640;
  ASSERT_GE(scale, 2);
  int x = 0, y = 0;
  LabelInWindow(start, 3, scale, x, y);

  // Pressed on its texts, label 3 is selected; the pointer moved with the button down drags
  // it, through a first stop to 15 scale pixels right and 9 up.
  ASSERT_TRUE(Focused(id));
  Xdotool({"mousemove", "--window", id, std::to_string(x), std::to_string(y)});
  Xdotool({"mousedown", "1"});
  ExpectLabelTitle(id, 3, 4, 2);
  Xdotool({"mousemove", "--window", id, std::to_string(x + 7 * scale), std::to_string(y + scale)});
  ExpectLabelTitle(id, 3, 11, 3);
  Xdotool(
      {"mousemove", "--window", id, std::to_string(x + 15 * scale), std::to_string(y - 9 * scale)});
  ExpectLabelTitle(id, 3, 19, -7);
  Xdotool({"mouseup", "1"});
  EnterTo(id, 1);

  // Saved at once with only label 3 changed, and the PNG written again: the chart a batch run
  // draws from the saved file.
  LabelCorrections want = start;
  want.x[3] = 19;
  want.y[3] = -7;
  ExpectOffsets(Saved(saved), want);
  const test::Image kept = test::ReadPng(png);
  const test::Image fresh = BatchPng(saved);
  ASSERT_EQ(kept.width, 640);
  EXPECT_TRUE(kept.index == fresh.index) << "the PNG is not the chart with the moved label";
  // The window is gone and the title was given back: the next window has the chart's name.
  EXPECT_TRUE(WindowGone());
  Leave();
}

TEST_F(XvfbWindow, KeysMoveTheSelectedLabelAndEscPutsBackTheOffsetsThePassOpenedWith) {
  const std::string saved = dir_ + "/saved.lab";
  const std::string png = dir_ + "/chart.png";
  Start({"--data", test::DataDir(), "--save-labels", saved, "--png", png});
  Type(kVenus);
  std::string id;
  int width = 0, height = 0;
  ASSERT_TRUE(FindWindow(id, width, height)) << Diagnosis();

  // Pass 1: Tab and Shift+Tab choose, the arrows move by 1, with Shift by 10.
  KeyTo(id, "Tab", 1, 0, 0);
  KeyTo(id, "Tab", 2, 0, 0);
  KeyTo(id, "Tab", 3, 0, 0);
  KeyTo(id, "shift+Tab", 2, 0, 0);
  KeyTo(id, "Right", 2, 1, 0);
  KeyTo(id, "Right", 2, 2, 0);
  KeyTo(id, "shift+Down", 2, 2, 10);
  KeyTo(id, "Up", 2, 2, 9);
  KeyTo(id, "shift+Left", 2, -8, 9);
  // Esc puts label 2 back and keeps it selected; then label 3 is moved alone.
  KeyTo(id, "Escape", 2, 0, 0);
  KeyTo(id, "Tab", 3, 0, 0);
  KeyTo(id, "shift+Right", 3, 10, 0);
  KeyTo(id, "shift+Up", 3, 10, -10);
  EnterTo(id, 1);
  LabelCorrections want;
  want.x[3] = 10;
  want.y[3] = -10;
  ExpectOffsets(Saved(saved), want);
  EXPECT_TRUE(test::ReadPng(png).index == BatchPng(saved).index);

  // Pass 2 opens with typed offsets (saved as typed); the keys move label 13, Esc puts back the
  // typed ones, and Enter keeps them: the file still holds what was typed.
  std::string typed;
  LabelCorrections entry;
  for (int k = 1; k <= 13; ++k) {
    entry.x[k] = static_cast<std::int16_t>(k);
    entry.y[k] = static_cast<std::int16_t>(k % 2 == 0 ? -k : k);
    typed += std::to_string(entry.x[k]) + "\n" + std::to_string(entry.y[k]) + "\n";
  }
  ASSERT_TRUE(WindowGone());
  Type("c" + typed);
  ASSERT_TRUE(FindWindow(id, width, height)) << Diagnosis();
  ExpectOffsets(Saved(saved), entry);
  KeyTo(id, "shift+Tab", 13, 13, 13);
  KeyTo(id, "shift+Up", 13, 13, 3);
  KeyTo(id, "Up", 13, 13, 2);
  KeyTo(id, "shift+Tab", 12, 12, -12);
  KeyTo(id, "Left", 12, 11, -12);
  KeyTo(id, "Escape", 12, 12, -12);
  EnterTo(id, 2);
  ExpectOffsets(Saved(saved), entry);
  EXPECT_TRUE(test::ReadPng(png).index == BatchPng(saved).index);
  Leave();
  // Each chart's hint, that of the window.
  EXPECT_EQ(test::ReadFile(dir_ + "/err"), std::string(kWindowWaitHint) + kWindowWaitHint);
}

}  // namespace
}  // namespace traseu
