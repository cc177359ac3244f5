#pragma once
#include <string>

#include "driver/options.h"

namespace traseu {

// Before anything is read or drawn: refuses an output (--png, --svg, --pdf, --save-labels,
// --events) that is a directory, or that is the same file as something the run reads (the star
// catalogue and both figure files of the data directory, the --labels file, standard input when
// it is a regular file) or as another output, since writing it would destroy the input or lose
// the other output. Files are compared by identity (FileIdentity: device and inode, links
// followed), so "./a", "a" and a link to a are one file; two names of one file that does not
// exist yet are one output too; a descriptor's name (/dev/stdout, /dev/fd/3) is the file behind
// the descriptor. --save-labels may name the file --labels reads: the offsets are
// read first and saved back after a change. An output that is a device or a pipe (/dev/null,
// /dev/stdout) replaces nothing and is let be, except that with --events - (standard output) no
// other output may be standard output itself, unless that is /dev/null.
// False with a one-line report in error that names both; true when nothing clashes.
bool CheckOutputNames(const Options& options, std::string& error);

}  // namespace traseu
