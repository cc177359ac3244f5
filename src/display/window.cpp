/*
 * Keeps the state of the one chart window in chartWindow and reaches the desktop through the
 * function table of a module loaded at run time. OpenWindow picks the scale, creates the window
 * and shows the canvas; drawing then leads through PresentWhenDue to PresentCanvas, and PollWindow
 * turns the module's event codes into those of the wait. A non-null window is the sign that
 * backend may be called, so the two are set together and only after creation succeeds.
 */
#include "display/window.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/backend_loader.h"
#include "display/canvas.h"
#include "display/window_backend.h"

namespace traseu {

ChartWindow chartWindow;

namespace {

// A variable that is set but empty counts as not set.
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

}  // namespace

void SetWindowWanted(bool wanted) { chartWindow.wanted = wanted; }

void SetWindowTitle(const char* title) {
  std::size_t length = std::strlen(title);
  // One byte is kept for the terminator, so at most 127 bytes of text remain.
  if (length >= sizeof chartWindow.title) length = sizeof chartWindow.title - 1;
  // Never cut a UTF-8 character in two.
  while (length > 0 && (static_cast<unsigned char>(title[length]) & 0xC0) == 0x80) --length;
  std::memcpy(chartWindow.title, title, length);
  chartWindow.title[length] = '\0';
  if (chartWindow.window != nullptr)
    chartWindow.backend->setTitle(chartWindow.window, chartWindow.title);
}

bool DisplayAvailable() {
  return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
}

// Whole division gives the scale of each side and the smaller one wins: 640 by 480 in 1920 by 1080
// gives 3 across and 2 down, so 2. An unknown area of 0 by 0 ends at 1.
int LargestScale(int width, int height, int areaWidth, int areaHeight) {
  if (width < 1 || height < 1) return 1;
  const int across = areaWidth / width;
  const int down = areaHeight / height;
  const int scale = across < down ? across : down;
  return scale < 1 ? 1 : scale;
}

bool OpenWindow() {
  CloseWindow();
  chartWindow.presents = 0;
  // A hold left from before would make the first PresentCanvas below return without showing
  // anything.
  chartWindow.held = false;
  if (!chartWindow.wanted || !DisplayAvailable()) return false;
  // SDL is loaded only now, with the window module; without it the chart is drawn off-screen.
  const char* why = nullptr;
  const auto* backend =
      static_cast<const WindowBackend*>(LoadBackend("window", kWindowBackendVersion, why));
  if (backend == nullptr) return false;
  int areaWidth = 0, areaHeight = 0;
  if (!backend->start(&areaWidth, &areaHeight)) return false;
  chartWindow.scale = LargestScale(canvas.width, canvas.height, areaWidth, areaHeight);
  // A window side must stay within what the desktop's 16-bit coordinates can take.
  while (chartWindow.scale > 1 &&
         (canvas.width * chartWindow.scale > 32767 || canvas.height * chartWindow.scale > 32767))
    --chartWindow.scale;
  SDL_Window* window = backend->create(chartWindow.title, canvas.width * chartWindow.scale,
                                       canvas.height * chartWindow.scale);
  if (window == nullptr) {
    // The video has started by now, so this failure must end it; a failed start leaves nothing to
    // stop.
    backend->stop();
    return false;
  }
  chartWindow.backend = backend;
  chartWindow.window = window;
  chartWindow.operationsSinceCheck = 0;
  PresentCanvas();
  return true;
}

void CloseWindow() {
  if (chartWindow.window == nullptr) return;
  // The window goes before the video that carries it; the null pointer then makes a second call do
  // nothing.
  chartWindow.backend->destroy(chartWindow.window);
  chartWindow.window = nullptr;
  chartWindow.backend->stop();
}

bool WindowOpen() { return chartWindow.window != nullptr; }

void PresentCanvas() {
  if (chartWindow.window == nullptr || chartWindow.held) return;
  // Taken before the copy, so the time spent showing the canvas counts towards the next interval.
  chartWindow.lastPresent = chartWindow.backend->ticks();
  chartWindow.operationsSinceCheck = 0;
  ++chartWindow.presents;
  std::uint32_t rgb[16];
  for (int c = 0; c < 16; ++c) rgb[c] = PaletteRgb(c);
  chartWindow.backend->present(chartWindow.window, canvas.pixels.data(), canvas.width,
                               canvas.height, chartWindow.scale, rgb);
}

void HoldWindow(bool held) { chartWindow.held = held; }

// Calls the backend unchecked, so a window must be open; WindowTick tests that first.
void PresentWhenDue() {
  chartWindow.operationsSinceCheck = 0;
  if (chartWindow.backend->ticks() - chartWindow.lastPresent >= kPresentInterval) PresentCanvas();
}

WindowInput PollWindow() {
  // The wait's event for each of the module's codes; None for those it does not see.
  constexpr WindowEvent kEvents[] = {
      WindowEvent::None,     WindowEvent::Enter,  WindowEvent::Closed, WindowEvent::None,
      WindowEvent::None,     WindowEvent::Escape, WindowEvent::Tab,    WindowEvent::Left,
      WindowEvent::Right,    WindowEvent::Up,     WindowEvent::Down,   WindowEvent::ButtonDown,
      WindowEvent::ButtonUp, WindowEvent::Motion,
  };
  WindowInput input;
  if (chartWindow.window == nullptr) return input;
  for (;;) {
    WindowBackendInput got{0, 0, false, false};
    const int code = chartWindow.backend->pollEvent(chartWindow.window, &got);
    if (code == kNoMoreEvents) return input;
    // Shown again here, yet not reported: its table entry is None, so the loop goes on.
    if (code == kWindowExposed) PresentCanvas();
    // Codes index the table directly, so its order must follow WindowBackendEvent: 5, kEscapeKey,
    // gives Escape. A code outside it is skipped.
    if (code < 0 || code >= static_cast<int>(sizeof kEvents / sizeof kEvents[0])) continue;
    if (kEvents[code] == WindowEvent::None) continue;  // other keys and buttons do nothing
    input.event = kEvents[code];
    input.x = got.x;
    input.y = got.y;
    input.shift = got.shift;
    input.held = got.held;
    return input;
  }
}

}  // namespace traseu
