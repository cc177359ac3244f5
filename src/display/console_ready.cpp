#include "display/console_ready.h"

#include <poll.h>

#include <cerrno>
#include <cstdio>

#include "display/console.h"

namespace traseu {

bool ConsoleInputReady(int milliseconds) {
  if (ConsoleInputBuffered()) return true;
  const int fd = fileno(console.in);
  if (fd < 0) return true;
  pollfd ready{fd, POLLIN, 0};
  int n;
  do {
    n = poll(&ready, 1, milliseconds);
  } while (n < 0 && errno == EINTR);
  // A descriptor that cannot be polled is read as before: the read then tells what it holds.
  return n != 0;
}

}  // namespace traseu
