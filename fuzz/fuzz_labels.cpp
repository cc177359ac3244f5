// The labels-file reader on any bytes: it gives 26 corrections or the one-line report naming the
// file, and changes the corrections only when the whole file was good. What it read is written
// back and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/failure.h"
#include "driver/labels_file.h"
#include "fuzz_input.h"

using namespace traseu;

namespace {

// Corrections no file gives by chance: the reader must leave them as they are on a failure.
LabelCorrections Sentinel() {
  LabelCorrections c;
  for (int k = 1; k <= 13; ++k) {
    c.x[k] = static_cast<std::int16_t>(-1000 - k);
    c.y[k] = static_cast<std::int16_t>(1000 + k);
  }
  return c;
}

bool Same(const LabelCorrections& a, const LabelCorrections& b) {
  for (int k = 1; k <= 13; ++k) {
    if (a.x[k] != b.x[k] || a.y[k] != b.y[k]) return false;
  }
  return true;
}

// A one-line report of printable ASCII that starts by naming the labels file.
bool IsReport(const char* report) {
  if (std::strncmp(report, "fisierul de etichete \"", 22) != 0) return false;
  for (const char* p = report; *p != '\0'; ++p) {
    if (static_cast<unsigned char>(*p) < 32 || static_cast<unsigned char>(*p) > 126) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch("offsets.lab", data, size);
  LabelCorrections read = Sentinel();
  try {
    ReadLabelsFile(path.c_str(), read);
  } catch (const Failure& failure) {
    if (!IsReport(failure.what()) || !Same(read, Sentinel())) std::abort();
    return 0;
  }
  const std::string again = std::string(fuzz::ScratchDir()) + "/again.lab";
  WriteLabelsFile(again.c_str(), read);
  LabelCorrections back = Sentinel();
  ReadLabelsFile(again.c_str(), back);
  if (!Same(back, read)) std::abort();
  return 0;
}
