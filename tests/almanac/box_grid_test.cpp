// The grid that finds a box's neighbours: whatever the boxes (points, long thin ones, some far
// beyond the others, some with an infinite side), a query gives, ascending and once each, at
// least every entry whose box meets it, as a plain comparison of the sides finds them.
#include "almanac/box_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace traseu {
namespace {

using almanac::Box;

// Whether a and b meet, edges included.
bool Meet(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Checks every query against every box by the sides.
void ExpectEveryMeetingBoxFound(const std::vector<Box>& boxes, const std::vector<Box>& queries,
                                double cell) {
  const almanac::BoxGrid grid = almanac::IndexBoxes(boxes, cell);
  std::vector<std::uint32_t> found;
  for (std::size_t q = 0; q < queries.size(); ++q) {
    SCOPED_TRACE(testing::Message() << "query " << q);
    almanac::GridCandidates(grid, queries[q], found);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (!Meet(boxes[i], queries[q])) continue;
      EXPECT_TRUE(std::binary_search(found.begin(), found.end(), i)) << "box " << i;
    }
  }
}

// Boxes of every size from a point to a quarter of the page, a fixed seed.
std::vector<Box> Scattered(std::mt19937& random, int count, double span) {
  std::uniform_real_distribution<double> at(-10, span);
  std::exponential_distribution<double> size(1.0);
  std::vector<Box> boxes;
  for (int i = 0; i < count; ++i) {
    const double x = at(random);
    const double y = at(random);
    const double w = i % 7 == 0 ? 0 : std::min(size(random), span / 4);
    const double h = i % 5 == 0 ? 0 : std::min(size(random), span / 4);
    boxes.push_back({x, y, x + w, y + h});
  }
  return boxes;
}

TEST(BoxGrid, FindsEveryBoxThatMeetsTheQuery) {
  std::mt19937 random(2031);
  const std::vector<Box> boxes = Scattered(random, 3000, 300);
  std::vector<Box> queries = Scattered(random, 300, 300);
  for (Box& q : queries) q.right += 10;  // some wide ones
  for (const double cell : {0.25, 1.0, 7.0}) {
    SCOPED_TRACE(testing::Message() << "cell " << cell);
    ExpectEveryMeetingBoxFound(boxes, queries, cell);
  }
}

TEST(BoxGrid, BoxesThatOnlyTouchOnACellsEdgeStillFindEachOther) {
  // Sides on whole cells: each box meets the next at an edge or a corner.
  const std::vector<Box> boxes = {{0, 0, 1, 1}, {1, 1, 2, 2}, {2, 0, 3, 1}, {3, 1, 3, 1}};
  const std::vector<Box> queries = {{1, 0, 1, 0}, {2, 2, 4, 4}, {3, 1, 3, 1}, {0, 1, 0, 1}};
  ExpectEveryMeetingBoxFound(boxes, queries, 1.0);
}

TEST(BoxGrid, QueriesAndBoxesBeyondTheSpanShareTheBorderCells) {
  const std::vector<Box> boxes = {{0, 0, 1, 1},
                                  {99, 99, 100, 100},
                                  {-1e9, 50, -1e9, 50},
                                  {200, -HUGE_VAL, 201, HUGE_VAL},
                                  {50, 50, HUGE_VAL, 51}};
  const std::vector<Box> queries = {{-2e9, 40, -5e8, 60},
                                    {150, 150, 300, 300},
                                    {-5, -5, -4, -4},
                                    {1e12, 50, 1e12, 50},
                                    {200, 1e6, 200, 1e6}};
  ExpectEveryMeetingBoxFound(boxes, queries, 1.0);
}

TEST(BoxGrid, FarApartBoxesDoNotNeedAHugeGrid) {
  const std::vector<Box> boxes = {{0, 0, 0.1, 0.1}, {1e6, 1e6, 1e6, 1e6}};
  const almanac::BoxGrid grid = almanac::IndexBoxes(boxes, 0.1);
  EXPECT_LE(static_cast<double>(grid.columns) * grid.rows, 4.0 * boxes.size() + 64);
  ExpectEveryMeetingBoxFound(boxes, {{0.05, 0.05, 0.05, 0.05}, {1e6, 1e6, 2e6, 2e6}}, 0.1);
}

TEST(BoxGrid, SpansOfMoreCellsThanAnIntHoldsStillIndex) {
  // A tiny field's track chords run 1e10 mm and more past the page: at cells of 0.35 mm that
  // span would count 3e10 cells on each axis before the grid grows its cells.
  const std::vector<Box> boxes = {
      {-1e10, 10, 1e10, 10.5}, {20, -3e10, 20.5, 3e10}, {1, 1, 2, 2}, {-1e300, -1e300, 1e300, 0}};
  const almanac::BoxGrid grid = almanac::IndexBoxes(boxes, 0.35);
  EXPECT_LE(static_cast<double>(grid.columns) * grid.rows, 4.0 * boxes.size() + 64);
  ExpectEveryMeetingBoxFound(boxes, {{1.5, 1.5, 1.5, 1.5}, {0, 10, 30, 11}, {20, 0, 21, 1}}, 0.35);
}

TEST(BoxGrid, AnEmptyGridFindsNothing) {
  const almanac::BoxGrid grid = almanac::IndexBoxes({}, 1.0);
  std::vector<std::uint32_t> found = {7};
  almanac::GridCandidates(grid, {0, 0, 1, 1}, found);
  EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace traseu
