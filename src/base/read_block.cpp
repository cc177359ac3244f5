/*
 * Gathers short reads into one block: after 3 of 10 bytes, the next call asks for 7 at offset 3.
 */
#include "base/read_block.h"

#include <unistd.h>

#include <cerrno>

namespace traseu {

std::size_t ReadBlock(int fd, void* buffer, std::size_t size, int& error) {
  error = 0;
  auto* bytes = static_cast<char*>(buffer);
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, bytes + got, size - got);
    if (n > 0) {
      got += static_cast<std::size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      error = errno;
      break;
    }
  }
  return got;
}

}  // namespace traseu
