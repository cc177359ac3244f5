#pragma once
#include <limits.h>
#include <signal.h>

#include <cstddef>
#include <cstdio>
#include <string>

namespace traseu {

// One file the program writes, whole or not at all where it can be. A regular file, or a name
// that does not exist yet, is written into a fresh temporary file in the same directory as the
// final file (beside the target, for a symbolic link, so the link stays a link); CommitOutput
// renames it over the final name only when every byte is written, flushed to the disk and
// closed. Until then the old file stays as it was, and a reader never sees half a file; of two
// runs writing one name at once, one whole file is left. The temporary gets the mode any new
// file gets (0666 less the umask), or, when it replaces a file, that file's permission bits and
// group (the group where the user may set it; if not, the group's bits go no further than a new
// file's).
//
// Three cases cannot be whole-or-nothing:
// - A name that stands for an open descriptor (/dev/stdout, /dev/fd/3, see DescriptorOfName) is
//   written through that descriptor, at its position and with its flags (appended to, when it
//   was opened so), whatever lies behind it: a log that stdout is appended to keeps its lines.
//   The descriptor itself stays open; a copy of it is written and closed.
// - Another device or a pipe (/dev/null, a FIFO) is opened by its name and written directly.
// - An existing regular file in a folder where no temporary may be made (EACCES, EPERM), but
//   which may itself be written, is written in place: the bytes are kept in memory, and only at
//   the commit is the file cut to nothing and written again, with the fatal signals held. A
//   failure before that keeps the old file whole; a full disk or a crash during it leaves a
//   cut file.
//
// Only one output is open at a time: its temporary's name is kept in pendingOutput, so that the
// fatal-signal handlers can remove it (RemovePendingOutput). A destroyed OutputFile that was not
// committed is abandoned: its temporary removed, the old file kept.
struct OutputFile {
  std::FILE* stream = nullptr;  // where the writer writes, between OpenOutput and Commit/Abandon
  std::string path;             // the name as given
  std::string finalPath;        // path with its links followed: the file that is replaced
                                // (empty when written directly)
  std::string temporary;        // the temporary beside finalPath; empty when written directly
  int inPlace = -1;             // the old file, rewritten at the commit when no temporary could
                                // be made; -1 otherwise
  char* memory = nullptr;       // the bytes kept for inPlace until the commit (open_memstream)
  std::size_t memorySize = 0;
  int error = 0;  // errno of the first step that failed, 0 if none

  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();
};

// Opens path for writing as described above. False, with file.error set and nothing created,
// when the temporary (or the device, or the file in place) cannot be opened, when path leads to
// something that is neither absent, a regular file, a device nor a pipe (a directory, a loop of
// links), or when it stands for a descriptor that is not open for writing (EBADF; so is a
// standard descriptor that was closed when the program started).
bool OpenOutput(const char* path, OutputFile& file);

// Finishes the file: flushes and checks the stream, syncs a temporary to the disk, closes it and
// renames it over the final name (or writes the kept bytes over the file in place). False, with
// file.error set, when any of that failed (a full disk, a file-size limit, a broken pipe); the
// temporary is then removed and the old file stays.
bool CommitOutput(OutputFile& file);

// Writes length bytes into the open file (closure: the OutputFile), the writer the backend
// modules are handed. False on a short write, with file.error keeping the reason.
bool WriteToOutputFile(void* closure, const unsigned char* data, unsigned int length);

// Gives up the file: closes the stream and removes the temporary; the old file stays. Harmless
// when nothing is open.
void AbandonOutput(OutputFile& file);

// What went wrong, for a report: the system's text for file.error ("No space left on device").
std::string OutputErrorText(const OutputFile& file);

// Throws the Failure of an output that could not be written: report, the quoted name, ": " and
// why when it says anything, and a full stop ("imaginea nu poate fi scrisa in fisierul
// \"c.png\": No space left on device.").
[[noreturn]] void FailOutput(const char* report, const std::string& path, const std::string& why);

// Writes the file at path whole: OpenOutput, then write(file), which fills file.stream (or
// writes through WriteToOutputFile) and gives false on a failure, leaving its errno in
// file.error (0 when it has none to tell), then CommitOutput. Any step that fails throws
// FailOutput(report, ...) with the system's reason; the old file stays.
template <typename Write>
void WriteOutputWhole(const char* path, const char* report, Write write) {
  OutputFile file;
  if (!OpenOutput(path, file)) FailOutput(report, path, OutputErrorText(file));
  if (!write(file)) FailOutput(report, path, file.error != 0 ? OutputErrorText(file) : "");
  if (!CommitOutput(file)) FailOutput(report, path, OutputErrorText(file));
}

// The temporary of the output being written, for the signal handlers.
struct PendingOutput {
  char path[PATH_MAX] = {};
  volatile sig_atomic_t active = 0;
};

// The one program-wide record of it.
extern PendingOutput pendingOutput;

// Removes the temporary of the output being written, if any. Safe from a signal handler.
void RemovePendingOutput();

}  // namespace traseu
