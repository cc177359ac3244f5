#pragma once

namespace traseu {

// Which of standard input, output and error (descriptors 0, 1, 2) were closed when the program
// started. The one program-wide record, filled once by HoldStandardDescriptors.
struct StandardDescriptors {
  bool closed[3] = {false, false, false};
};

extern StandardDescriptors standardDescriptors;

// Puts /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no file the program
// opens later takes its number (a chart on descriptor 2 would get the reports). The null device
// is opened for the other direction only (write-only on 0, read-only on 1 and 2), so that a read
// of a closed input or a write to a closed output still fails, with EBADF, as if it were closed.
// Call it first, before anything is opened; it notes which were closed in standardDescriptors.
void HoldStandardDescriptors();

}  // namespace traseu
