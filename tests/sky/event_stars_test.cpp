/*
 * Writes a small binary catalogue to a temporary folder and checks which of its stars come back.
 * The magnitude limit of 1.5 is strict, the kept stars stay in catalogue order, and a missing
 * designation does not drop a star.
 */
#include "sky/event_stars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/test_support.h"

namespace traseu {
namespace {

TEST(ReadEventStars, KeepsTheStarsBrighterThanOneAndAHalfWithTheirDesignations) {
  const test::TempDir dir;
  ASSERT_FALSE(dir.path.empty());
  const std::string path = dir.path + "/saostele.dat";
  test::WriteFile(path, test::CatalogueBytes({
                            {10.140625, 11.96875, 1.375, 2000, "alf Leo"},
                            {11.8125, 14.5625, 2.125, 2000, "bet Leo"},
                            {10.328125, 19.84375, 1.5, 2000, "gam Leo"},  // not brighter
                            {6.75, -16.71875, -1.4375, 2000, "alf CMa"},
                            {13.421875, -11.15625, 1.4921875, 2000, ""},  // no designation
                        }));
  const std::vector<EventStar> stars = ReadEventStars(path.c_str());
  // Stops the test on a wrong count, since the checks below index up to stars[2]. Of the five rows
  // written, the first, fourth and fifth remain.
  ASSERT_EQ(stars.size(), 3u);
  EXPECT_EQ(stars[0].designation, "alf Leo");
  EXPECT_DOUBLE_EQ(stars[0].alpha, 10.140625);
  EXPECT_DOUBLE_EQ(stars[0].delta, 11.96875);
  EXPECT_DOUBLE_EQ(stars[0].magnitude, 1.375);
  EXPECT_EQ(stars[1].designation, "alf CMa");
  EXPECT_DOUBLE_EQ(stars[1].magnitude, -1.4375);
  EXPECT_EQ(stars[2].designation, "");
  EXPECT_DOUBLE_EQ(stars[2].alpha, 13.421875);
}

}  // namespace
}  // namespace traseu
