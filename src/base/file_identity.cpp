/*
 * Reduces a path or an open descriptor to a value that tells which file it denotes, so that two
 * spellings can be compared. A file that exists is found by stat and described by its own device
 * and inode. For an absent one the links are followed by hand, and the directory that would hold
 * it is looked up instead, with the last component kept beside it. SameFile then compares two such
 * values field by field.
 */
#include "base/file_identity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace traseu {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own limit for one lookup

// The identity of a file that stat or fstat found.
FileIdentity Found(const struct stat& status) {
  FileIdentity identity;
  identity.known = true;
  identity.exists = true;
  identity.regular = S_ISREG(status.st_mode);
  identity.device = status.st_dev;
  identity.inode = status.st_ino;
  return identity;
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string LastComponent(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FollowLinks(const std::string& path) {
  std::string name = path;
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat status {};
    if (lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return name;
    // Some links under /proc report a size of 0, hence the 255. readlink cuts a long target
    // silently, so the spare bytes let a filled buffer be taken as a cut one.
    std::vector<char> target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) +
                             2);
    const ssize_t length = readlink(name.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return name;
    const std::string next(target.data(), static_cast<std::size_t>(length));
    // For the link "a/l" with target "b" the next name is "a/b".
    name = next[0] == '/' ? next : DirectoryOf(name) + "/" + next;
  }
  return name;
}

FileIdentity IdentityOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) return Found(status);
  FileIdentity identity;
  const std::string final = FollowLinks(path);
  if (stat(DirectoryOf(final).c_str(), &status) != 0) return identity;
  identity.known = true;
  identity.device = status.st_dev;
  identity.inode = status.st_ino;
  identity.name = LastComponent(final);
  return identity;
}

FileIdentity IdentityOfDescriptor(int fd) {
  struct stat status {};
  if (fstat(fd, &status) != 0) return FileIdentity{};
  return Found(status);
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  // exists must agree, because an absent file carries the device and inode of its directory.
  return a.known && b.known && a.exists == b.exists && a.device == b.device && a.inode == b.inode &&
         a.name == b.name;
}

}  // namespace traseu
