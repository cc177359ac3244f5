// AsideThread: the work runs on a thread kept off the starter's CPU with the signals blocked,
// its writes are the starter's after Join, and with no other CPU nothing runs.
#include "base/aside_thread.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>

namespace traseu {
namespace {

// What the work saw: that it ran, how many CPUs its thread may use, and whether SIGINT and
// SIGTERM were blocked on it.
struct Seen {
  bool ran = false;
  int cpus = 0;
  bool signalsBlocked = false;
};

void* Note(void* context) {
  Seen& seen = *static_cast<Seen*>(context);
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) seen.cpus = CPU_COUNT(&cpus);
  sigset_t blocked;
  sigemptyset(&blocked);
  seen.signalsBlocked = pthread_sigmask(SIG_BLOCK, nullptr, &blocked) == 0 &&
                        sigismember(&blocked, SIGINT) == 1 && sigismember(&blocked, SIGTERM) == 1;
  seen.ran = true;
  return nullptr;
}

// The calling thread's CPUs, as the process started it.
cpu_set_t OwnCpus() {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  EXPECT_EQ(sched_getaffinity(0, sizeof cpus, &cpus), 0);
  return cpus;
}

TEST(AsideThread, RunsTheWorkOnEveryCpuButOne) {
  const cpu_set_t own = OwnCpus();
  if (CPU_COUNT(&own) < 2) GTEST_SKIP() << "one CPU only";
  Seen seen;
  AsideThread aside(Note, &seen);
  ASSERT_TRUE(aside.running);
  aside.Join();
  EXPECT_FALSE(aside.running);
  EXPECT_TRUE(seen.ran);
  EXPECT_EQ(seen.cpus, CPU_COUNT(&own) - 1);
  EXPECT_TRUE(seen.signalsBlocked);
  aside.Join();  // a second Join, and the destructor after it, wait for nothing
}

TEST(AsideThread, TheDestructorWaitsForTheWork) {
  const cpu_set_t own = OwnCpus();
  if (CPU_COUNT(&own) < 2) GTEST_SKIP() << "one CPU only";
  Seen seen;
  { AsideThread aside(Note, &seen); }
  EXPECT_TRUE(seen.ran);
}

TEST(AsideThread, WithOneCpuNothingRuns) {
  const cpu_set_t own = OwnCpus();
  const int here = sched_getcpu();
  ASSERT_GE(here, 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(here, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  Seen seen;
  {
    AsideThread aside(Note, &seen);
    EXPECT_FALSE(aside.running);
  }
  EXPECT_FALSE(seen.ran);
  ASSERT_EQ(sched_setaffinity(0, sizeof own, &own), 0);
}

}  // namespace
}  // namespace traseu
