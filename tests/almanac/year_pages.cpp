/*
 * Builds almanac pages from chart settings and takes them apart again for checking. Settings lead
 * to a laid-out page, whose items can be picked by layer; text is read back from SVG. The
 * projection is computed here from the settings alone, giving tests a place to compare with the
 * drawn one.
 */
#include "year_pages.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>

#include "almanac/almanac.h"
#include "display/canvas.h"
#include "measure/year_charts.h"
#include "support/test_support.h"

namespace traseu::test {

ChartSettings YearSettings(int planet, double limit, EphemerisMethod method) {
  ChartSettings settings = almanac::YearChart2027(planet);
  settings.limitingMagnitude = limit;
  settings.ephemeris = method;
  if (method == EphemerisMethod::Precise) settings.equinox = 2000;  // the catalogue's year
  return settings;
}

YearPage BuildYearPage(const ChartSettings& settings, double width, double height) {
  ResizeCanvas(640, 480);
  YearPage y;
  y.settings = settings;
  almanac::Request request = almanac::PrintRequest(y.settings, DataDir());
  request.paperWidth = width;
  request.paperHeight = height;
  almanac::PlacementReport report;
  almanac::BuildAutoLabelledPage(y.settings, request, y.page, report);
  return y;
}

almanac::Point OnFieldFrame(const ChartSettings& s, const almanac::Box& f, double alpha,
                            double delta) {
  // Degrees across for one hour at the centre's declination: 15 at the equator, 7.5 at 60 degrees.
  const double perHour = 15 * std::cos(s.centreDelta * std::numbers::pi / 180);
  const double k = std::min(f.Width() / (s.fieldAlpha * perHour), f.Height() / s.fieldDelta);
  double da = s.centreAlpha - alpha;
  // With the centre at 23.5h and a star at 0.5h, 23 becomes -1, so the star lands just left of
  // centre.
  if (da > 12) da -= 24;
  if (da < -12) da += 24;
  return {(f.left + f.right) / 2 + da * perHour * k,
          (f.top + f.bottom) / 2 + (s.centreDelta - delta) * k};
}

std::vector<const almanac::PageItem*> ItemsOf(const almanac::Page& page, almanac::Layer layer) {
  // The pointers lead into page.items, so they hold only while that page lives and its items stay
  // put.
  std::vector<const almanac::PageItem*> items;
  for (const almanac::PageItem& item : page.items)
    if (item.layer == layer) items.push_back(&item);
  return items;
}

std::vector<std::string> SvgTexts(const std::string& svg) {
  std::vector<std::string> texts;
  const std::regex text(R"re(<text[^>]*>([^<]*)</text>)re");
  for (std::sregex_iterator i(svg.begin(), svg.end(), text), e; i != e; ++i)
    texts.push_back((*i)[1]);
  return texts;
}

}  // namespace traseu::test
