/*
 * Loads star names into a list sorted by number, then answers lookups by binary search. The reader
 * enforces the order that the search depends on, so a list built elsewhere must be sorted too.
 */
#include "sky/star_names.h"

#include <algorithm>

#include "sky/sky_text_format.h"

namespace traseu {

StarNames ReadStarNames(const std::string& path) {
  const SkyText text = ReadSkyText(path, "fisierul de nume de stele", kStarNamesKeyword, false);
  StarNames names;
  for (std::size_t i = 1; i + 1 < text.lines.size(); ++i) {
    const std::string& line = text.lines[i];
    const std::size_t blank = line.find(' ');
    StarName star;
    if (blank == std::string::npos ||
        !ParseSkyCount(std::string_view(line).substr(0, blank), star.hip)) {
      FailSkyLine(text, i, "astept numarul Hipparcos, un spatiu si numele");
    }
    // Only the first blank separates, so "Kaus Australis" stays whole.
    star.name = line.substr(blank + 1);
    if (star.name.empty()) FailSkyLine(text, i, "numele stelei lipseste");
    for (const char c : star.name) {
      // Where char is signed, the UTF-8 bytes from 0x80 up would be negative and count as control
      // characters without this cast.
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F) FailSkyLine(text, i, "numele are un caracter de control");
    }
    // Equal numbers fail as well, so a star has one name at most.
    if (!names.names.empty() && star.hip <= names.names.back().hip) {
      FailSkyLine(text, i,
                  "numerele Hipparcos trebuie sa creasca (" + std::to_string(star.hip) + " dupa " +
                      std::to_string(names.names.back().hip) + ")");
    }
    names.names.push_back(std::move(star));
  }
  return names;
}

const std::string* FindStarName(const StarNames& names, int hip) {
  const auto it = std::lower_bound(names.names.begin(), names.names.end(), hip,
                                   [](const StarName& star, int h) { return star.hip < h; });
  return it != names.names.end() && it->hip == hip ? &it->name : nullptr;
}

}  // namespace traseu
