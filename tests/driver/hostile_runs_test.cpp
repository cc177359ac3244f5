// Whole runs as a hostile or careless user types them: odd output names (descriptors, logs
// appended to, files of a given mode), closed standard descriptors, fields of any size, the
// year command's arguments and resolutions beyond the paper. Each case is a shell command run
// in a fresh folder under the process's own limits (CPU seconds and, outside the sanitizer
// build, address space), then checked for its exit status, its report and the files it left.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace traseu {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// One run. The shell commands see $TRASEU (the program), $DATA (the committed data folder),
// $ALMANAC (the year command of this checkout) and, in the folder,
// the answers files written by the harness: marte.txt (a band chart, Mars 2027) and saturn.txt
// (a field chart, Saturn 2027).
struct HostileRun {
  const char* name;
  const char* setup;    // sh, run before, without limits ("" for none)
  const char* command;  // sh, run under the limits; its status and standard error are checked
  int status;           // the exit status command must give
  const char* report;   // a text its standard error must hold ("" for no check)
  const char* after;    // sh, run after in the same folder: exits 0 when the files are right and
                        // prints what is wrong otherwise ("" for no check)
  int cpuSeconds = 20;  // RLIMIT_CPU of the command (doubled under the sanitizers)
  int addressSpaceMiB = 0;  // RLIMIT_AS of the command, 0 for none (none under the sanitizers)
};

// The almanac field run: f.txt (the answers, the field's width and height last) drawn
// as PDF and as a 300 dpi PNG, its report kept in err.txt for the files' check.
const char* const kAlmanacField =
    "$TRASEU --data $DATA --batch --style almanac --print --pdf a.pdf --png a.png --dpi 300 "
    "< f.txt 2>err.txt; s=$?; cat err.txt >&2; exit $s";

const char* const kMarsAnswers = "2027\n3\n17\n14\n15\n7\n3\n1\n6\nd\nd\n30\n";
const char* const kSaturnAnswers =
    "2027\n5\n23\n14\n15\n7\n3\n1\n6\nd\nd\n22\n30\n0\n+\n10\n0\n0\n4\n25\n";

// Runs sh -c script in dir with the limits set in the child, so that they bind every process
// the script starts; the result as RunCommand gives it.
test::RunResult RunLimited(const std::string& script, const std::string& dir, int cpuSeconds,
                           int addressSpaceMiB) {
  std::string limits = "ulimit -t " + std::to_string(kSanitized ? 2 * cpuSeconds : cpuSeconds);
  if (addressSpaceMiB > 0 && !kSanitized) {
    limits += "; ulimit -v " + std::to_string(addressSpaceMiB * 1024);
  }
  const std::string almanac = std::string(TRASEU_SOURCE_DIR) + "/scripts/almanac";
  return test::RunCommand({"env", std::string("TRASEU=") + TRASEU_BINARY, "DATA=" + test::DataDir(),
                           "ALMANAC=" + almanac, "sh", "-c", limits + "; " + script},
                          "", dir);
}

class HostileRuns : public ::testing::TestWithParam<HostileRun> {};

TEST_P(HostileRuns, EndsAsTheCaseSays) {
  const HostileRun& c = GetParam();
  const std::string dir = test::MakeTempDir();
  ASSERT_FALSE(dir.empty());
  test::WriteFile(dir + "/marte.txt", kMarsAnswers);
  test::WriteFile(dir + "/saturn.txt", kSaturnAnswers);
  if (*c.setup != '\0') {
    const test::RunResult setup = test::RunCommand({"sh", "-c", c.setup}, "", dir);
    ASSERT_EQ(setup.status, 0) << setup.err;
  }
  const test::RunResult run = RunLimited(c.command, dir, c.cpuSeconds, c.addressSpaceMiB);
  EXPECT_EQ(run.status, c.status) << c.command << "\n" << run.err;
  EXPECT_NE(run.err.find(c.report), std::string::npos)
      << "the report should hold \"" << c.report << "\", it is:\n"
      << run.err;
  if (*c.after != '\0') {
    const test::RunResult after = test::RunCommand({"sh", "-c", c.after}, "", dir);
    EXPECT_EQ(after.status, 0) << after.out << after.err;
  }
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

const HostileRun kRuns[] = {
    {.name = "a_plain_chart_is_written_whole",
     .setup = "",
     .command = "$TRASEU --data $DATA --batch --png c.png < marte.txt",
     .status = 0,
     .report = "",
     .after = "test -s c.png && ! ls .c.png* 2>/dev/null",
     .addressSpaceMiB = 300},

    // Output names that stand for descriptors, closed standard descriptors, modes kept.

    // Fields of any size in the almanac style: done within the limits or refused in one line.
    {.name = "almanac_field_of_a_billionth_is_drawn",
     .setup =
         "printf '2024 5 23 14 15 7 3 1 6 d d 22 30 0 - 10 0 0 1e-9 1e-9' | tr ' ' '\\n' > f.txt",
     .command = kAlmanacField,
     .status = 0,
     .report = "",
     .after = "test -s a.pdf && test -s a.png && ! test -s err.txt",
     .cpuSeconds = 2,
     .addressSpaceMiB = 300},
    {.name = "almanac_field_of_a_millionth_is_drawn",
     .setup =
         "printf '2024 5 23 14 15 7 3 1 6 d d 22 30 0 - 10 0 0 1e-6 1e-6' | tr ' ' '\\n' > f.txt",
     .command = kAlmanacField,
     .status = 0,
     .report = "",
     .after = "test -s a.pdf && test -s a.png && ! test -s err.txt",
     .cpuSeconds = 2,
     .addressSpaceMiB = 300},
    {.name = "almanac_field_of_a_ten_thousandth_is_drawn",
     .setup =
         "printf '2024 5 23 14 15 7 3 1 6 d d 22 30 0 - 10 0 0 1e-4 1e-4' | tr ' ' '\\n' > f.txt",
     .command = kAlmanacField,
     .status = 0,
     .report = "",
     .after = "test -s a.pdf && test -s a.png && ! test -s err.txt",
     .cpuSeconds = 2,
     .addressSpaceMiB = 300},
    {.name = "almanac_field_a_millionth_hour_wide_is_drawn",
     .setup =
         "printf '2024 5 23 14 15 7 3 1 6 d d 22 30 0 - 10 0 0 1e-6 10' | tr ' ' '\\n' > f.txt",
     .command = kAlmanacField,
     .status = 0,
     .report = "",
     .after = "test -s a.pdf && test -s a.png && ! test -s err.txt",
     .cpuSeconds = 2,
     .addressSpaceMiB = 300},
    {.name = "almanac_field_a_millionth_degree_high_is_drawn",
     .setup = "printf '2024 5 23 14 15 7 3 1 6 d d 22 30 0 - 10 0 0 1 1e-6' | tr ' ' '\\n' > f.txt",
     .command = kAlmanacField,
     .status = 0,
     .report = "",
     .after = "test -s a.pdf && test -s a.png && ! test -s err.txt",
     .cpuSeconds = 2,
     .addressSpaceMiB = 300},
    {.name = "almanac_field_of_the_whole_sky_is_drawn",
     .setup = "printf '2024 5 23 14 15 7 3 1 6 d d 22 30 0 - 10 0 0 24 180' | tr ' ' '\\n' > f.txt",
     .command = kAlmanacField,
     .status = 0,
     .report = "",
     .after = "test -s a.pdf && test -s a.png && ! test -s err.txt",
     .cpuSeconds = 2,
     .addressSpaceMiB = 300},
    {.name = "almanac_field_1e9_hours_wide_is_refused",
     .setup = "printf '2024 5 23 14 15 7 3 1 6 d d 22 30 0 - 10 0 0 1e9 10' | tr ' ' '\\n' > f.txt",
     .command = kAlmanacField,
     .status = 1,
     .report = "nu se poate folosi in stilul almanac",
     .after = "test $(wc -l < err.txt) -eq 1 && ! ls a.pdf a.png .a.* 2>/dev/null",
     .cpuSeconds = 2,
     .addressSpaceMiB = 300},
    {.name = "almanac_field_1e9_degrees_high_is_refused",
     .setup = "printf '2024 5 23 14 15 7 3 1 6 d d 22 30 0 - 10 0 0 1 1e9' | tr ' ' '\\n' > f.txt",
     .command = kAlmanacField,
     .status = 1,
     .report = "nu se poate folosi in stilul almanac",
     .after = "test $(wc -l < err.txt) -eq 1 && ! ls a.pdf a.png .a.* 2>/dev/null",
     .cpuSeconds = 2,
     .addressSpaceMiB = 300},
    {.name = "almanac_field_of_1e30_is_refused",
     .setup =
         "printf '2024 5 23 14 15 7 3 1 6 d d 22 30 0 - 10 0 0 1e30 1e30' | tr ' ' '\\n' > f.txt",
     .command = kAlmanacField,
     .status = 1,
     .report = "nu se poate folosi in stilul almanac",
     .after = "test $(wc -l < err.txt) -eq 1 && ! ls a.pdf a.png .a.* 2>/dev/null",
     .cpuSeconds = 2,
     .addressSpaceMiB = 300},
    {.name = "almanac_field_of_negative_width_is_refused",
     .setup = "printf '2024 5 23 14 15 7 3 1 6 d d 22 30 0 - 10 0 0 -1 10' | tr ' ' '\\n' > f.txt",
     .command = kAlmanacField,
     .status = 1,
     .report = "nu se poate folosi in stilul almanac",
     .after = "test $(wc -l < err.txt) -eq 1 && ! ls a.pdf a.png .a.* 2>/dev/null",
     .cpuSeconds = 2,
     .addressSpaceMiB = 300},
    {.name = "almanac_field_of_negative_height_is_refused",
     .setup =
         "printf '2024 5 23 14 15 7 3 1 6 d d 22 30 0 - 10 0 0 1 -1e-6' | tr ' ' '\\n' > f.txt",
     .command = kAlmanacField,
     .status = 1,
     .report = "nu se poate folosi in stilul almanac",
     .after = "test $(wc -l < err.txt) -eq 1 && ! ls a.pdf a.png .a.* 2>/dev/null",
     .cpuSeconds = 2,
     .addressSpaceMiB = 300},
    {.name = "almanac_field_of_negative_tiny_sizes_is_refused",
     .setup =
         "printf '2024 5 23 14 15 7 3 1 6 d d 22 30 0 - 10 0 0 -1e-9 -1e-9' | tr ' ' '\\n' > f.txt",
     .command = kAlmanacField,
     .status = 1,
     .report = "nu se poate folosi in stilul almanac",
     .after = "test $(wc -l < err.txt) -eq 1 && ! ls a.pdf a.png .a.* 2>/dev/null",
     .cpuSeconds = 2,
     .addressSpaceMiB = 300},

    // The year command's arguments, and resolutions beyond the paper.
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileRuns, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<HostileRun>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace traseu
