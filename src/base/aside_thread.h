#pragma once
#include <pthread.h>

namespace traseu {

// A thread for work meant to overlap with its starter's, kept off the CPU the starter is running
// on: Linux queues a new thread on its parent's CPU, where it either holds the parent up until it
// is done or waits until the parent sleeps, and in both cases overlaps nothing (a whole
// run's 1.4 ms of track went so, with 14 CPUs idle).
//   Starts work(context) at once on any CPU the process may use but the starter's. Where there is
// no other CPU, or no thread can be started, nothing runs and running is false: the starter does
// the work itself. The work runs with every signal blocked, so that the program's handlers run
// on the starter's thread. The destructor waits for the work to end, also when a pass breaks off.
struct AsideThread {
  pthread_t thread{};
  bool running = false;
  AsideThread(void* (*work)(void*), void* context);
  ~AsideThread() { Join(); }
  // Waits for the work to end; after it, whatever work wrote is the starter's to read.
  void Join();
  AsideThread(const AsideThread&) = delete;
  AsideThread& operator=(const AsideThread&) = delete;
};

}  // namespace traseu
