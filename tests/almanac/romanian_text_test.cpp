// The Romanian words of the almanac page: the month names, the reading of a date label, the
// decimal comma and the subtitle's sentences as written here from the language's rules; and a
// scan of every text of the seven charts of 2027 (band and fields, both ephemerides) as their
// SVG writes them, for the cedilla letters ş ţ that stand in for ș ț and for the spellings
// without diacritics that the page once wrote.
#include "almanac/romanian_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "almanac/svg_writer.h"
#include "year_pages.h"

namespace traseu {
namespace {

using almanac::DecimalText;

TEST(RomanianText, MonthsInFull) {
  const char* const months[] = {"",          "ianuarie",  "februarie", "martie", "aprilie",
                                "mai",       "iunie",     "iulie",     "august", "septembrie",
                                "octombrie", "noiembrie", "decembrie", ""};
  for (int m = 0; m <= 13; ++m) {
    SCOPED_TRACE(m);
    EXPECT_STREQ(almanac::MonthName(m), months[m]);
  }
  EXPECT_EQ(almanac::DateLabelInWords(1, 3), "1.3 = 1 martie");
  EXPECT_EQ(almanac::DateLabelInWords(31, 12), "31.12 = 31 decembrie");
}

TEST(RomanianText, NumbersTakeTheDecimalCommaAndTheTrueMinus) {
  struct Case {
    double value;
    int decimals;
    const char* want;
  };
  const Case cases[] = {
      {2000, 1, "2000,0"},    {1950, 1, "1950,0"}, {2027.5, 1, "2027,5"},
      {6, -1, "6"},           {6.5, -1, "6,5"},    {6.25, -1, "6,25"},
      {-1.5, 1, "\u22121,5"}, {-0.01, 1, "0,0"},  // no minus on a zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(DecimalText(c.value, c.decimals), c.want);
  }
}

TEST(RomanianText, TheSubtitlesSentences) {
  EXPECT_EQ(almanac::StarsSentence(9, 2000), "Stele până la magnitudinea 9, echinocțiul 2000,0.");
  EXPECT_EQ(almanac::StarsSentence(6.5, 2027.5),
            "Stele până la magnitudinea 6,5, echinocțiul 2027,5.");
  EXPECT_EQ(almanac::TrackSentence(true, 0),
            "Drumul: teoria planetară VSOP87 (loc astrometric), echinocțiul 2000,0.");
  EXPECT_EQ(almanac::TrackSentence(false, 0),
            "Drumul: elementele medii ale planetei și teoria lui Newcomb a Soarelui, "
            "echinocțiul datei.");
  EXPECT_EQ(almanac::TrackSentence(false, 1950),
            "Drumul: elementele medii ale planetei și teoria lui Newcomb a Soarelui, "
            "echinocțiul 1950,0.");
}

std::string Lower(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

TEST(RomanianText, NoPageWritesACedillaOrAWordWithoutItsDiacritics) {
  // ş ţ Ş Ţ (U+015F, U+0163, U+015E, U+0162) in UTF-8.
  const char* const cedillas[] = {"\xC5\x9F", "\xC5\xA3", "\xC5\x9E", "\xC5\xA2"};
  const char* const bare[] = {"pina", "echinoctiul", "planetara", "constelatii", " si ", "2000.0"};
  // The words with their letters, which the page must write somewhere.
  const char* const spelled[] = {"până", "echinocțiul", "constelații", "și", "2000,0"};
  for (int planet = 1; planet <= 7; ++planet) {
    for (EphemerisMethod method : {EphemerisMethod::Precise, EphemerisMethod::Mean}) {
      SCOPED_TRACE(testing::Message()
                   << "planet " << planet << " method " << static_cast<int>(method));
      const test::YearPage y = test::BuildYearPage(test::YearSettings(planet, 6, method));
      const std::vector<std::string> texts = test::SvgTexts(almanac::PageSvg(y.page));
      ASSERT_GT(texts.size(), 30u);
      std::string all;
      for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        for (const char* c : cedillas) EXPECT_EQ(t.find(c), std::string::npos);
        std::string lower(1, ' ');  // words at either end count as words too
        lower.append(Lower(t)).push_back(' ');
        for (const char* b : bare) EXPECT_EQ(lower.find(b), std::string::npos) << b;
        all += t + "\n";
      }
      for (const char* w : spelled) {
        if (std::string(w) == "și" && method == EphemerisMethod::Precise) continue;
        EXPECT_NE(all.find(w), std::string::npos) << w;
      }
    }
  }
}

}  // namespace
}  // namespace traseu
