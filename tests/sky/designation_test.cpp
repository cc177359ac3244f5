// Star designations as the chart prints them, from the catalogue's ASCII text.
#include "sky/designation.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "support/test_support.h"

namespace traseu::test {
namespace {

TEST(Designation, TurnsTheCatalogueTextIntoWhatTheChartPrints) {
  using K = DesignationKind;
  struct Case {
    const char* ascii;
    K kind;
    const char* letter;
    const char* index;
    const char* constellation;
  };
  const Case cases[] = {
      {"alf CMa", K::kGreek, "α", "", "CMa"},
      {"bet Ori", K::kGreek, "β", "", "Ori"},
      {"kap1 Scl", K::kGreek, "κ", "¹", "Scl"},
      {"gam3 Oct", K::kGreek, "γ", "³", "Oct"},
      {"pi6 Ori", K::kGreek, "π", "⁶", "Ori"},
      {"ksi2 Sgr", K::kGreek, "ξ", "²", "Sgr"},  // the catalogue's spelling of xi
      {"xi Pup", K::kGreek, "ξ", "", "Pup"},
      {"tet Oct", K::kGreek, "θ", "", "Oct"},  // and of theta
      {"the Oct", K::kGreek, "θ", "", "Oct"},
      {"omi Cet", K::kGreek, "ο", "", "Cet"},
      {"ome4 Sco", K::kGreek, "ω", "⁴", "Sco"},
      {"mu Cep", K::kGreek, "μ", "", "Cep"},
      {"ups Sgr", K::kGreek, "υ", "", "Sgr"},
      {"pi10 Ori", K::kGreek, "π", "¹⁰", "Ori"},  // two digits, though no star has them
      {"alf2 Cen", K::kGreek, "α", "²", "Cen"},
      {"alf", K::kGreek, "α", "", ""},  // a star the source gives no constellation
      {"c Psc", K::kLatin, "c", "", "Psc"},
      {"A Car", K::kLatin, "A", "", "Car"},
      {"b2 Per", K::kLatin, "b", "²", "Per"},
      {"Q Sco", K::kLatin, "Q", "", "Sco"},
      {"61 Cyg", K::kFlamsteed, "61", "", "Cyg"},
      {"2 Cet", K::kFlamsteed, "2", "", "Cet"},
      {"43 Eri", K::kFlamsteed, "43", "", "Eri"},
      {"", K::kNone, "", "", ""},
      {"undefine", K::kNone, "", "", ""},  // an older catalogue's cut "undefined3"
      {"alfa CMa", K::kNone, "", "", ""},
      {"Alf CMa", K::kNone, "", "", ""},
      {"kap01 Scl", K::kNone, "", "", ""},
      {"61a Cyg", K::kNone, "", "", ""},
      {"061 Cyg", K::kNone, "", "", ""},
      {"alf  CMa", K::kNone, "", "", ""},
      {"alf CMa ", K::kNone, "", "", ""},
      {" alf CMa", K::kNone, "", "", ""},
      {"alf C1a", K::kNone, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.ascii + "\"");
    const Designation d = ParseDesignation(c.ascii);
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.letter, c.letter);
    EXPECT_EQ(d.index, c.index);
    EXPECT_EQ(d.constellation, c.constellation);
    EXPECT_EQ(PrintedLetter(d), std::string(c.letter) + c.index);
  }
}

// The 24 Greek letters in alphabet order, each from its catalogue abbreviation.
TEST(Designation, KnowsTheWholeGreekAlphabet) {
  const char* const ascii[] = {"alf", "bet", "gam", "del", "eps", "zet", "eta", "tet",
                               "iot", "kap", "lam", "mu",  "nu",  "ksi", "omi", "pi",
                               "rho", "sig", "tau", "ups", "phi", "chi", "psi", "ome"};
  // α is U+03B1; the alphabet runs on without a gap but for the final sigma, U+03C2.
  char32_t code = U'α';
  for (const char* letter : ascii) {
    SCOPED_TRACE(letter);
    if (code == U'ς') ++code;
    std::string utf8;
    utf8 += static_cast<char>(0xC0 | (code >> 6));
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
    const Designation d = ParseDesignation(std::string(letter) + "1 Ori");
    EXPECT_EQ(d.kind, DesignationKind::kGreek);
    EXPECT_EQ(d.letter, utf8);
    ++code;
  }
  EXPECT_EQ(code, U'ω' + 1);
  // The superscript digits: U+00B9, U+00B2, U+00B3, then U+2074 to U+2079 and U+2070 for 0.
  struct Index {
    const char* ascii;
    const char* index;
  };
  const Index indices[] = {{"b1 Cyg", "\u00B9"},       {"b2 Cyg", "\u00B2"}, {"b3 Cyg", "\u00B3"},
                           {"b4 Cyg", "\u2074"},       {"b5 Cyg", "\u2075"}, {"b6 Cyg", "\u2076"},
                           {"b7 Cyg", "\u2077"},       {"b8 Cyg", "\u2078"}, {"b9 Cyg", "\u2079"},
                           {"b10 Cyg", "\u00B9\u2070"}};
  for (const Index& c : indices) {
    SCOPED_TRACE(c.ascii);
    EXPECT_EQ(ParseDesignation(c.ascii).index, c.index);
  }
}

// Every designation of the committed catalogue (bytes 46..54 of each 55-byte record) is one the
// chart prints: no word of the catalogue is unknown to the table.
TEST(Designation, ReadsEveryDesignationOfTheCommittedCatalogue) {
  const std::string bytes = ReadFile(DataDir() + "/saostele.dat");
  ASSERT_EQ(bytes.size() % 55, 0u);
  std::map<DesignationKind, int> kinds;
  std::set<std::string> greek;
  for (std::size_t r = 0; r < bytes.size(); r += 55) {
    const auto length = static_cast<unsigned char>(bytes[r + 46]);
    ASSERT_LE(length, 8);
    const std::string text = bytes.substr(r + 47, length);
    if (text.empty()) continue;
    SCOPED_TRACE(text);
    const Designation d = ParseDesignation(text);
    ASSERT_NE(d.kind, DesignationKind::kNone);
    EXPECT_EQ(d.constellation.size(), 3u);
    ++kinds[d.kind];
    if (d.kind == DesignationKind::kGreek) greek.insert(d.letter);
  }
  EXPECT_EQ(greek.size(), 24u);  // every letter of the alphabet is used
  // The counts of data/README.md: 3 444 designations.
  EXPECT_EQ(kinds[DesignationKind::kGreek] + kinds[DesignationKind::kLatin] +
                kinds[DesignationKind::kFlamsteed],
            3444);
  EXPECT_GT(kinds[DesignationKind::kLatin], 400);
  EXPECT_GT(kinds[DesignationKind::kFlamsteed], 1000);
}

}  // namespace
}  // namespace traseu::test
