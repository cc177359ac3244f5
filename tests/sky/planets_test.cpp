/*
 * Checks that setting a planet also settles the chart layout, and that the three name lookups
 * agree with each other. Planets run from 1 to 7; the numbers tried outside that range get no
 * layout and null names.
 */
#include "sky/planets.h"

#include <gtest/gtest.h>

#include <string>

#include "sky/chart_settings.h"

namespace traseu {
namespace {

TEST(Planets, TheLayoutIsChosenOnceFromThePlanetAsItIsKept) {
  struct Case {
    int planet;
    Layout want;
  };
  const Case cases[] = {
      {0, Layout::None},         {1, Layout::Band},      {3, Layout::Band},
      {4, Layout::Field},        {7, Layout::Field},     {8, Layout::None},
      {-3, Layout::None},        {65540, Layout::Field},  // kept in 16 bits: 4
      {65536 + 9, Layout::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planet);
    // Fresh settings for each case, so that a layout left by the case before cannot pass for the
    // right one.
    ChartSettings s;
    SetPlanet(s, c.planet);
    EXPECT_EQ(s.planet, static_cast<std::int16_t>(c.planet));
    // The layout has to follow the narrowed number: 65536 + 9 is kept as 9, which is no planet.
    EXPECT_EQ(s.layout, c.want);
  }
}

TEST(Planets, EachPlanetHasItsTitleProseAndFileNameAndNoOtherNumberHasOne) {
  const char* titles[] = {"MERCUR", "VENUS", "MARTE", "JUPITER", "SATURN", "URANUS", "NEPTUN"};
  for (int p = 1; p <= 7; ++p) {
    SCOPED_TRACE(p);
    const std::string title = titles[p - 1];
    EXPECT_EQ(PlanetName(p), title);
    // "Mercur" in a sentence, "mercur" in a file name: the title's letters, cased.
    std::string prose = title, file = title;
    for (std::size_t i = 0; i < title.size(); ++i) {
      // Shifts a capital to its small letter, 'M' (77) - 65 + 97 = 109, 'm'; this holds because
      // the titles use A to Z alone.
      file[i] = static_cast<char>(title[i] - 'A' + 'a');
      if (i > 0) prose[i] = file[i];
    }
    EXPECT_EQ(PlanetProseName(p), prose);
    EXPECT_EQ(PlanetFileName(p), file);
  }
  for (int p : {0, 8, -1}) {
    EXPECT_EQ(PlanetName(p), nullptr);
    EXPECT_EQ(PlanetProseName(p), nullptr);
    EXPECT_EQ(PlanetFileName(p), nullptr);
  }
}

}  // namespace
}  // namespace traseu
