#pragma once
#include <string>
#include <string_view>

namespace traseu {

// What a star's designation is on the chart.
enum class DesignationKind {
  kNone,       // no designation, or one the chart does not know
  kGreek,      // a Bayer Greek letter: α
  kLatin,      // a Bayer Latin letter, set in italic: b, A
  kFlamsteed,  // a Flamsteed number: 61
};

struct Designation {
  DesignationKind kind = DesignationKind::kNone;
  std::string letter;         // UTF-8: "α", "b", "61"; empty for kNone
  std::string index;          // the Bayer letter's number in superscript digits ("¹" for kap1,
                              // "¹²" for 12), else empty
  std::string constellation;  // the IAU abbreviation as the catalogue writes it ("CMa"), or empty
};

// The designation of a catalogue record (bytes 46..54: the letter or number, a blank, the
// constellation) as the chart prints it:
//   "alf CMa" gives α and CMa; "kap1 Scl" κ¹ and Scl; "c Psc" an italic c; "61 Cyg" 61.
// The Greek letters come as the catalogue abbreviates them: alf bet gam del eps zet eta tet iot
// kap lam mu nu ksi omi pi rho sig tau ups phi chi psi ome ("the" and "xi" are taken too). A
// Latin letter is one letter a..z or A..Z. The constellation may be missing ("alf"). Anything
// else (an empty text, an unknown word, a number with an index, more than two fields) gives
// kNone with every text empty.
Designation ParseDesignation(std::string_view ascii);

// The letter with its index, as printed: "κ¹", "α", "61".
std::string PrintedLetter(const Designation& designation);

}  // namespace traseu
