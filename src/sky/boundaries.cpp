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
    if (fields.size() != 3 || !IsAbbreviation(fields[0]) || !IsAbbreviation(fields[1]) ||
        !ParseSkyCount(fields[2], count) || count < 2) {
      FailSkyLine(text, i, "astept antetul unei granite: doua constelatii si numarul de puncte");
    }
    if (static_cast<std::size_t>(count) > end - i - 1) {
      FailSkyLine(
          text, i,
          "granita anunta " + std::to_string(count) + " puncte, dar fisierul se termina inainte");
    }
    line.first = fields[0];
    line.second = fields[1];
    for (int k = 0; k < count; ++k) {
      ++i;
      SkyPlace place;
      if (!ParseSkyPlace(text.lines[i], place)) {
        FailSkyLine(text, i, "astept un punct: ascensia dreapta (ore) si declinatia (grade)");
      }
      line.points.push_back(place);
    }
    boundaries.lines.push_back(std::move(line));
    ++i;
  }
  return boundaries;
}

}  // namespace traseu
