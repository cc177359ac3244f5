/*
 * Asks the kernel for the program's path; readlink adds no terminating zero, so the returned
 * length bounds the string.
 */
#include "base/program_path.h"

#include <unistd.h>

#include <climits>

namespace traseu {

std::string ProgramPath() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  return std::string(path, static_cast<std::size_t>(n));
}

}  // namespace traseu
