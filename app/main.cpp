// traseu: the apparent path of one planet across the sky over one year, on a star chart.
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

#include <cstdio>
#include <new>
#include <string>
#include <system_error>

#include "base/failure.h"
#include "base/program_path.h"
#include "base/standard_descriptors.h"
#include "display/console.h"
#include "display/graphics.h"
#include "display/graphics_state.h"
#include "driver/data_folder.h"
#include "driver/file_clash.h"
#include "driver/flow.h"
#include "driver/options.h"
#include "driver/signals.h"

namespace {

// Back to the text screen and the terminal's own mode, then the one-line report on stderr.
// A line end or other control byte that got into the report is shown as a blank, so it stays
// one line whatever it quotes.
int Fail(const char* report) {
  using namespace traseu;
  if (graphicsState.open) CloseGraph();
  RestoreTerminal();
  GiveBackUnreadInput();
  std::fflush(stdout);
  std::fputs("traseu: ", stderr);
  for (const char* p = report; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    std::fputc(c < 32 || c == 127 ? ' ' : c, stderr);
  }
  std::fputc('\n', stderr);
  return 1;
}

// The end of --help or --version: 0 when the text reached stdout, else 1 with a report.
int Written(const char* what) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fprintf(stderr, "traseu: %s nu se poate scrie pe iesirea standard\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace traseu;
  // Before anything is opened: no file of the run may take a closed standard descriptor.
  HoldStandardDescriptors();
  // The almanac's threads (ours and the font library's) have stacks of 2 MB, not the 8 MB of
  // the stack limit, and where the address space is limited (ulimit -v) they share one heap: a
  // heap of its own sets aside 64 MB of it a thread. Unlimited, each keeps its own, which spares
  // the painting threads from waiting on each other's allocations (a third of the page's time).
  rlimit space{};
  if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) mallopt(M_ARENA_MAX, 1);
  pthread_attr_t threads;
  if (pthread_attr_init(&threads) == 0) {
    pthread_attr_setstacksize(&threads, std::size_t{2} << 20);
    pthread_setattr_default_np(&threads);
    pthread_attr_destroy(&threads);
  }
  Options options;
  std::string error;
  const bool parsed = ParseOptions(argc, argv, options, error);
  // The data folder is settled before anything is compared or read.
  if (parsed) options.dataDir = DataFolder(options.dataDir, ProgramPath(), "");
  if (!parsed || !CheckOutputNames(options, error)) {
    std::fprintf(stderr, "traseu: %s\n", error.c_str());
    WriteUsage(stderr);
    return 2;
  }
  InstallSignalHandlers();
  if (options.help) {
    WriteHelp(stdout);
    return Written("textul de ajutor");
  }
  if (options.version) {
    std::printf("traseu %s\n", TRASEU_VERSION);
    return Written("versiunea");
  }
  ConsoleUse(stdin, stdout);
  GuardTerminal();
  try {
    const int status = RunProgram(options);
    RestoreTerminal();
    GiveBackUnreadInput();
    return status;
  } catch (const Failure& failure) {
    // Back to the text screen before the report, also when a pass broke off.
    return Fail(failure.what());
  } catch (const std::bad_alloc&) {
    return Fail("memoria nu ajunge pentru acest desen (incercati o marime mai mica cu --size)");
  } catch (const std::system_error& error) {
    // A thread the system would not start, with no other way left.
    return Fail(
        (std::string("sistemul nu mai da resurse pentru acest desen (") + error.what() + ")")
            .c_str());
  }
}
