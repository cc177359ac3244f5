/*
 * Joins paths as plain text, without touching the disk.
 */
#include "base/data_path.h"

namespace traseu {

std::string DataPath(const std::string& dir, const char* name) {
  // Must come first: back() on an empty string is undefined.
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

}  // namespace traseu
