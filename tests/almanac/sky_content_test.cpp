// What the almanac gathers of the figures: the name points of a figure that the field's 24-hour
// wrap cuts in two come from one side only, the one holding more of them, as on the classic
// chart; a figure wholly on one side keeps every point.
#include "almanac/sky_content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "measure/year_chart_settings.h"
#include "support/test_support.h"

namespace traseu {
namespace {

// Saturn 2027 on a field of all 24 hours around 12h, 60 degrees high around +20.
ChartSettings WholeCircleField() {
  ChartSettings s = YearChartSettings(5, 2027);
  s.margin = 20;
  s.step = 10;
  s.centreAlpha = 12;
  s.centreDelta = 20;
  s.fieldAlpha = 24;
  s.fieldDelta = 60;
  return s;
}

std::vector<double> NameHours(const almanac::SkyFigure& figure) {
  std::vector<double> hours;
  for (const almanac::SkyStar& p : figure.namePoints) hours.push_back(p.alpha);
  return hours;
}

TEST(AlmanacSky, AFigureCutByTheWrapIsNamedFromItsLargerSide) {
  const std::string dir = test::MakeTempDir();
  ASSERT_FALSE(dir.empty());
  // Andromeda at 2h, 3h, 4h, then 22.5h and 23h: the segment from 4h to 22.5h jumps the wrap
  // at 0h, so the figure stands at both ends of the field. Lyra wholly at 18h to 19h.
  test::WriteDataDir(dir, test::CatalogueBytes({{6, -70, 9}}),  // one star, off the field
                     test::FigureHeaderLine("Andromeda", 5) + test::FigurePointLine(2, 20) +
                         test::FigurePointLine(3, 20) + test::FigurePointLine(4, 20) +
                         test::FigurePointLine(22.5, 20) + test::FigurePointLine(23, 20) +
                         test::FigureHeaderLine("Lyra", 3) + test::FigurePointLine(18.5, 36) +
                         test::FigurePointLine(18.8, 33) + test::FigurePointLine(19, 38) +
                         test::FigureHeaderLine("gata!", 0));
  almanac::SkyContent content;
  almanac::GatherSky(WholeCircleField(), PixelGrid{}, (dir + "/saostele.dat").c_str(),
                     (dir + "/const.dat").c_str(), content);
  std::filesystem::remove_all(dir);

  ASSERT_EQ(content.figures.size(), 2u);
  EXPECT_EQ(content.figures[0].name, "Andromeda");
  // Its three points on the 0h-to-4h side; the two beyond the wrap would pull the name to the
  // middle of the chart.
  EXPECT_EQ(NameHours(content.figures[0]), (std::vector<double>{2, 3, 4}));
  EXPECT_EQ(content.figures[0].segments.size(), 3u);  // 2-3, 3-4 and 22.5-23; not 4-22.5
  EXPECT_EQ(content.figures[1].name, "Lyra");
  EXPECT_EQ(NameHours(content.figures[1]), (std::vector<double>{18.5, 18.8, 19}));
}

}  // namespace
}  // namespace traseu
