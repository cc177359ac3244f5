/*
 * Turns the checked lines of a sky text file into rings: one index walks from the first record to
 * the "end" line, and the first bad line throws.
 */
#include "sky/milky_way.h"

#include "sky/sky_text_format.h"

namespace traseu {

MilkyWay ReadMilkyWay(const std::string& path) {
  const SkyText text = ReadSkyText(path, "fisierul Caii Lactee", kMilkyWayKeyword, true);
  MilkyWay milkyWay;
  milkyWay.equinox = text.equinox;
  const std::size_t end = text.lines.size() - 1;  // the "end" line
  std::size_t i = 1;
  while (i < end) {
    const std::vector<std::string_view> fields = SkyFields(text.lines[i]);
    MilkyWayRing ring;
    int count = 0;
    if (fields.size() != 3 || fields[0] != kMilkyWayRingKeyword ||
        !ParseSkyCount(fields[1], ring.level) || !ParseSkyCount(fields[2], count) || count < 3) {
      FailSkyLine(text, i, "astept antetul unui inel: \"ring NIVEL PUNCTE\", cel putin 3 puncte");
    }
    ReadSkyPoints(text, i, count, "inelul", ring.points);
    milkyWay.rings.push_back(std::move(ring));
    // The point reader leaves i on the ring's last point; without this step that point would be
    // taken for a header.
    ++i;
  }
  return milkyWay;
}

}  // namespace traseu
