// ParallelFor: every item worked exactly once, in pieces that follow each other, and a failure
// on any thread reaching the caller after all have ended.
#include "base/parallel_for.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace traseu {
namespace {

struct Split {
  std::size_t count;
  std::size_t least;
};

class ParallelForSplits : public ::testing::TestWithParam<Split> {};

TEST_P(ParallelForSplits, WorksEveryItemOnceInConsecutivePieces) {
  const Split split = GetParam();
  std::vector<int> times(split.count, 0);
  std::mutex lock;
  std::vector<std::pair<std::size_t, std::size_t>> pieces;
  ParallelFor(split.count, split.least, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) ++times[i];
    const std::lock_guard<std::mutex> hold(lock);
    pieces.emplace_back(begin, end);
  });
  for (std::size_t i = 0; i < split.count; ++i) EXPECT_EQ(times[i], 1) << "item " << i;
  ASSERT_FALSE(pieces.empty());
  EXPECT_LE(pieces.size(), WorkThreads());
  std::sort(pieces.begin(), pieces.end());
  EXPECT_EQ(pieces.front().first, 0u);
  EXPECT_EQ(pieces.back().second, split.count);
  for (std::size_t p = 0; p + 1 < pieces.size(); ++p) {
    EXPECT_EQ(pieces[p].second, pieces[p + 1].first);
    // No piece smaller than asked for, when there are several.
    EXPECT_GE(pieces[p].second - pieces[p].first, split.least);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParallelForSplits,
                         ::testing::Values(Split{0, 1}, Split{1, 1}, Split{7, 1}, Split{100, 1},
                                           Split{100, 32}, Split{100, 200}, Split{1000, 0},
                                           Split{12345, 8}));

class ParallelForFailure : public ::testing::TestWithParam<bool> {};

TEST_P(ParallelForFailure, IsThrownOnceEveryPieceHasEnded) {
  const bool firstFails = GetParam();  // the piece on the calling thread, or the last one
  const std::size_t count = 64;
  std::atomic<int> ended{0};
  EXPECT_THROW(ParallelFor(count, 1,
                           [&](std::size_t begin, std::size_t end) {
                             ++ended;
                             if ((firstFails && begin == 0) || (!firstFails && end == count))
                               throw std::runtime_error("this piece");
                           }),
               std::runtime_error);
  EXPECT_EQ(ended.load(), static_cast<int>(std::min<std::size_t>(WorkThreads(), count)));
}

INSTANTIATE_TEST_SUITE_P(Cases, ParallelForFailure, ::testing::Bool());

}  // namespace
}  // namespace traseu
