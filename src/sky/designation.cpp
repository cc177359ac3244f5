/*
 * Parses an ASCII star designation into its kind, letter, index and constellation, and joins
 * letter and index for print. "alf2 And" splits into "alf2" and "And", then into "alf" and "2",
 * and prints as "α²".
 */
#include "sky/designation.h"

#include <algorithm>
#include <vector>

namespace traseu {

namespace {

struct GreekLetter {
  const char* ascii;
  const char* utf8;
};

// The catalogue's abbreviations in alphabet order, then the other spellings in use.
constexpr GreekLetter kGreek[] = {
    {"alf", "α"}, {"bet", "β"}, {"gam", "γ"}, {"del", "δ"}, {"eps", "ε"}, {"zet", "ζ"},
    {"eta", "η"}, {"tet", "θ"}, {"iot", "ι"}, {"kap", "κ"}, {"lam", "λ"}, {"mu", "μ"},
    {"nu", "ν"},  {"ksi", "ξ"}, {"omi", "ο"}, {"pi", "π"},  {"rho", "ρ"}, {"sig", "σ"},
    {"tau", "τ"}, {"ups", "υ"}, {"phi", "φ"}, {"chi", "χ"}, {"psi", "ψ"}, {"ome", "ω"},
    {"the", "θ"}, {"xi", "ξ"},
};

// Superscript digits 0..9 (U+2070, U+00B9, U+00B2, U+00B3, U+2074..U+2079).
constexpr const char* kSuperscript[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Designation ParseDesignation(std::string_view ascii) {
  Designation none;
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  // The <= lets a trailing blank give an empty last field, so "alf " is refused below, and gives
  // empty input one empty field, so fields[0] exists.
  while (start <= ascii.size()) {
    const std::size_t blank = std::min(ascii.find(' ', start), ascii.size());
    fields.push_back(ascii.substr(start, blank - start));
    start = blank + 1;
  }
  if (fields.size() > 2 || fields[0].empty()) return none;
  // Rejections below return none, never a partly filled d.
  Designation d;
  if (fields.size() == 2) {
    if (fields[1].empty()) return none;
    for (const char c : fields[1]) {
      if (!IsLetter(c)) return none;
    }
    d.constellation = std::string(fields[1]);
  }
  const std::string_view word = fields[0];
  std::size_t letters = 0;
  while (letters < word.size() && IsLetter(word[letters])) ++letters;
  // Digits must run to the end of the word: "alf2a" is refused.
  for (std::size_t i = letters; i < word.size(); ++i) {
    if (!IsDigit(word[i])) return none;
  }
  const std::string_view name = word.substr(0, letters);
  const std::string_view digits = word.substr(letters);
  // The word is not empty, so without letters it has at least one digit.
  if (name.empty()) {  // a Flamsteed number, never with an index
    if (digits[0] == '0') return none;
    d.kind = DesignationKind::kFlamsteed;
    d.letter = std::string(digits);
    return d;
  }
  // An index may not start with 0, but "alf10" is accepted.
  if (!digits.empty() && digits[0] == '0') return none;
  if (name.size() == 1) {
    d.kind = DesignationKind::kLatin;
    d.letter = std::string(1, name[0]);
  } else {
    // The match is exact and minds case, so "Alf" is refused. No spelling occurs twice, so at most
    // one entry matches.
    for (const GreekLetter& greek : kGreek) {
      if (name == greek.ascii) {
        d.kind = DesignationKind::kGreek;
        d.letter = greek.utf8;
      }
    }
    if (d.kind == DesignationKind::kNone) return none;
  }
  // Each digit is translated by itself: "12" becomes "¹²".
  for (const char c : digits) d.index += kSuperscript[c - '0'];
  return d;
}

std::string PrintedLetter(const Designation& designation) {
  return designation.letter + designation.index;
}

}  // namespace traseu
