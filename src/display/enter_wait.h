#pragma once

namespace traseu {

// How the wait after a chart ended.
enum class WaitEnd { ConsoleLine, WindowEnter, WindowClosed };

// Milliseconds the wait listens to the console before it looks at the window's events again.
constexpr int kWaitSlice = 20;

// The wait for Enter after a finished chart. Without a window: reads one line of the console and
// drops it. With one: the picture is shown complete, and the wait ends on whichever comes first,
// an Enter key (main or keypad) pressed in the window, the window being closed, or a line typed
// on the console (read and dropped; bytes typed before the wait count). Other keys in the window
// do nothing. The end of input on the console throws Failure naming where, window or not.
WaitEnd WaitForEnter(const char* where);

}  // namespace traseu
