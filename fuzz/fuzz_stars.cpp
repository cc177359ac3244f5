// The star catalogue reader and the star pass on any catalogue bytes, in any layout: a catalogue
// of whole 55-byte records is drawn (every 6 bytes decode to a finite real), anything else ends
// with the one-line report; nothing is drawn but star pixels in the star colour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/failure.h"
#include "classic/current_point.h"
#include "classic/stars.h"
#include "display/canvas.h"
#include "display/graphics.h"
#include "fuzz_input.h"
#include "sky/star_record.h"

using namespace traseu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ChartSettings settings;
  if (!fuzz::TakeSettings(data, size, settings)) return 0;
  const std::size_t bytes = size - fuzz::kSettingsBytes;
  const std::string path = fuzz::WriteScratch("saostele.dat", data + fuzz::kSettingsBytes, bytes);
  int driver = 0;
  int mode = 0;
  InitGraph(driver, mode, "bgi");
  ResetCurrentPoint();
  const bool wholeRecords = bytes > 0 && bytes % kStarRecordSize == 0;
  try {
    DrawStars(settings, path.c_str());
    if (!wholeRecords) std::abort();  // an empty or cut catalogue must be reported
  } catch (const Failure& failure) {
    if (wholeRecords) std::abort();
    const char* report = failure.what();
    if (report[0] == '\0' || std::strchr(report, '\n') != nullptr) std::abort();
  }
  CloseGraph();
  // At most the 21 pixels of the brightest symbol per record, all in the star colour.
  std::size_t lit = 0;
  if (!fuzz::LitPixels(settings.starColour & 15, lit)) std::abort();
  if (lit > 21 * (bytes / kStarRecordSize)) std::abort();
  return 0;
}
