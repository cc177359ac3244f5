#include "base/descriptor_name.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "base/file_identity.h"

namespace traseu {

namespace {

constexpr int kMaxLinks = 40;  // as FollowLinks

// N for a last component of decimal digits that fits an int, else -1.
int DescriptorNumber(const std::string& name) {
  if (name.empty() || name.size() > 9) return -1;
  int number = 0;
  for (const char c : name) {
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

// True when directory is the folder of this process's descriptors under /proc.
bool IsDescriptorFolder(const std::string& directory) {
  struct stat folder {};
  struct stat own {};
  return stat(directory.c_str(), &folder) == 0 && stat("/proc/self/fd", &own) == 0 &&
         folder.st_dev == own.st_dev && folder.st_ino == own.st_ino;
}

// The descriptor one step of a chain of links names by itself, or -1.
int DescriptorOfStep(const std::string& step) {
  const std::string name = std::filesystem::path(step).lexically_normal().string();
  if (name == "/dev/stdin") return 0;
  if (name == "/dev/stdout") return 1;
  if (name == "/dev/stderr") return 2;
  const std::string directory = DirectoryOf(name);
  const int number = DescriptorNumber(LastComponent(name));
  if (number < 0) return -1;
  if (directory == "/dev/fd" || directory == "/proc/self/fd" ||
      directory == "/proc/thread-self/fd" || IsDescriptorFolder(directory)) {
    return number;
  }
  return -1;
}

}  // namespace

int DescriptorOfName(const std::string& path) {
  std::string name = path;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    const int descriptor = DescriptorOfStep(name);
    if (descriptor >= 0) return descriptor;
    struct stat status {};
    if (lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return -1;
    std::vector<char> target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) +
                             2);
    const ssize_t length = readlink(name.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return -1;
    const std::string next(target.data(), static_cast<std::size_t>(length));
    name = next[0] == '/' ? next : DirectoryOf(name) + "/" + next;
  }
  return -1;
}

}  // namespace traseu
