#include "display/enter_wait.h"

#include "display/console.h"
#include "display/console_ready.h"
#include "display/window.h"

namespace traseu {

WaitEnd WaitForEnter(const char* where) {
  if (!WindowOpen()) {
    DropLine(where);
    return WaitEnd::ConsoleLine;
  }
  PresentCanvas();
  for (;;) {
    switch (PollWindow()) {
      case WindowEvent::Enter:
        return WaitEnd::WindowEnter;
      case WindowEvent::Closed:
        return WaitEnd::WindowClosed;
      case WindowEvent::None:
        break;
    }
    if (ConsoleInputReady(kWaitSlice)) {
      DropLine(where);
      return WaitEnd::ConsoleLine;
    }
  }
}

}  // namespace traseu
