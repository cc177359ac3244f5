#include "base/aside_thread.h"

#include <signal.h>

#include "base/cpu_away.h"

namespace traseu {

AsideThread::AsideThread(void* (*work)(void*), void* context) {
  cpu_set_t cpus;
  if (!CpusAwayFromCaller(cpus)) return;
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return;
  // Every signal blocked on the work's thread: the handlers run on the starter's.
  sigset_t signals;
  sigfillset(&signals);
  if (pthread_attr_setaffinity_np(&attributes, sizeof cpus, &cpus) == 0 &&
      pthread_attr_setsigmask_np(&attributes, &signals) == 0)
    running = pthread_create(&thread, &attributes, work, context) == 0;
  pthread_attr_destroy(&attributes);
}

void AsideThread::Join() {
  if (!running) return;
  pthread_join(thread, nullptr);
  running = false;
}

}  // namespace traseu
