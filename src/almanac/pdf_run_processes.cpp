#include "almanac/pdf_run_processes.h"

#include <dirent.h>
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

// Starts the run's process; its pid -1 when none could be started.
RunProcess StartRun(std::size_t run, const std::function<bool(std::size_t, std::string&)>& paint) {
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
    _exit(ok ? 0 : 1);
  }
  if (helper.pid < 0) {
    close(helper.file);
    helper.file = -1;
  }
  return helper;
}

// Waits for the run's process and reads its document; false when it failed.
bool FinishRun(const RunProcess& helper, std::string& pdf) {
  int status = 0;
  while (waitpid(helper.pid, &status, 0) < 0 && errno == EINTR) {
  }
  bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  struct stat info {};
  ok = ok && fstat(helper.file, &info) == 0;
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
  close(helper.file);
  return ok;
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
  for (std::size_t i = 0; i < n; ++i) {
    if (onCaller[i]) continue;
    if (helpers.size() + 1 < static_cast<std::size_t>(std::max(threads, 1))) {
      RunProcess helper = StartRun(i, paint);
      if (helper.pid > 0) {
        helpers.push_back(helper);
        continue;
      }
    }
    left.push_back(i);
  }
  for (std::size_t i = 0; i < n; ++i)
    if (onCaller[i]) painted[i] = PaintHere(paint, i, runs[i]);
  for (std::size_t i : left) painted[i] = PaintHere(paint, i, runs[i]);
  // The merge's library is loaded while the processes paint: it costs the page's start
  // nothing, and no process needs it.
  const MergeRuns merge = loadMerge();
  for (const RunProcess& helper : helpers)
    painted[helper.run] = FinishRun(helper, runs[helper.run]);
  for (std::size_t i = 0; i < n; ++i)
    if (!painted[i]) return false;
  return merge != nullptr && merge(runs, merged);
}

}  // namespace traseu::almanac
