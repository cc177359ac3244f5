#pragma once
#include <cairo.h>

#include <string>

#include "base/output_file.h"

namespace traseu::almanac {

// The almanac's files go through OutputFile: written whole or not at all.

// Opens path as an output file; throws Failure naming it when it cannot.
void OpenPageFile(const char* path, OutputFile& file);

// cairo's writer into an output file (closure: the OutputFile); a short write stops the surface
// with an error and the file keeps the reason.
cairo_status_t WriteToPageFile(void* closure, const unsigned char* data, unsigned int length);

// Puts the file in its place when every step went well (ok: what the writer saw); throws
// Failure naming it otherwise, the old file kept.
void CommitPageFile(OutputFile& file, bool ok);

}  // namespace traseu::almanac
