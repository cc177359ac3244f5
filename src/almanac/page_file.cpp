/*
 * Adapts cairo's stream output to an OutputFile and turns failures into a Failure that names the
 * path. The file is opened, written through as cairo's closure, then committed; the writer leaves
 * its reason in file.error for the commit to report.
 */
#include "almanac/page_file.h"

#include <cerrno>
#include <cstdio>

#include "base/failure.h"
#include "base/report_text.h"

namespace traseu::almanac {

namespace {

[[noreturn]] void CannotWrite(const std::string& path, const std::string& why) {
  throw Failure("Harta nu poate fi scrisă în fișierul " + Quoted(path) +
                (why.empty() ? "" : ": " + why) + ".");
}

}  // namespace

void OpenPageFile(const char* path, OutputFile& file) {
  if (!OpenOutput(path, file)) CannotWrite(path, OutputErrorText(file));
}

cairo_status_t WriteToPageFile(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<OutputFile*>(closure);
  // Cleared first, so that a stale errno from earlier work is not taken for this write's reason.
  errno = 0;
  if (std::fwrite(data, 1, length, file->stream) == length) return CAIRO_STATUS_SUCCESS;
  // The first reason is the one kept; EIO stands in when errno stayed 0.
  if (file->error == 0) file->error = errno != 0 ? errno : EIO;
  return CAIRO_STATUS_WRITE_ERROR;
}

void CommitPageFile(OutputFile& file, bool ok) {
  if (!ok) CannotWrite(file.path, file.error != 0 ? OutputErrorText(file) : "");
  if (!CommitOutput(file)) CannotWrite(file.path, OutputErrorText(file));
}

}  // namespace traseu::almanac
