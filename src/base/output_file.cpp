#include "base/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/descriptor_name.h"
#include "base/failure.h"
#include "base/file_identity.h"
#include "base/report_text.h"
#include "base/standard_descriptors.h"

namespace traseu {

PendingOutput pendingOutput;

namespace {

// The stream buffer of a temporary, bytes.
constexpr std::size_t kOutputBuffer = std::size_t{1} << 16;

// Bytes of the final name kept in the temporary's name, so that ".name.XXXXXX" stays within the
// 255 bytes a name may have.
constexpr std::size_t kKeptNameBytes = 200;
constexpr int kNameTries = 100;

// While it lives, the signals whose handlers remove the pending temporary wait, so that the
// record and the file system agree whenever a handler runs.
struct FatalSignalsHeld {
  sigset_t previous{};
  FatalSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signalNumber);
    sigprocmask(SIG_BLOCK, &held, &previous);
  }
  ~FatalSignalsHeld() { sigprocmask(SIG_SETMASK, &previous, nullptr); }
  FatalSignalsHeld(const FatalSignalsHeld&) = delete;
  FatalSignalsHeld& operator=(const FatalSignalsHeld&) = delete;
};

// Six letters for a temporary's name; a name taken already is only tried again.
std::string RandomSuffix(std::uint64_t& state) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix;
  for (int i = 0; i < 6; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    suffix += kLetters[state % 36];
  }
  return suffix;
}

// Creates the temporary beside finalPath with the mode of a new file; its descriptor, or -1
// with errno set.
int CreateTemporary(const std::string& finalPath, std::string& temporary) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::uint64_t state = (static_cast<std::uint64_t>(getpid()) << 32) ^
                        static_cast<std::uint64_t>(now.tv_nsec) ^
                        (static_cast<std::uint64_t>(now.tv_sec) << 20) ^ 0x9E3779B97F4A7C15ull;
  const std::string stem =
      DirectoryOf(finalPath) + "/." + LastComponent(finalPath).substr(0, kKeptNameBytes) + ".";
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    temporary = stem + RandomSuffix(state);
    if (temporary.size() >= sizeof pendingOutput.path) {
      errno = ENAMETOOLONG;
      return -1;
    }
    const FatalSignalsHeld held;
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      std::memcpy(pendingOutput.path, temporary.c_str(), temporary.size() + 1);
      pendingOutput.active = 1;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

void Forget(OutputFile& file) {
  const FatalSignalsHeld held;
  if (!file.temporary.empty()) {
    unlink(file.temporary.c_str());
    pendingOutput.active = 0;
    file.temporary.clear();
  }
}

bool Fail(OutputFile& file, int error) {
  if (file.error == 0) file.error = error;
  AbandonOutput(file);
  return false;
}

// Syncs the directory of path, so that the rename itself survives a crash; a file system that
// cannot sync directories loses nothing the rename did not already promise.
void SyncDirectory(const std::string& path) {
  const int fd = open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Gives the temporary fd the permission bits and group of the file it replaces (old). Where the
// group cannot be set (a group the user is not in), the group's bits are those of a new file at
// most, so that no other group gains what the old one had. A mode that cannot be set leaves the
// new file's.
void KeepModeAndGroup(int fd, const struct stat& old) {
  struct stat made {};
  if (fstat(fd, &made) != 0) return;
  mode_t mode = old.st_mode & 0777;
  if (old.st_gid != made.st_gid && fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    mode = (mode & ~mode_t{070}) | (mode & made.st_mode & 070);
  }
  fchmod(fd, mode);
}

// The writing side of an open descriptor: a copy of it (so that closing the stream leaves the
// descriptor open), which shares its position and flags.
bool OpenDescriptor(int descriptor, OutputFile& file) {
  const int flags = fcntl(descriptor, F_GETFL);
  if ((descriptor <= 2 && standardDescriptors.closed[descriptor]) ||
      (flags != -1 && (flags & O_ACCMODE) == O_RDONLY)) {
    file.error = EBADF;
    return false;
  }
  // What the program printed on standard output goes before the file.
  std::fflush(stdout);
  const int copy = fcntl(descriptor, F_DUPFD_CLOEXEC, 3);
  if (copy < 0) {
    file.error = errno;
    return false;
  }
  file.stream = fdopen(copy, "wb");
  if (file.stream == nullptr) {
    file.error = errno;
    close(copy);
    return false;
  }
  return true;
}

// The old file at file.finalPath opened to be rewritten at the commit, its bytes kept in memory
// until then; refused (the folder's reason, refusal, kept) when the file cannot be written.
bool OpenInPlace(OutputFile& file, int refusal) {
  const int fd = open(file.finalPath.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    file.error = refusal;
    return false;
  }
  file.stream = open_memstream(&file.memory, &file.memorySize);
  if (file.stream == nullptr) {
    file.error = errno;
    close(fd);
    return false;
  }
  file.inPlace = fd;
  return true;
}

// Cuts the file in place to nothing and writes the kept bytes into it, synced, with the fatal
// signals held so that Ctrl-C does not stop it halfway; then closes it and frees the bytes.
bool RewriteInPlace(OutputFile& file) {
  int error = 0;
  {
    const FatalSignalsHeld held;
    if (ftruncate(file.inPlace, 0) != 0) error = errno;
    std::size_t done = 0;
    while (error == 0 && done < file.memorySize) {
      const ssize_t n = write(file.inPlace, file.memory + done, file.memorySize - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        error = n < 0 ? errno : EIO;
        break;
      }
      done += static_cast<std::size_t>(n);
    }
    if (error == 0 && fsync(file.inPlace) != 0) error = errno;
    if (close(file.inPlace) != 0 && error == 0) error = errno;
  }
  file.inPlace = -1;
  std::free(file.memory);
  file.memory = nullptr;
  file.memorySize = 0;
  if (error != 0) file.error = error;
  return error == 0;
}

}  // namespace

OutputFile::~OutputFile() { AbandonOutput(*this); }

bool OpenOutput(const char* path, OutputFile& file) {
  AbandonOutput(file);
  file.path = path;
  file.finalPath.clear();
  file.error = 0;
  const int descriptor = DescriptorOfName(path);
  if (descriptor >= 0) return OpenDescriptor(descriptor, file);
  // A descriptor's name is never replaced: the file behind it may be a log appended to, or one
  // already deleted, whose link reads "log.txt (deleted)".
  struct stat status {};
  const bool exists = stat(path, &status) == 0;
  if (!exists && errno != ENOENT) {
    file.error = errno;
    return false;
  }
  if (exists && S_ISDIR(status.st_mode)) {
    file.error = EISDIR;
    return false;
  }
  if (exists && !S_ISREG(status.st_mode)) {
    // A device, a pipe or a socket: written in place.
    file.stream = std::fopen(path, "wb");
    if (file.stream == nullptr) {
      file.error = errno;
      return false;
    }
    return true;
  }
  file.finalPath = FollowLinks(path);
  const int fd = CreateTemporary(file.finalPath, file.temporary);
  if (fd < 0) {
    const int error = errno;
    file.temporary.clear();
    if (exists && (error == EACCES || error == EPERM)) return OpenInPlace(file, error);
    file.error = error;
    return false;
  }
  if (exists) KeepModeAndGroup(fd, status);
  file.stream = fdopen(fd, "wb");
  if (file.stream == nullptr) {
    const int error = errno;
    close(fd);
    return Fail(file, error);
  }
  // A chart goes to its temporary in a few large writes, not in blocks of the disk's 4 kB.
  std::setvbuf(file.stream, nullptr, _IOFBF, kOutputBuffer);
  return true;
}

bool CommitOutput(OutputFile& file) {
  if (file.stream == nullptr) return Fail(file, file.error != 0 ? file.error : EBADF);
  if (std::fflush(file.stream) != 0 || std::ferror(file.stream)) {
    return Fail(file, errno != 0 ? errno : EIO);
  }
  if (!file.temporary.empty() && fsync(fileno(file.stream)) != 0) return Fail(file, errno);
  std::FILE* stream = file.stream;
  file.stream = nullptr;
  if (std::fclose(stream) != 0) return Fail(file, errno);
  if (file.inPlace >= 0) return RewriteInPlace(file) || Fail(file, file.error);
  if (file.temporary.empty()) return true;
  {
    const FatalSignalsHeld held;
    if (rename(file.temporary.c_str(), file.finalPath.c_str()) != 0) {
      const int error = errno;
      unlink(file.temporary.c_str());
      pendingOutput.active = 0;
      file.temporary.clear();
      file.error = error;
      return false;
    }
    pendingOutput.active = 0;
    file.temporary.clear();
  }
  SyncDirectory(file.finalPath);
  return true;
}

void AbandonOutput(OutputFile& file) {
  if (file.stream != nullptr) {
    std::fclose(file.stream);
    file.stream = nullptr;
  }
  std::free(file.memory);
  file.memory = nullptr;
  file.memorySize = 0;
  if (file.inPlace >= 0) {
    close(file.inPlace);
    file.inPlace = -1;
  }
  Forget(file);
}

std::string OutputErrorText(const OutputFile& file) {
  return std::strerror(file.error != 0 ? file.error : EIO);
}

void RemovePendingOutput() {
  if (pendingOutput.active) {
    unlink(pendingOutput.path);
    pendingOutput.active = 0;
  }
}

void FailOutput(const char* report, const std::string& path, const std::string& why) {
  throw Failure(report + std::string(" ") + Quoted(path) + (why.empty() ? "" : ": " + why) + ".");
}

bool WriteToOutputFile(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<OutputFile*>(closure);
  errno = 0;
  if (std::fwrite(data, 1, length, file->stream) == length) return true;
  if (file->error == 0) file->error = errno != 0 ? errno : EIO;
  return false;
}

}  // namespace traseu
