// The key: which whole magnitudes it shows (a table), and on the pages of 2027, band and
// fields, on landscape and upright paper and to the limits 6 and 9: its words in the SVG's `key`
// group, one disc a whole magnitude from the page's brightest star to the limit, each of its
// size by the disc formula and numbered with a true minus, and the whole key clear of the
// frame, the scales and the titles, inside the paper's margins.
#include "almanac/key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "almanac/page_geometry.h"
#include "almanac/svg_writer.h"
#include "year_pages.h"

namespace traseu {
namespace {

using almanac::Box;
using almanac::Layer;
using almanac::PageItem;

TEST(Key, ShowsTheWholeMagnitudesFromTheBrightestStarToTheLimit) {
  struct Case {
    std::vector<double> stars;
    double limit;
    int first, last;
  };
  const Case cases[] = {
      {{-1.46, 0.5, 3.2}, 6, -1, 6},
      {{4.3, 5.1}, 6, 4, 6},
      {{4.6, 7.0}, 9, 5, 9},  // 4.6 rounds to 5
      {{}, 6.5, 6, 6},        // no star: the limit alone
      {{-1.46}, 20, 5, 20},   // at most 16
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << " first " << c.first);
    std::vector<almanac::SkyStar> stars;
    for (double m : c.stars) stars.push_back({0, 0, m});
    const std::vector<int> got = almanac::KeyMagnitudes(stars, c.limit);
    std::vector<int> want;
    for (int m = c.first; m <= c.last; ++m) want.push_back(m);
    EXPECT_EQ(got, want);
  }
}

// The box around everything an item inks, mm.
Box Extent(const PageItem& item) {
  if (item.kind == PageItem::Kind::Text) return item.box;
  if (item.kind == PageItem::Kind::Disc)
    return almanac::Grow({item.centre.x, item.centre.y, item.centre.x, item.centre.y},
                         item.diameter / 2);
  Box b{1e300, 1e300, -1e300, -1e300};
  for (const almanac::PathStep& step : item.steps) {
    const int n = step.kind == almanac::PathStep::Kind::Curve ? 3 : 1;
    for (int i = 0; i < n; ++i) {
      b.left = std::min(b.left, step.c[i].x);
      b.right = std::max(b.right, step.c[i].x);
      b.top = std::min(b.top, step.c[i].y);
      b.bottom = std::max(b.bottom, step.c[i].y);
    }
  }
  return almanac::Grow(b, item.lineWidth / 2);
}

TEST(Key, StandsOnEveryPageWithItsWordsAndItsDiscsClearOfTheChart) {
  struct Case {
    int planet;
    double limit;
    double width, height;
    EphemerisMethod method = EphemerisMethod::Precise;
  };
  const Case cases[] = {
      {1, 6, 297, 210},
      {2, 9, 297, 210},
      {3, 6, 210, 297},                         // the band
      {3, 6, 210, 297, EphemerisMethod::Mean},  // upright, beside the longer subtitle
      {4, 6, 297, 210},
      {5, 9, 297, 210},
      {6, 6, 210, 297},  // fields
      {6, 6, 210, 297, EphemerisMethod::Mean},
      {7, 6, 420, 297},
  };
  const char* const words[] = {"1.3 = 1 martie", "prima zi a lunii",      "zilele 11 și 21",
                               "ecliptica",      "limite de constelații", "Calea Lactee",
                               "magnitudine"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "planet " << c.planet << " limit " << c.limit << " paper "
                                    << c.width << "x" << c.height);
    const test::YearPage y =
        test::BuildYearPage(test::YearSettings(c.planet, c.limit, c.method), c.width, c.height);
    const double s = std::min(c.width, c.height) / 210;
    // The words in the SVG's key group.
    const std::string svg = almanac::PageSvg(y.page);
    const std::size_t open = svg.find("<g id=\"key\" class=\"key\">");
    ASSERT_NE(open, std::string::npos);
    const std::string group = svg.substr(open, svg.find("</g>", open) - open);
    const std::vector<std::string> texts = test::SvgTexts(group);
    for (const char* w : words)
      EXPECT_NE(std::find(texts.begin(), texts.end(), w), texts.end()) << w;

    // The page's brightest star, read back from the largest disc of the chart by the formula.
    double largest = 0;
    for (const PageItem* disc : test::ItemsOf(y.page, Layer::Stars))
      largest = std::max(largest, disc->diameter);
    ASSERT_GT(largest, 0);
    const double brightest =
        c.limit - (c.limit + 1.5) * std::log(largest / (0.3 * s)) / std::log(9.0);
    std::vector<const PageItem*> discs;
    std::vector<std::string> numbers;
    for (const PageItem* item : test::ItemsOf(y.page, Layer::Key)) {
      // The events' symbols on the key's fourth row are no magnitude's disc.
      if (item->kind == PageItem::Kind::Disc && item->svgClass != "key-event")
        discs.push_back(item);
      if (item->kind == PageItem::Kind::Text &&
          std::regex_match(item->text, std::regex("(\u2212)?[0-9]+")))
        numbers.push_back(item->text);
    }
    std::sort(discs.begin(), discs.end(),
              [](const PageItem* a, const PageItem* b) { return a->centre.x < b->centre.x; });
    const int first = static_cast<int>(std::lround(brightest));
    const int last = static_cast<int>(std::floor(c.limit));
    ASSERT_EQ(discs.size(), static_cast<std::size_t>(last - first + 1));
    ASSERT_EQ(numbers.size(), discs.size());
    for (int m = first; m <= last; ++m) {
      SCOPED_TRACE(m);
      const std::size_t i = static_cast<std::size_t>(m - first);
      EXPECT_NEAR(discs[i]->diameter, s * 0.3 * std::pow(9.0, (c.limit - m) / (c.limit + 1.5)),
                  1e-9);
      EXPECT_EQ(numbers[i], (m < 0 ? "\u2212" : "") + std::to_string(std::abs(m)));
    }

    // The key's extent keeps off the frame, the scales and the titles, within the margins.
    Box key{1e300, 1e300, -1e300, -1e300};
    for (const PageItem* item : test::ItemsOf(y.page, Layer::Key)) {
      const Box b = Extent(*item);
      key = {std::min(key.left, b.left), std::min(key.top, b.top), std::max(key.right, b.right),
             std::max(key.bottom, b.bottom)};
    }
    // The sheet as drawn: an upright paper takes the band and a wide field turned.
    EXPECT_GE(key.left, 10 - 1e-9);
    EXPECT_GE(key.top, 10 - 1e-9);
    EXPECT_LE(key.right, y.page.width - 10 + 1e-9);
    EXPECT_LE(key.bottom, y.page.height - 10 + 1e-9);
    for (const Box& frame : y.page.sky) EXPECT_FALSE(almanac::Overlap(key, frame));
    for (Layer layer : {Layer::Scales, Layer::Titles, Layer::Frame}) {
      for (const PageItem* item : test::ItemsOf(y.page, layer)) {
        EXPECT_FALSE(almanac::Overlap(almanac::Grow(key, 1.0), Extent(*item)))
            << "key over " << item->text;
      }
    }
  }
}

}  // namespace
}  // namespace traseu
