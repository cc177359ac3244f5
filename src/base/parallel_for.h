#pragma once
#include <algorithm>
#include <cstddef>
#include <exception>
#include <future>
#include <system_error>
#include <thread>
#include <utility>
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
  // A thread that cannot be started (the system's limits) leaves its pieces to this one.
  std::size_t started = 1;
  try {
    for (; started < pieces; ++started) threads.emplace_back(run, started);
  } catch (const std::system_error&) {
  }
  for (std::size_t p = started; p < pieces; ++p) run(p);
  run(0);
  for (std::thread& t : threads) t.join();
  for (const std::exception_ptr& e : failed)
    if (e) std::rethrow_exception(e);
}

// Starts work() on a thread of its own and gives its future; where no thread can be started
// (the system's limits), work runs on the thread that asks for its result, when it asks.
template <class Work>
auto StartAside(Work work) -> std::future<decltype(work())> {
  try {
    return std::async(std::launch::async, work);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, std::move(work));
  }
}

}  // namespace traseu
