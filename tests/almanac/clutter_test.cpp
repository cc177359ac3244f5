// What texts keep off, looked up through the grids: Near, Clear and Crowding give what the plain
// look at every segment, disc, soft disc and box gives, for clutter indexed whole, indexed in part
// (things added after IndexClutter) and not at all.
#include "almanac/clutter.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace traseu {
namespace {

using almanac::Box;
using almanac::Clutter;
using almanac::Point;

// A page of track chords, star discs and text boxes, dense as a chart to magnitude 9.
Clutter Scattered(std::mt19937& random, int discs) {
  std::uniform_real_distribution<double> x(0, 297);
  std::uniform_real_distribution<double> y(0, 210);
  std::uniform_real_distribution<double> step(-1.5, 1.5);
  std::uniform_real_distribution<double> radius(0.3, 1.5);
  Clutter c;
  c.trackHalf = 0.18;
  Point p{20, 100};
  for (int i = 0; i < 800; ++i) {
    const Point q{p.x + 0.4 + std::abs(step(random)) / 4, p.y + step(random) / 3};
    c.segA.push_back(p);
    c.segB.push_back(q);
    p = q;
  }
  c.segA.push_back({150, 20});  // a tick across: upright, no width
  c.segB.push_back({150, 22});
  for (int i = 0; i < discs; ++i) {
    c.discCentre.push_back({x(random), y(random)});
    c.discRadius.push_back(radius(random));
    // Every disc a soft one too, with its ink's smaller radius, and as many fainter ones again.
    c.softCentre.push_back(c.discCentre.back());
    c.softRadius.push_back(c.discRadius.back() / 2);
    c.softCentre.push_back({x(random), y(random)});
    c.softRadius.push_back(radius(random) / 4);
  }
  for (int i = 0; i < 30; ++i) {
    const double l = x(random);
    const double t = y(random);
    c.boxes.push_back({l, t, l + 8, t + 2.5});
  }
  return c;
}

// The same clutter with its grids dropped: every lookup one by one.
Clutter Plain(Clutter c) {
  c.segGrid = {};
  c.discGrid = {};
  c.softGrid = {};
  c.softCentreGrid = {};
  c.segIndexed = 0;
  c.discIndexed = 0;
  c.softIndexed = 0;
  return c;
}

void ExpectSameNear(const Clutter& got, const Clutter& want) {
  ASSERT_EQ(got.segA.size(), want.segA.size());
  for (std::size_t i = 0; i < got.segA.size(); ++i) {
    EXPECT_EQ(got.segA[i].x, want.segA[i].x);
    EXPECT_EQ(got.segB[i].y, want.segB[i].y);
  }
  ASSERT_EQ(got.discCentre.size(), want.discCentre.size());
  for (std::size_t i = 0; i < got.discCentre.size(); ++i) {
    EXPECT_EQ(got.discCentre[i].x, want.discCentre[i].x);
    EXPECT_EQ(got.discRadius[i], want.discRadius[i]);
  }
  ASSERT_EQ(got.softCentre.size(), want.softCentre.size());
  for (std::size_t i = 0; i < got.softCentre.size(); ++i) {
    EXPECT_EQ(got.softCentre[i].y, want.softCentre[i].y);
    EXPECT_EQ(got.softRadius[i], want.softRadius[i]);
  }
  EXPECT_EQ(got.boxes.size(), want.boxes.size());
}

// Name-sized boxes all over the page, and the regions a name searches within.
void ExpectSameAsPlain(const Clutter& indexed, std::mt19937& random) {
  const Clutter plain = Plain(indexed);
  std::uniform_real_distribution<double> x(-5, 300);
  std::uniform_real_distribution<double> y(-5, 215);
  int clear = 0;
  int crowded = 0;
  for (int i = 0; i < 2000; ++i) {
    const double l = x(random);
    const double t = y(random);
    const Box box{l, t, l + 1 + i % 9, t + 1.8};
    SCOPED_TRACE(testing::Message() << "box at " << l << ", " << t);
    const bool want = almanac::Clear(plain, box, 0.35, 1.0);
    EXPECT_EQ(almanac::Clear(indexed, box, 0.35, 1.0), want);
    clear += want ? 1 : 0;
    const int crowding = almanac::Crowding(plain, box, 0.4);
    EXPECT_EQ(almanac::Crowding(indexed, box, 0.4), crowding);
    crowded += crowding > 0 ? 1 : 0;
    if (i % 20 == 0) {
      const Box region{l - 12, t - 12, l + 20, t + 14};
      const Clutter near = almanac::Near(indexed, region);
      ExpectSameNear(near, almanac::Near(plain, region));
      // What Clear says of a box in the region from its near part, as from the whole.
      EXPECT_EQ(almanac::Clear(near, box, 0.35, 1.0), want);
      EXPECT_EQ(almanac::Crowding(near, box, 0.4), crowding);
    }
  }
  // Both answers are tried: the page is neither empty nor full.
  EXPECT_GT(clear, 50);
  EXPECT_LT(clear, 1950);
  EXPECT_GT(crowded, 50);
  EXPECT_LT(crowded, 1950);
}

TEST(Clutter, IndexedLookupsAnswerAsThePlainOnes) {
  std::mt19937 random(9);
  Clutter c = Scattered(random, 4000);
  almanac::IndexClutter(c);
  ExpectSameAsPlain(c, random);
}

TEST(Clutter, ThingsAddedAfterIndexingAreStillKeptOff) {
  std::mt19937 random(17);
  Clutter c = Scattered(random, 3000);
  almanac::IndexClutter(c);
  const Clutter more = Scattered(random, 1000);
  c.segA.insert(c.segA.end(), more.segA.begin(), more.segA.end());
  c.segB.insert(c.segB.end(), more.segB.begin(), more.segB.end());
  c.discCentre.insert(c.discCentre.end(), more.discCentre.begin(), more.discCentre.end());
  c.discRadius.insert(c.discRadius.end(), more.discRadius.begin(), more.discRadius.end());
  c.softCentre.insert(c.softCentre.end(), more.softCentre.begin(), more.softCentre.end());
  c.softRadius.insert(c.softRadius.end(), more.softRadius.begin(), more.softRadius.end());
  ExpectSameAsPlain(c, random);
  // A disc added after indexing, right on a box that was clear.
  const Box box{100.5, 205, 101.5, 206};
  Clutter lone;
  lone.discCentre.push_back({10, 10});
  lone.discRadius.push_back(0.5);
  almanac::IndexClutter(lone);
  EXPECT_TRUE(almanac::Clear(lone, box, 0.35, 1.0));
  lone.discCentre.push_back({101, 205.5});
  lone.discRadius.push_back(0.1);
  EXPECT_FALSE(almanac::Clear(lone, box, 0.35, 1.0));
}

}  // namespace
}  // namespace traseu
