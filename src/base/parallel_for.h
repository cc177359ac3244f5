#pragma once
#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace traseu {

// The most threads a piece of work is split over: the machine's cores, at most 8.
inline unsigned WorkThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

// Calls work(begin, end) over [0, count) cut into at most WorkThreads() consecutive pieces of
// at least least items each, every piece but the first on a thread of its own, and waits for
// all. work must only write what belongs to its own items; the pieces are the same for a given
// count and machine. The first failure (by piece) is thrown once every piece has ended.
template <class Work>
void ParallelFor(std::size_t count, std::size_t least, Work work) {
  const std::size_t most = least > 0 ? std::max<std::size_t>(1, count / least) : count;
  const std::size_t pieces = std::min<std::size_t>(WorkThreads(), std::max<std::size_t>(1, most));
  if (pieces <= 1) {
    work(std::size_t{0}, count);
    return;
  }
  std::vector<std::exception_ptr> failed(pieces);
  std::vector<std::thread> threads;
  threads.reserve(pieces - 1);
  const auto run = [&](std::size_t p) {
    try {
      work(count * p / pieces, count * (p + 1) / pieces);
    } catch (...) {
      failed[p] = std::current_exception();
    }
  };
  for (std::size_t p = 1; p < pieces; ++p) threads.emplace_back(run, p);
  run(0);
  for (std::thread& t : threads) t.join();
  for (const std::exception_ptr& e : failed)
    if (e) std::rethrow_exception(e);
}

}  // namespace traseu
