/*
 * Names a temporary by appending the process id to the target path, then replaces the target by a
 * rename within the same directory.
 */
#include "almanac/file_swap.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/failure.h"

namespace traseu::almanac {

std::string TemporaryName(const char* path) {
  return std::string(path) + ".tmp" + std::to_string(static_cast<long>(getpid()));
}

void SwapIn(const std::string& temporary, const char* path) {
  if (std::rename(temporary.c_str(), path) != 0) {
    // Copied before std::remove, which may overwrite errno and lose the rename's reason.
    const int error = errno;
    std::remove(temporary.c_str());
    throw Failure(std::string("nu pot scrie fisierul ") + path + " (" + std::strerror(error) + ")");
  }
}

}  // namespace traseu::almanac
