// The window: its scale, what it shows, the wait for Enter, on SDL's dummy video driver (no
// display needed). The real window under Xvfb is in xvfb_window_test.cpp.
#include "display/window.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "base/failure.h"
#include "display/canvas.h"
#include "display/console.h"
#include "display/console_ready.h"
#include "display/enter_wait.h"
#include "display/graphics.h"
#include "display_fixture.h"
#include "driver/flow.h"
#include "driver/label_window.h"
#include "measure/year_chart_settings.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using test::OpenCanvas;

TEST(WindowScale, IsTheLargestWholeScaleThatFitsAndAtLeastOne) {
  struct Case {
    int width, height, areaWidth, areaHeight, want;
  };
  const Case cases[] = {
      {640, 480, 1280, 1024, 2},                               // 1920 by 1440 would not fit
      {640, 480, 1920, 1080, 2},                               // the height decides
      {640, 480, 1279, 1024, 1},                               // one pixel short of twice the width
      {640, 480, 3840, 2160, 4}, {2000, 1500, 1280, 1024, 1},  // larger than the desktop: 1:1
      {640, 480, 0, 0, 1},                                     // no desktop size known
      {1, 1, 1280, 1024, 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.width << "x" << c.height << " in " << c.areaWidth << "x" << c.areaHeight);
    EXPECT_EQ(LargestScale(c.width, c.height, c.areaWidth, c.areaHeight), c.want);
  }
}

// A window on SDL's dummy driver, whose framebuffer is an ordinary surface the test can read.
class DummyWindow : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SetWindowWanted(true);
    SetWindowTitle("traseu - MARTE 2027");
  }
  void TearDown() override {
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
    CloseGraph();
    SetWindowWanted(false);
    unsetenv("SDL_VIDEODRIVER");
    ConsoleUse(stdin, stdout);
    if (input_ != nullptr) std::fclose(input_);
  }
  // The console reads text from now on.
  void Console(const std::string& text) {
    contents_ = text;
    input_ = contents_.empty() ? std::fopen("/dev/null", "r")
                               : fmemopen(contents_.data(), contents_.size(), "r");
    ConsoleUse(input_, stdout);
  }
  // The window's colour at a screen pixel, as 0xRRGGBB.
  static std::uint32_t Shown(int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(chartWindow.window);
    std::uint32_t value = 0;
    std::memcpy(&value,
                static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch +
                    x * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
  }
  static void Push(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(chartWindow.window);
    event.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  static void PushKey(SDL_Keycode key, bool shift) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(chartWindow.window);
    event.key.keysym.sym = key;
    event.key.keysym.mod = shift ? KMOD_LSHIFT : KMOD_NONE;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  static void PushButton(bool down, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(chartWindow.window);
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  static void PushMotion(int x, int y, bool held) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(chartWindow.window);
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = held ? SDL_BUTTON_LMASK : 0;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  static void PushClose() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(chartWindow.window);
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  // A Mars chart of 2027 on two stars and one figure, its data in dir_.
  ChartSettings SmallChart() {
    dir_ = test::MakeTempDir();
    test::WriteDataDir(dir_, test::CatalogueBytes({{5.9, 7.4, 0.5}, {22.5, 5.0, 1.5}}),
                       test::FigureHeaderLine("Pegasus", 2) + test::FigurePointLine(22.5, 5.0) +
                           test::FigurePointLine(23.0, -2.0) + test::FigureHeaderLine("gata!", 0));
    // The year's chart in other colours, with the figure but without its name.
    ChartSettings settings = YearChartSettings(3, 2027);
    settings.marginColour = 11;
    settings.constellationColour = 9;
    settings.namesAnswer[0] = '\0';
    return settings;
  }
  DataFiles SmallFiles() const { return DataFiles{dir_ + "/saostele.dat", dir_ + "/constm.dat"}; }
  std::string contents_;
  FILE* input_ = nullptr;
  std::string dir_;
};

TEST_F(DummyWindow, InitGraphOpensItScaledToTheDesktopAndCloseGraphClosesIt) {
  OpenCanvas(100, 70);
  ASSERT_TRUE(WindowOpen()) << SDL_GetError();
  SDL_Rect area;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &area), 0);
  EXPECT_EQ(chartWindow.scale, LargestScale(100, 70, area.w, area.h));
  EXPECT_GT(chartWindow.scale, 1);
  int w = 0, h = 0;
  SDL_GetWindowSize(chartWindow.window, &w, &h);
  EXPECT_EQ(w, 100 * chartWindow.scale);
  EXPECT_EQ(h, 70 * chartWindow.scale);
  EXPECT_STREQ(SDL_GetWindowTitle(chartWindow.window), "traseu - MARTE 2027");
  CloseGraph();
  EXPECT_FALSE(WindowOpen());
  // A redraw opens it again; a new title reaches the open window.
  OpenCanvas(100, 70);
  EXPECT_TRUE(WindowOpen());
  SetWindowTitle("traseu - NEPTUN 2030");
  EXPECT_STREQ(SDL_GetWindowTitle(chartWindow.window), "traseu - NEPTUN 2030");
}

TEST_F(DummyWindow, ShowsEachPixelAsABlockInTheScreenPalette) {
  OpenCanvas(37, 23);
  ASSERT_TRUE(WindowOpen());
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 37; ++x) PutPixel(x, y, (x * 3 + y * 5 + x * y) % 16);
  PresentCanvas();
  const int s = chartWindow.scale;
  for (int y = 0; y < 23 * s; ++y) {
    for (int x = 0; x < 37 * s; ++x) {
      ASSERT_EQ(Shown(x, y), PaletteRgb(CanvasPixel(x / s, y / s))) << x << "," << y;
    }
  }
}

TEST_F(DummyWindow, ALongPassIsShownWhileItDraws) {
  OpenCanvas(64, 48);
  ASSERT_TRUE(WindowOpen());
  PutPixel(5, 6, 12);
  EXPECT_EQ(Shown(5 * chartWindow.scale, 6 * chartWindow.scale), PaletteRgb(0));
  SDL_Delay(static_cast<Uint32>(kPresentInterval) + 10);
  // The next look at the clock comes within kOperationsPerClockCheck operations.
  for (unsigned i = 0; i < kOperationsPerClockCheck; ++i) PutPixel(0, 0, 1);
  EXPECT_EQ(Shown(5 * chartWindow.scale, 6 * chartWindow.scale), PaletteRgb(12));
}

TEST_F(DummyWindow, TheDrawPassShowsEachOfItsSteps) {
  // A pass on small data takes milliseconds, far below the update interval: only the updates
  // after each step show it progressing.
  const ChartSettings settings = SmallChart();
  ResizeCanvas(640, 480);
  OpenGraphics();
  ASSERT_TRUE(WindowOpen());
  const unsigned before = chartWindow.presents;
  DrawPass(settings, SmallFiles());
  // Frame, stars, figures, the margin, the scale: the track follows and the wait shows it.
  EXPECT_GE(chartWindow.presents - before, 5u);
}

// What a wait's handler was given.
struct Taken {
  std::vector<WindowInput> inputs;
  int redraws = 0;
  std::size_t takenAtRedraw = 0;  // inputs taken before the last redraw
};

bool TakeAll(const WindowInput& input, void* context) {
  auto& taken = *static_cast<Taken*>(context);
  taken.inputs.push_back(input);
  return input.event != WindowEvent::Tab;  // everything but Tab asks for a redraw
}

void CountRedraw(void* context) {
  auto& taken = *static_cast<Taken*>(context);
  ++taken.redraws;
  taken.takenAtRedraw = taken.inputs.size();
}

TEST_F(DummyWindow, TheWaitHandsTheOtherInputsOnAndRedrawsOnceForAllThatArePending) {
  for (const bool byConsole : {false, true}) {
    SCOPED_TRACE(byConsole ? "ended by a console line" : "ended by Enter");
    Console(byConsole ? "\n" : "line typed later\n");
    OpenCanvas(64, 48);
    ASSERT_TRUE(WindowOpen());
    PushKey(SDLK_TAB, true);
    PushButton(true, SDL_BUTTON_LEFT, 30, 41);
    PushMotion(-5, 77, true);
    PushButton(true, SDL_BUTTON_RIGHT, 1, 1);  // not the left button: nothing
    PushKey(SDLK_a, false);                    // nor another key
    PushButton(false, SDL_BUTTON_LEFT, -5, 77);
    PushKey(SDLK_ESCAPE, false);
    PushKey(SDLK_LEFT, false);
    PushKey(SDLK_RIGHT, true);
    PushKey(SDLK_UP, false);
    PushKey(SDLK_DOWN, false);
    PushMotion(9, 8, false);
    if (!byConsole) Push(SDLK_RETURN);
    Taken taken;
    WaitHandler handler;
    handler.take = TakeAll;
    handler.redraw = CountRedraw;
    handler.context = &taken;
    EXPECT_EQ(WaitForEnter("asteptare", &handler),
              byConsole ? WaitEnd::ConsoleLine : WaitEnd::WindowEnter);
    struct Want {
      WindowEvent event;
      int x, y;
      bool shift, held;
    };
    const Want want[] = {
        {WindowEvent::Tab, 0, 0, true, false},      {WindowEvent::ButtonDown, 30, 41, false, false},
        {WindowEvent::Motion, -5, 77, false, true}, {WindowEvent::ButtonUp, -5, 77, false, false},
        {WindowEvent::Escape, 0, 0, false, false},  {WindowEvent::Left, 0, 0, false, false},
        {WindowEvent::Right, 0, 0, true, false},    {WindowEvent::Up, 0, 0, false, false},
        {WindowEvent::Down, 0, 0, false, false},    {WindowEvent::Motion, 9, 8, false, false},
    };
    ASSERT_EQ(taken.inputs.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(taken.inputs[i].event, want[i].event);
      EXPECT_EQ(taken.inputs[i].x, want[i].x);
      EXPECT_EQ(taken.inputs[i].y, want[i].y);
      EXPECT_EQ(taken.inputs[i].shift, want[i].shift);
      EXPECT_EQ(taken.inputs[i].held, want[i].held);
    }
    // One drawing for all the pending inputs, after the last of them, before the wait ends.
    EXPECT_EQ(taken.redraws, 1);
    EXPECT_EQ(taken.takenAtRedraw, std::size(want));
    if (!byConsole) {
      EXPECT_EQ(ReadKey("dupa asteptare"), 'l');
    }
    CloseGraph();
    std::fclose(input_);
    input_ = nullptr;
  }
}

TEST_F(DummyWindow, LabelsMovedInTheWindowAreDrawnAgainWholeAndKeptAtTheEnd) {
  struct Case {
    const char* what;
    bool esc;    // Esc after the moves
    bool close;  // the window closed instead of Enter
  };
  const Case cases[] = {
      {"Enter", false, false}, {"closed", false, true}, {"Esc, then Enter", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChartSettings settings = SmallChart();
    settings.corrections.x[2] = -3;
    ResizeCanvas(640, 480);
    // The pass as the chart opened, and as it is with label 1 moved by Shift+Right and Down,
    // each drawn without a window.
    SetWindowWanted(false);
    ChartSettings moved = settings;
    moved.corrections.x[1] = 10;
    moved.corrections.y[1] = 1;
    std::vector<std::uint8_t> opened, wanted;
    for (const ChartSettings* s : {&settings, &moved}) {
      OpenGraphics();
      DrawPass(*s, SmallFiles());
      (s == &settings ? opened : wanted) = canvas.pixels;
      CloseGraph();
    }
    ASSERT_FALSE(opened == wanted);  // label 1 is on the chart
    SetWindowWanted(true);
    Console("line typed later\n");
    OpenGraphics();
    ASSERT_TRUE(WindowOpen());
    DrawPass(settings, SmallFiles());
    const unsigned before = chartWindow.presents;
    PushKey(SDLK_TAB, false);
    PushKey(SDLK_RIGHT, true);
    PushKey(SDLK_DOWN, false);
    if (c.esc) PushKey(SDLK_ESCAPE, false);
    if (c.close) {
      PushClose();
    } else {
      Push(SDLK_RETURN);
    }
    EXPECT_EQ(WaitMovingLabels(settings, SmallFiles(), "asteptare"), !c.esc);
    EXPECT_EQ(settings.corrections.x[1], c.esc ? 0 : 10);
    EXPECT_EQ(settings.corrections.y[1], c.esc ? 0 : 1);
    EXPECT_EQ(settings.corrections.x[2], -3);
    // The canvas holds the whole pass with the offsets kept, and the window showed it only
    // whole: once at the start of the wait, once after the moves.
    EXPECT_TRUE(canvas.pixels == (c.esc ? opened : wanted));
    EXPECT_EQ(chartWindow.presents - before, 2u);
    const int s = chartWindow.scale;
    int wrong = 0;
    for (int y = 0; y < 480; y += 3) {
      for (int x = 0; x < 640; x += 3)
        wrong += Shown(x * s, y * s) != PaletteRgb(CanvasPixel(x, y));
    }
    EXPECT_EQ(wrong, 0);
    // The title is the chart's again.
    EXPECT_STREQ(SDL_GetWindowTitle(chartWindow.window), "traseu - MARTE 2027");
    EXPECT_EQ(ReadKey("dupa asteptare"), 'l');
    CloseGraph();
    std::fclose(input_);
    input_ = nullptr;
    std::filesystem::remove_all(dir_);
    dir_.clear();
  }
}

TEST_F(DummyWindow, TheWaitEndsOnEitherEnterKeyOrClosingNotOnOtherKeys) {
  struct Case {
    const char* what;
    SDL_Keycode key;  // 0: the window is closed
    WaitEnd want;
  };
  const Case cases[] = {
      {"Enter", SDLK_RETURN, WaitEnd::WindowEnter},
      {"keypad Enter", SDLK_KP_ENTER, WaitEnd::WindowEnter},
      {"closed", 0, WaitEnd::WindowClosed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Console("line typed later\n");
    OpenCanvas(16, 8);
    ASSERT_TRUE(WindowOpen());
    Push(SDLK_a);
    Push(SDLK_SPACE);
    if (c.key == 0) {
      PushClose();
    } else {
      Push(c.key);
    }
    EXPECT_EQ(WaitForEnter("asteptare"), c.want);
    // The console line was not taken.
    EXPECT_EQ(ReadKey("dupa asteptare"), 'l');
    CloseGraph();
    std::fclose(input_);
    input_ = nullptr;
  }
}

TEST_F(DummyWindow, ALineOnTheConsoleEndsTheWaitAndOtherKeysDoNothing) {
  Console("x y\nnext\n");
  OpenCanvas(16, 8);
  ASSERT_TRUE(WindowOpen());
  Push(SDLK_a);
  Push(SDLK_ESCAPE);
  EXPECT_EQ(WaitForEnter("asteptare"), WaitEnd::ConsoleLine);
  EXPECT_EQ(ReadKey("dupa asteptare"), 'n');  // just the one line dropped
}

TEST_F(DummyWindow, TheEndOfInputAtTheWaitIsStillAFailure) {
  Console("");
  OpenCanvas(16, 8);
  ASSERT_TRUE(WindowOpen());
  try {
    WaitForEnter("asteptarea tastei <Enter>");
    ADD_FAILURE() << "no Failure";
  } catch (const Failure& failure) {
    EXPECT_NE(std::string(failure.what()).find("asteptarea tastei <Enter>"), std::string::npos)
        << failure.what();
  }
}

TEST_F(DummyWindow, NoWindowWhenNotWanted) {
  SetWindowWanted(false);
  OpenCanvas(16, 8);
  EXPECT_FALSE(WindowOpen());
  // The wait is then the console's alone.
  Console("\nrest");
  EXPECT_EQ(WaitForEnter("asteptare"), WaitEnd::ConsoleLine);
  EXPECT_EQ(ReadKey("dupa asteptare"), 'r');
}

TEST(WindowDisplay, NeedsADisplayOrAChosenVideoDriver) {
  struct Case {
    const char* display;
    const char* wayland;
    const char* driver;
    bool want;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, false}, {"", "", "", false},
      {":0", nullptr, nullptr, true},     {nullptr, "wayland-0", nullptr, true},
      {nullptr, nullptr, "kmsdrm", true},
  };
  const char* names[3] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* value = std::getenv(names[i]);
    had[i] = value != nullptr;
    if (had[i]) saved[i] = value;
  }
  for (const Case& c : cases) {
    const char* values[3] = {c.display, c.wayland, c.driver};
    SCOPED_TRACE(testing::Message()
                 << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
                 << (c.driver ? c.driver : "-"));
    for (int i = 0; i < 3; ++i) {
      if (values[i] == nullptr) {
        unsetenv(names[i]);
      } else {
        setenv(names[i], values[i], 1);
      }
    }
    EXPECT_EQ(DisplayAvailable(), c.want);
  }
  for (int i = 0; i < 3; ++i) {
    if (had[i]) {
      setenv(names[i], saved[i].c_str(), 1);
    } else {
      unsetenv(names[i]);
    }
  }
}

TEST(ConsoleReady, TellsWhetherALineIsThereWithoutTakingIt) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  FILE* in = fdopen(fds[0], "r");
  ConsoleUse(in, stdout);
  EXPECT_FALSE(ConsoleInputReady(0));
  EXPECT_FALSE(ConsoleInputReady(30));
  ASSERT_EQ(write(fds[1], "ab\ncd\n", 6), 6);
  EXPECT_TRUE(ConsoleInputReady(0));
  DropLine("asteptare");
  // The second line was typed ahead with the first: it is still there to be seen.
  EXPECT_TRUE(ConsoleInputReady(0));
  DropLine("asteptare");
  EXPECT_FALSE(ConsoleInputReady(0));
  close(fds[1]);
  EXPECT_TRUE(ConsoleInputReady(0));  // the end of input: the read will tell
  ConsoleUse(stdin, stdout);
  std::fclose(in);
}

}  // namespace
}  // namespace traseu
