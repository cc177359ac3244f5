/*
 * Alternates between draining the window's events and a short listen to the console, so that
 * neither source holds up the other.
 */
#include "display/enter_wait.h"

#include "display/console.h"
#include "display/console_ready.h"

namespace traseu {

WaitEnd WaitForEnter(const char* where, const WaitHandler* handler) {
  if (!WindowOpen()) {
    DropLine(where);
    return WaitEnd::ConsoleLine;
  }
  PresentCanvas();
  // Inputs taken since the chart was last drawn that ask for it to be drawn again.
  bool stale = false;
  auto redrawn = [&] {
    // stale is set only when a handler exists, so no null test is needed here.
    if (stale) handler->redraw(handler->context);
    stale = false;
  };
  for (;;) {
    for (WindowInput input = PollWindow(); input.event != WindowEvent::None; input = PollWindow()) {
      if (input.event == WindowEvent::Enter) {
        redrawn();
        return WaitEnd::WindowEnter;
      }
      if (input.event == WindowEvent::Closed) {
        redrawn();
        return WaitEnd::WindowClosed;
      }
      if (handler != nullptr && handler->take(input, handler->context)) stale = true;
    }
    redrawn();
    // This timed listen also paces the loop, which would otherwise spin while both sources are
    // quiet.
    if (ConsoleInputReady(kWaitSlice)) {
      DropLine(where);
      return WaitEnd::ConsoleLine;
    }
  }
}

}  // namespace traseu
