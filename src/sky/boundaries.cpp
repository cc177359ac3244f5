/*
 * Turns the text that ReadSkyText returns into boundary lines, one header record and its points at
 * a time. The first record that does not fit ends the reading through FailSkyLine.
 */
#include "sky/boundaries.h"

#include "sky/sky_text_format.h"

namespace traseu {

namespace {

bool IsAbbreviation(std::string_view field) {
  if (field.empty() || field.size() > 4) return false;
  for (const char c : field) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

}  // namespace

Boundaries ReadBoundaries(const std::string& path) {
  const SkyText text = ReadSkyText(path, "fisierul de granite", kBoundariesKeyword, true);
  Boundaries boundaries;
  boundaries.equinox = text.equinox;
  const std::size_t end = text.lines.size() - 1;  // the "end" line
  std::size_t i = 1;
  while (i < end) {
    const std::vector<std::string_view> fields = SkyFields(text.lines[i]);
    BoundaryLine line;
    int count = 0;
    // The number of fields is tested first, since the later tests index them.
    if (fields.size() != 3 || !IsAbbreviation(fields[0]) || !IsAbbreviation(fields[1]) ||
        !ParseSkyCount(fields[2], count) || count < 2) {
      FailSkyLine(text, i, "astept antetul unei granite: doua constelatii si numarul de puncte");
    }
    line.first = fields[0];
    line.second = fields[1];
    ReadSkyPoints(text, i, count, "granita", line.points);
    boundaries.lines.push_back(std::move(line));
    // ReadSkyPoints has moved i through the record's place lines; this steps on to the next
    // header.
    ++i;
  }
  return boundaries;
}

}  // namespace traseu
