#pragma once
#include <string>

namespace traseu::data {

// UTF-8 text folded to ASCII: accented Latin letters lose their accent ("Boötes" gives
// "Bootes"), Greek letters become the three-letter abbreviations of star designations ("α" gives
// "alf"), thin and no-break spaces become blanks, and any other non-ASCII character is dropped.
std::string FoldToAscii(const std::string& utf8);

// A name cut to at most maxLength characters the way a chart abbreviates: first every word
// after the first is cut to 5 letters and a point ("Piscis Austrinus" gives "Piscis Austr."),
// then, if that is still too long, the first word to 6 letters and a point ("Triang. Austr."),
// and only as a last resort the text is cut. Names that fit come back unchanged.
std::string ShortenName(const std::string& name, int maxLength);

// The designation of a star for the 8-character text of its record: the Bayer letter (ASCII,
// with its index, "alf2") or else the Flamsteed number, then a blank and the constellation
// ("alf2 Cen", "61 Cyg"). Empty when the star has neither; without a constellation just the
// letter or number. A Bayer text that is not one Greek or Latin letter and digits counts as
// none (the source's "undefined3" for 43 Eri gives "43 Eri").
std::string StarDesignation(const std::string& bayer, const std::string& flamsteed,
                            const std::string& constellation);

// Only the decimal digits of a text ("HD 224801" gives "224801").
std::string DigitsOf(const std::string& text);

}  // namespace traseu::data
