#pragma once
#include <string>
#include <vector>

namespace traseu {

// The proper names of the catalogue's stars (starnames.txt), by Hipparcos number: the number of
// a record's bytes 32..38. Names are UTF-8 as the source gives them ("Sirius", "Mönch",
// "Kaus Australis").
//
// The file, in the frame of sky/sky_text_format.h: the header "names", then one line per star,
// the Hipparcos number, a blank and the name (the rest of the line), the numbers rising.
struct StarName {
  int hip = 0;
  std::string name;
};

struct StarNames {
  std::vector<StarName> names;  // Hipparcos numbers strictly rising
};

// Reads the names file at path. Throws Failure naming the file ("fisierul de nume de stele") when
// it is missing, unreadable, cut short or holds a line other than described above (a number
// that is not a positive integer, numbers not rising, an empty name, a control character).
StarNames ReadStarNames(const std::string& path);

// The name of the star with Hipparcos number hip, or nullptr when it has none. The catalogue
// holds the number as text ("32349"): the caller parses it.
const std::string* FindStarName(const StarNames& names, int hip);

}  // namespace traseu
