#pragma once

namespace traseu {

// True when the console's next read will not wait: a byte (or the end of input, or a read
// error) is there within milliseconds (0: only what is there now). A console on a memory stream
// is always ready. Relies on the console reading a descriptor unbuffered (ConsoleUse), so that
// no byte typed ahead hides in the stream's buffer while the descriptor looks empty.
bool ConsoleInputReady(int milliseconds);

}  // namespace traseu
