#pragma once
#include <cstdint>

struct SDL_Window;

namespace traseu {

struct WindowBackend;

// The desktop window that shows the canvas (SDL2) between InitGraph and CloseGraph. When there
// is no display, SDL cannot open a window, or the window is not wanted, nothing is shown and
// the canvas is drawn off-screen as before; the chart never knows which.
struct ChartWindow {
  SDL_Window* window = nullptr;            // open between OpenWindow and CloseWindow
  const WindowBackend* backend = nullptr;  // the window module (SDL2), loaded by OpenWindow
  bool wanted = false;                     // the program asks for it unless --no-window
  int scale = 1;                      // each canvas pixel is a scale by scale block on the screen
  char title[128] = "traseu";         // the window title, UTF-8
  std::uint64_t lastPresent = 0;      // the module's ticks (milliseconds) of the last update
  unsigned operationsSinceCheck = 0;  // drawing operations since the clock was last read
  unsigned presents = 0;              // updates of the window since it opened
  bool held = false;                  // HoldWindow: the window keeps its picture
};

// The one program-wide window.
extern ChartWindow chartWindow;

// Drawing operations between two looks at the clock, and the time between two updates of the
// window while a pass draws, milliseconds.
constexpr unsigned kOperationsPerClockCheck = 4096;
constexpr std::uint64_t kPresentInterval = 100;

// Whether later windows may open at all (false for --no-window). Takes effect at the next
// OpenWindow.
void SetWindowWanted(bool wanted);

// The title of the windows opened from now on (and of the open one), e.g. "traseu - MARTE 2027";
// cut to the room of ChartWindow::title.
void SetWindowTitle(const char* title);

// True when a window may be tried: DISPLAY or WAYLAND_DISPLAY is set, or SDL_VIDEODRIVER names
// a driver of SDL's own choice (a console driver, or the dummy driver of the tests).
bool DisplayAvailable();

// The largest whole scale at which a canvas of width by height pixels fits in an area of
// areaWidth by areaHeight pixels, at least 1 (a canvas larger than the desktop is shown 1:1).
int LargestScale(int width, int height, int areaWidth, int areaHeight);

// Opens the window for the canvas at the largest scale that fits the desktop's usable area and
// shows the canvas. False, with nothing open, when no window is wanted or none can be opened.
// An open window is closed first.
bool OpenWindow();

// Closes the window; harmless when none is open.
void CloseWindow();

// True while a window is open.
bool WindowOpen();

// Copies the canvas into the window now, each pixel a scale by scale block in the screen
// palette, and lets the desktop's events in. Does nothing without a window, or while it is held.
void PresentCanvas();

// While held, the window keeps the picture it shows and drawing does not update it: a chart
// drawn again is seen only whole, at the PresentCanvas after the hold. Harmless without a window.
void HoldWindow(bool held);

// The window's part of every drawing operation: once in kOperationsPerClockCheck calls it reads
// the clock, and updates the window when kPresentInterval has passed since the last update, so a
// long pass is seen progressing at no noticeable cost.
void PresentWhenDue();
inline void WindowTick() {
  if (chartWindow.window != nullptr &&
      ++chartWindow.operationsSinceCheck >= kOperationsPerClockCheck)
    PresentWhenDue();
}

// What the window reports to the wait after a chart: nothing (no more pending events), the end
// of the wait by an Enter key (the main one or the keypad's) or by closing the window, a key
// the wait may use (Esc, Tab, the arrows), or the left mouse button and the pointer.
enum class WindowEvent {
  None,
  Enter,
  Closed,
  Escape,
  Tab,
  Left,
  Right,
  Up,
  Down,
  ButtonDown,
  ButtonUp,
  Motion,
};

struct WindowInput {
  WindowEvent event = WindowEvent::None;
  int x = 0;  // ButtonDown, ButtonUp, Motion: the pointer in window pixels (scale per canvas
  int y = 0;  // pixel); outside the window, even negative, while the button is held
  bool shift = false;  // keys: a Shift key was down
  bool held = false;   // Motion: the left button is down
};

// Takes the window's pending events until one of those above comes, and gives it; None when no
// pending one is (other keys and buttons do nothing; an uncovered window is shown again).
WindowInput PollWindow();

}  // namespace traseu
