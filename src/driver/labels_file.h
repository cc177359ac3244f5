#pragma once
#include "sky/chart_settings.h"

namespace traseu {

// The longest labels file read, bytes: 26 numbers with any blanks fit many times over.
constexpr long kMaxLabelsFileBytes = 64 * 1024;

// Reads the 26 label corrections from the file at path, in the correction dialog's order
// x[1] y[1] x[2] y[2] ... x[13] y[13]: whole numbers (an optional sign and digits, -32768..32767)
// separated by blanks, tabs or line ends, as many on a line as wanted. Unlike the dialog
// nothing is dropped: any other character, a number out of range, fewer or more than 26 values
// or a file that cannot be read throws Failure with a one-line report naming the file and the
// value. A file that goes on past kMaxLabelsFileBytes (a device that never ends) is refused the
// same way. corrections changes only when the whole file was good.
void ReadLabelsFile(const char* path, LabelCorrections& corrections);

// Writes the 26 corrections to path in the form ReadLabelsFile reads, one label a line:
// "x[k] y[k]" for k = 1..13. Replaces the file only when it is written whole (OutputFile); throws
// Failure naming it when it cannot be written completely, the old file then kept.
void WriteLabelsFile(const char* path, const LabelCorrections& corrections);

}  // namespace traseu
