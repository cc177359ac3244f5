#pragma once
#include "display/window.h"

namespace traseu {

// How the wait after a chart ended.
enum class WaitEnd { ConsoleLine, WindowEnter, WindowClosed };

// Milliseconds the wait listens to the console before it looks at the window's events again.
constexpr int kWaitSlice = 20;

// What the window's other inputs do during the wait: take gives each of them (keys, button,
// pointer) and tells whether the chart is to be drawn again; once the pending inputs are taken,
// and before the wait ends, redraw draws it again and shows it, once for all of them.
struct WaitHandler {
  bool (*take)(const WindowInput& input, void* context) = nullptr;
  void (*redraw)(void* context) = nullptr;
  void* context = nullptr;
};

// The wait for Enter after a finished chart. Without a window: reads one line of the console and
// drops it. With one: the picture is shown complete, and the wait ends on whichever comes first,
// an Enter key (main or keypad) pressed in the window, the window being closed, or a line typed
// on the console (read and dropped; bytes typed before the wait count). The window's other
// inputs go to the handler when there is one, else they do nothing. The end of input on the
// console throws Failure naming where, window or not.
WaitEnd WaitForEnter(const char* where, const WaitHandler* handler = nullptr);

}  // namespace traseu
