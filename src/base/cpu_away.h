#pragma once
#include <sched.h>
#include <sys/types.h>

namespace traseu {

// Linux queues a new thread or process on its parent's CPU, where it either holds the parent
// up or waits until the parent sleeps (eight PDF runs were painted two to a CPU, with others
// idle); work meant to overlap its starter's can be moved off the starter's CPU instead.
// Inline: the almanac module, which forks its PDF runs, uses these too.

// The CPUs this process may use but the one the caller runs on; false when there is no other
// or they cannot be told.
inline bool CpusAwayFromCaller(cpu_set_t& cpus) {
  CPU_ZERO(&cpus);
  const int here = sched_getcpu();
  if (here < 0 || here >= CPU_SETSIZE || sched_getaffinity(0, sizeof cpus, &cpus) != 0)
    return false;
  CPU_CLR(here, &cpus);
  return CPU_COUNT(&cpus) > 0;
}

// Keeps a process the caller has just forked off the caller's CPU, on the others (the scheduler
// spreads them over those); nothing when there is no other CPU. Measured on the almanac's PDF
// runs: 3 ms sooner on a page. Its threads are left where Linux puts them: moved, they ended
// 6 ms later, the moves' own cost more than what they overlap.
inline void MoveAway(pid_t process) {
  cpu_set_t cpus;
  if (process > 0 && CpusAwayFromCaller(cpus)) sched_setaffinity(process, sizeof cpus, &cpus);
}

}  // namespace traseu
