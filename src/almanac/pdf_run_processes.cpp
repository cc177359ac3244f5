#include "almanac/pdf_run_processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "base/cpu_away.h"

namespace traseu::almanac {

namespace {

// A run painted in a process of its own (fork), which leaves its document in a memory file.
// Processes, not threads: cairo formats every number through localeconv, which writes one
// record shared by all the threads of a process, and eight threads doing so spend most of
// their time waiting for it.
struct RunProcess {
  std::size_t run = 0;
  pid_t pid = -1;
  int file = -1;
};

bool PaintHere(const std::function<bool(std::size_t, std::string&)>& paint, std::size_t run,
               std::string& pdf) {
  try {
    return paint(run, pdf);
  } catch (...) {
    return false;  // out of memory, say: the page is then painted in one surface
  }
}

// Starts the run's process; its pid -1 when none could be started. When its document is in its
// memory file whole, the process tells done one byte, 1 (0 when it could not be painted), and
// leaves.
RunProcess StartRun(std::size_t run, const std::function<bool(std::size_t, std::string&)>& paint,
                    int done) {
  RunProcess helper;
  helper.run = run;
  helper.file = memfd_create("traseu-pdf-run", MFD_CLOEXEC);
  if (helper.file < 0) return helper;
  helper.pid = fork();
  MoveAway(helper.pid);
  if (helper.pid == 0) {
    // The child paints with cairo alone, writes and leaves at once: no exit handlers, no
    // buffers of the parent's flushed twice.
    std::string pdf;
    bool ok = PaintHere(paint, run, pdf);
    for (std::size_t at = 0; ok && at < pdf.size();) {
      const ssize_t wrote = write(helper.file, pdf.data() + at, pdf.size() - at);
      if (wrote < 0 && errno == EINTR) continue;
      ok = wrote > 0;
      if (ok) at += static_cast<std::size_t>(wrote);
    }
    const char told = ok ? 1 : 0;
    while (write(done, &told, 1) < 0 && errno == EINTR) {
    }
    _exit(ok ? 0 : 1);
  }
  if (helper.pid < 0) {
    close(helper.file);
    helper.file = -1;
  }
  return helper;
}

// Waits until each of count processes has told done that it is painted (not for the processes
// to end: leaving takes a process a millisecond or more); false when one failed, or ended
// without telling.
bool AllTold(int done, std::size_t count) {
  bool ok = true;
  for (std::size_t told = 0; told < count;) {
    char status = 0;
    const ssize_t got = read(done, &status, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    ok = ok && status == 1;
    ++told;
  }
  return ok;
}

// The run's document from its process's memory file; false when there is none.
bool ReadRun(const RunProcess& helper, std::string& pdf) {
  struct stat info {};
  bool ok = fstat(helper.file, &info) == 0 && info.st_size > 0;
  if (ok) {
    pdf.resize(static_cast<std::size_t>(info.st_size));
    for (std::size_t at = 0; ok && at < pdf.size();) {
      const ssize_t got =
          pread(helper.file, pdf.data() + at, pdf.size() - at, static_cast<off_t>(at));
      if (got < 0 && errno == EINTR) continue;
      ok = got > 0;
      if (ok) at += static_cast<std::size_t>(got);
    }
  }
  return ok;
}

// Waits for the process to end.
void Reap(const RunProcess& helper) {
  int status = 0;
  while (waitpid(helper.pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

bool ProcessHasOneThread() {
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return false;
  int count = 0;
  while (const dirent* entry = readdir(tasks))
    if (entry->d_name[0] != '.') ++count;
  closedir(tasks);
  return count == 1;
}

bool PaintAndMergeRuns(const std::vector<bool>& onCaller, int threads,
                       const std::function<bool(std::size_t, std::string&)>& paint,
                       MergeRuns (*loadMerge)(), std::string& merged) {
  const std::size_t n = onCaller.size();
  std::vector<std::string> runs(n);
  std::vector<bool> painted(n, false);
  std::vector<RunProcess> helpers;
  std::vector<std::size_t> left;
  int done[2] = {-1, -1};
  const bool aside = threads > 1 && pipe2(done, O_CLOEXEC) == 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (onCaller[i]) continue;
    if (aside && helpers.size() + 1 < static_cast<std::size_t>(threads)) {
      RunProcess helper = StartRun(i, paint, done[1]);
      if (helper.pid > 0) {
        helpers.push_back(helper);
        continue;
      }
    }
    left.push_back(i);
  }
  // Only the processes hold the pipe's end now: when all have left, it reads as ended.
  if (aside) close(done[1]);
  for (std::size_t i = 0; i < n; ++i)
    if (onCaller[i]) painted[i] = PaintHere(paint, i, runs[i]);
  for (std::size_t i : left) painted[i] = PaintHere(paint, i, runs[i]);
  // The merge's library is loaded while the processes paint: it costs the page's start
  // nothing, and no process needs it.
  const MergeRuns merge = loadMerge();
  bool ok = !aside || AllTold(done[0], helpers.size());
  for (const RunProcess& helper : helpers) {
    painted[helper.run] = ok && ReadRun(helper, runs[helper.run]);
    close(helper.file);
  }
  if (aside) close(done[0]);
  for (std::size_t i = 0; i < n; ++i) ok = ok && painted[i];
  ok = ok && merge != nullptr && merge(runs, merged);
  // The processes leave meanwhile.
  for (const RunProcess& helper : helpers) Reap(helper);
  return ok;
}

}  // namespace traseu::almanac
