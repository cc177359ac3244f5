#pragma once
#include <sys/types.h>

#include <string>

namespace traseu {

// The name a path ends at once its symbolic links are followed: path itself when it is no link,
// else the target of the last link of the chain (a relative target taken from the link's own
// directory). The result may not exist yet (a dangling link names the file it will create).
// After 40 links the chain is taken for a loop and the name reached is returned; opening it
// then fails.
std::string FollowLinks(const std::string& path);

// Which file a name denotes, compared by identity rather than by spelling. A file that exists is
// its device and inode (links followed). A name that does not exist yet is the directory it
// would be made in and its last component, so two names of one new file are still the same.
struct FileIdentity {
  bool known = false;    // false when neither the file nor its directory could be looked up
  bool exists = false;   // the file itself was found; device and inode are its own
  bool regular = false;  // it exists and is a regular file (not a device, pipe or directory)
  dev_t device = 0;
  ino_t inode = 0;
  std::string name;  // the last component, for a file that does not exist yet
};

// The identity of the file at path.
FileIdentity IdentityOf(const std::string& path);

// The identity of an open descriptor (standard input); unknown when fstat fails.
FileIdentity IdentityOfDescriptor(int fd);

// True when both are known and denote one file.
bool SameFile(const FileIdentity& a, const FileIdentity& b);

// The directory part of a path: "." for "name", "/" for "/name", "a/b" for "a/b/name".
std::string DirectoryOf(const std::string& path);

// The last component of a path: "name" for "a/b/name".
std::string LastComponent(const std::string& path);

}  // namespace traseu
