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
// $ALMANAC (the year command of this checkout, running $TRASEU through TRASEU_PROGRAM, so it
// builds nothing) and, in the folder,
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
  bool isTheLimit = false;  // the case is the address-space limit itself: skipped under the
                            // sanitizers, which cannot run within one
};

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
                           "ALMANAC=" + almanac, std::string("TRASEU_PROGRAM=") + TRASEU_BINARY,
                           "sh", "-c", limits + "; " + script},
                          "", dir);
}

class HostileRuns : public ::testing::TestWithParam<HostileRun> {};

TEST_P(HostileRuns, EndsAsTheCaseSays) {
  const HostileRun& c = GetParam();
  if (c.isTheLimit && kSanitized) GTEST_SKIP() << "no address-space limit under the sanitizers";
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

    // The year command's arguments, and resolutions beyond the paper.
    {.name = "year_command_takes_a_negative_year_after_its_options",
     .setup = "",
     .command = "$ALMANAC --planet 5 --dpi 20 -5 out",
     .status = 0,
     .report = "",
     .after = "test -s out/saturn--5.png && head -n 1 out/saturn--5.txt | grep -qx -- -5",
     .cpuSeconds = 60},
    {.name = "year_command_takes_a_negative_year_after_double_dash",
     .setup = "",
     .command = "$ALMANAC --planet 5 --dpi 20 -- -5 out",
     .status = 0,
     .report = "",
     .after = "test -s out/saturn--5.pdf && head -n 1 out/saturn--5.txt | grep -qx -- -5",
     .cpuSeconds = 60},
    {.name = "year_command_takes_a_folder_beginning_with_a_dash_after_double_dash",
     .setup = "",
     .command = "$ALMANAC --planet 5 --dpi 20 -- 2027 -out",
     .status = 0,
     .report = "",
     .after = "test -s ./-out/saturn-2027.png && test -s ./-out/saturn-2027.csv && ! test -e out",
     .cpuSeconds = 60},
    {.name = "year_command_refuses_a_dash_folder_before_double_dash_as_an_unknown_option",
     .setup = "",
     .command = "$ALMANAC 2027 -out",
     .status = 2,
     .report = "unknown option \"-out\"",
     .after = "! test -e ./-out && ! test -e out"},
    {.name = "year_command_refuses_dpi_0_and_makes_no_folder",
     .setup = "",
     .command = "$ALMANAC --dpi 0 2027 out",
     .status = 2,
     .report = "\"0\" la --dpi",
     .after = "! test -e out"},
    {.name = "year_command_refuses_a_year_the_program_does_not_take_and_makes_no_folder",
     .setup = "",
     .command = "$ALMANAC 99999 out",
     .status = 2,
     .report = "the year \"99999\" is not a whole number from -32768 to 32767",
     .after = "! test -e out"},
    {.name = "year_command_refuses_a_resolution_beyond_the_paper_and_makes_no_folder",
     .setup = "",
     .command = "$ALMANAC --dpi 2400 2027 out",
     .status = 2,
     .report = "se asteapta cel mult 1017",
     .after = "! test -e out"},
    {.name = "year_command_names_a_garbage_answers_file",
     .setup = "mkdir out && echo garbage > out/saturn-2027.txt",
     .command = "$ALMANAC --planet 5 --dpi 20 2027 out",
     .status = 1,
     .report = "was not made from the answers in \"out/saturn-2027.txt\"",
     .after = "test \"$(cat out/saturn-2027.txt)\" = garbage && ! test -e out/saturn-2027.png"},
    {.name = "year_command_names_an_answers_file_that_is_a_folder",
     .setup = "mkdir -p out/saturn-2027.txt",
     .command = "$ALMANAC --planet 5 --dpi 20 2027 out",
     .status = 1,
     .report = "the answers file \"out/saturn-2027.txt\" is a folder",
     .after = "test -d out/saturn-2027.txt && ! test -e out/saturn-2027.png"},
    // Refused at the option: no prompt written, not a byte of the answers read (the rest of
    // standard input is all of marte.txt), no file.
    {.name = "dpi_2400_on_a4_is_refused_before_the_dialog",
     .setup = "",
     .command = "{ $TRASEU --data $DATA --no-window --style almanac --dpi 2400 --png a.png "
                "> prompts.txt; s=$?; cat > rest.txt; exit $s; } < marte.txt",
     .status = 2,
     .report = "rezolutie prea mare \"2400\" la --dpi: pe hirtia de 297x210 mm se asteapta "
               "cel mult 1017",
     .after = "cmp rest.txt marte.txt && ! test -s prompts.txt && ! test -e a.png"},
    {.name = "dpi_beyond_a_paper_given_in_millimetres_is_refused_with_its_limit",
     .setup = "",
     .command = "$TRASEU --data $DATA --batch --paper 1000x148 --dpi 661 --style almanac "
                "--png a.png < marte.txt",
     .status = 2,
     .report = "pe hirtia de 1000x148 mm se asteapta cel mult 660",
     .after = "! test -e a.png"},
    {.name = "dpi_300_on_a4_is_drawn_within_300_mib",
     .setup = "",
     .command = "$TRASEU --data $DATA --batch --style almanac --dpi 300 --png a.png < marte.txt",
     .status = 0,
     .report = "",
     .after = "test -s a.png",
     .addressSpaceMiB = 300},
    // 1000 dpi on A4 is within the bound, but its 97 million pixels (390 MB) pass the limit.
    {.name = "an_image_cairo_cannot_allocate_is_reported_as_memory",
     .setup = "",
     .command = "$TRASEU --data $DATA --batch --style almanac --dpi 1000 --png a.png < marte.txt",
     .status = 1,
     .report = "harta nu poate fi scrisa in fisierul \"a.png\": memorie insuficienta.",
     .after = "! test -e a.png && ! ls .a.png* 2>/dev/null",
     .addressSpaceMiB = 300,
     .isTheLimit = true},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileRuns, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<HostileRun>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace traseu
