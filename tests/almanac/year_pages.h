#pragma once
// The almanac pages of the year's charts built in the test, for the tests of what the page
// writes and draws.
#include <string>
#include <vector>

#include "almanac/page.h"
#include "sky/chart_settings.h"

namespace traseu::test {

// The settings of a chart of 2027 (planet 1..7, YearChart2027) with the stars to limit and
// the given ephemeris (the precise one on the catalogue's J2000).
ChartSettings YearSettings(int planet, double limit = 6,
                           EphemerisMethod method = EphemerisMethod::Precise);

// The chart of settings as --auto-labels draws it on paper of width by height mm in the print
// colours.
struct YearPage {
  ChartSettings settings;
  almanac::Page page;
};
YearPage BuildYearPage(const ChartSettings& settings, double width = 297, double height = 210);

// The field projection written out: the page place of a sky place (hours, degrees) on the field
// frame f of the answers in s, linear about the frame's centre with a degree of one length
// across (at the centre) and up, the hours taken across the 0h seam. The answers' field fills
// the frame one way and lies within it the other, which shows more sky: that length is the
// less of the frame's width over the field's width in degrees and its height over the field's
// height.
almanac::Point OnFieldFrame(const ChartSettings& s, const almanac::Box& f, double alpha,
                            double delta);

// The page's items of one layer, in drawing order.
std::vector<const almanac::PageItem*> ItemsOf(const almanac::Page& page, almanac::Layer layer);

// Every <text> element's content in an SVG document.
std::vector<std::string> SvgTexts(const std::string& svg);

}  // namespace traseu::test
