// traseu: the apparent path of one planet across the sky over one year, on a star chart.
#include <cstdio>

#include "base/failure.h"
#include "display/console.h"
#include "display/graphics.h"
#include "display/graphics_state.h"
#include "driver/flow.h"
#include "driver/options.h"

int main(int argc, char** argv) {
  using namespace traseu;
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "traseu: %s\n", error.c_str());
    WriteUsage(stderr);
    return 2;
  }
  if (options.help) {
    WriteHelp(stdout);
    return 0;
  }
  if (options.version) {
    std::printf("traseu %s\n", TRASEU_VERSION);
    return 0;
  }
  ConsoleUse(stdin, stdout);
  GuardTerminal();
  try {
    const int status = RunProgram(options);
    RestoreTerminal();
    return status;
  } catch (const Failure& failure) {
    // Back to the text screen before the report, also when a pass broke off.
    if (graphicsState.open) CloseGraph();
    RestoreTerminal();
    std::fflush(stdout);
    std::fprintf(stderr, "traseu: %s\n", failure.what());
    return 1;
  }
}
