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
// builds nothing), $UNPRIVILEGED (a prefix that runs a command as nobody when the tests run as
// root, else empty) and, in the folder,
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
  int addressSpaceMiB = 0;    // RLIMIT_AS of the command, 0 for none (none under the sanitizers)
  bool unprivileged = false;  // the case needs folder permissions that bind: as root, the command
                              // runs $UNPRIVILEGED (setpriv to nobody), or is skipped without it
  bool isTheLimit = false;    // the case is the address-space limit itself: skipped under the
                              // sanitizers, which cannot run within one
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
// The prefix that drops root to nobody, so that folder permissions bind the command.
const char* const kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";

test::RunResult RunLimited(const std::string& script, const std::string& dir, int cpuSeconds,
                           int addressSpaceMiB) {
  std::string limits = "ulimit -t " + std::to_string(kSanitized ? 2 * cpuSeconds : cpuSeconds);
  if (addressSpaceMiB > 0 && !kSanitized) {
    limits += "; ulimit -v " + std::to_string(addressSpaceMiB * 1024);
  }
  const std::string almanac = std::string(TRASEU_SOURCE_DIR) + "/scripts/almanac";
  return test::RunCommand({"env", std::string("TRASEU=") + TRASEU_BINARY, "DATA=" + test::DataDir(),
                           "ALMANAC=" + almanac, std::string("TRASEU_PROGRAM=") + TRASEU_BINARY,
                           std::string("UNPRIVILEGED=") + (geteuid() == 0 ? kAsNobody : ""), "sh",
                           "-c", limits + "; " + script},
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
  if (c.unprivileged && geteuid() == 0) {
    // nobody must reach the folder, the program and its data.
    std::filesystem::permissions(
        dir, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
        std::filesystem::perm_options::add);
    const test::RunResult reach = test::RunCommand(
        {"sh", "-c",
         std::string(kAsNobody) + " sh -c 'test -x \"$0\" && test -r \"$1\"/saostele.dat' " +
             TRASEU_BINARY + " " + test::DataDir()},
        "", dir);
    if (reach.status != 0) {
      std::filesystem::remove_all(dir);
      GTEST_SKIP() << "run as root, and nobody cannot be run here (setpriv) or cannot reach the "
                      "program: folder permissions cannot be tried";
    }
  }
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
    // A chart to /dev/stdout appended to a log: the log keeps its line, the chart follows it,
    // the same bytes as the chart written to its own file.
    {.name = "stdout_appended_to_a_log_keeps_the_log",
     .setup = "echo keep > log.txt",
     .command = "$TRASEU --data $DATA --batch --png /dev/stdout < marte.txt >> log.txt && "
                "$TRASEU --data $DATA --batch --png c.png < marte.txt",
     .status = 0,
     .report = "",
     .after = "test \"$(head -n 1 log.txt)\" = keep && tail -c +6 log.txt | cmp - c.png"},
    {.name = "labels_saved_to_stdout_appended_to_a_log",
     .setup = "echo keep > log",
     .command = "$TRASEU --data $DATA --batch --auto-labels --png c.png --save-labels /dev/stdout "
                "< marte.txt >> log && $TRASEU --data $DATA --batch --auto-labels --png d.png "
                "--save-labels labels.txt < marte.txt",
     .status = 0,
     .report = "",
     .after = "test \"$(head -n 1 log)\" = keep && test $(wc -l < labels.txt) = 13 && "
              "tail -n +2 log | cmp - labels.txt"},
    {.name = "pdf_to_descriptor_3_appended_to_a_file",
     .setup = "echo keep > f",
     .command = "$TRASEU --data $DATA --batch --pdf /dev/fd/3 3>>f < marte.txt",
     .status = 0,
     .report = "",
     .after = "test \"$(head -n 1 f)\" = keep && test \"$(tail -c +6 f | head -c 5)\" = %PDF- && "
              "tail -c 7 f | grep -q '%%EOF'"},
    // The nine printed answers and the chart in one file, in that order.
    {.name = "auto_field_answers_and_chart_on_one_stdout",
     .setup = "head -n 11 saturn.txt > field.txt",
     .command =
         "$TRASEU --data $DATA --batch --auto-field --png /dev/stdout < field.txt > both.txt "
         "&& $TRASEU --data $DATA --batch --auto-field --png c.png < field.txt > nine.txt",
     .status = 0,
     .report = "",
     .after = "n=$(wc -c < nine.txt) && test $(wc -l < nine.txt) = 9 && "
              "head -c $n both.txt | cmp - nine.txt && tail -c +$((n + 1)) both.txt | cmp - c.png"},
    // The file behind stdout deleted: its link reads "gone.png (deleted)"; the bytes go to the
    // deleted file (read back through a second descriptor) and no file of that name appears.
    {.name = "deleted_file_behind_stdout_gets_the_chart",
     .setup = "",
     .command = "exec 3> gone.png 4< gone.png; rm gone.png; "
                "$TRASEU --data $DATA --batch --png /dev/stdout < marte.txt >&3 && "
                "head -c 4 <&4 | tail -c 3 > head.txt",
     .status = 0,
     .report = "",
     .after = "! ls | grep gone && test \"$(cat head.txt)\" = PNG"},
    // A descriptor's name is still checked against the inputs, by the file behind it.
    {.name = "descriptor_on_the_answers_is_refused",
     .setup = "cp marte.txt copy.txt",
     .command = "$TRASEU --data $DATA --batch --png /dev/stdin < marte.txt",
     .status = 2,
     .report = "este chiar intrarea standard",
     .after = "cmp marte.txt copy.txt"},
    {.name = "descriptor_on_the_catalogue_is_refused",
     .setup = "",
     .command = "cp -r $DATA data && cp $DATA/saostele.dat original.dat && "
                "$TRASEU --data data --batch --png /dev/fd/3 3>>data/saostele.dat < marte.txt",
     .status = 2,
     .report = "este chiar catalogul de stele",
     .after = "cmp data/saostele.dat original.dat"},
    // Standard output closed: what is printed on it fails in one line, exit 1, before the chart.
    {.name = "auto_field_answers_to_a_closed_stdout_fail",
     .setup = "head -n 11 saturn.txt > field.txt",
     .command = "$TRASEU --data $DATA --batch --auto-field --png c.png < field.txt >&- 2> err.txt; "
                "s=$?; cat err.txt >&2; exit $s",
     .status = 1,
     .report = "raspunsurile alese de --auto-field nu se pot scrie pe iesirea standard",
     .after = "test ! -e c.png && test $(wc -l < err.txt) = 1"},
    {.name = "events_to_a_closed_stdout_fail",
     .setup = "",
     .command = "$TRASEU --data $DATA --batch --events - --png c.png < marte.txt >&-",
     .status = 1,
     .report = "fenomenele anului nu pot fi scrise pe iesirea standard",
     .after = "test ! -e c.png"},
    {.name = "chart_to_a_closed_stdout_fails",
     .setup = "",
     .command = "$TRASEU --data $DATA --batch --png /dev/stdout < marte.txt >&-",
     .status = 1,
     .report = "imaginea nu poate fi scrisa in fisierul \"/dev/stdout\"",
     .after = "test \"$(ls -A)\" = \"$(printf 'marte.txt\\nsaturn.txt')\""},
    // Standard input closed: no data file takes its place as the answers.
    {.name = "closed_stdin_is_the_end_of_the_answers",
     .setup = "",
     .command = "$TRASEU --data $DATA --batch --png c.png <&-",
     .status = 1,
     .report = "citirea intrarii a esuat la \"ANUL = \"",
     .after = "test ! -e c.png"},
    // Standard error closed: nothing can be told, but the status still is.
    {.name = "closed_stderr_still_gives_status_1",
     .setup = "",
     .command =
         "$TRASEU --data $DATA --batch --png c.png < saturn.txt --events /no/such/e.csv 2>&-",
     .status = 1,
     .report = "",
     .after = "test ! -e c.png"},
    // A chart replaced keeps the old file's mode.
    {.name = "a_0600_chart_stays_0600",
     .setup = "echo old > c.png && chmod 600 c.png",
     .command = "umask 022; $TRASEU --data $DATA --batch --png c.png < marte.txt",
     .status = 0,
     .report = "",
     .after = "test $(stat -c %a c.png) = 600 && test \"$(head -c 4 c.png | tail -c 3)\" = PNG"},
    // A folder that takes no temporary holding a chart that may be written: rewritten in place
    // (the same inode, no temporary left); a new name there is refused.
    {.name = "a_writable_chart_in_a_locked_folder_is_rewritten_in_place",
     .setup = "echo old > c.png && chmod 666 c.png && stat -c %i c.png > inode.txt && chmod 555 .",
     .command = "$UNPRIVILEGED $TRASEU --data $DATA --batch --png c.png < marte.txt",
     .status = 0,
     .report = "",
     .after = "test $(stat -c %i c.png) = $(cat inode.txt) && "
              "test \"$(head -c 4 c.png | tail -c 3)\" = PNG && test $(ls -A | wc -l) = 4",
     .unprivileged = true},
    {.name = "a_new_chart_in_a_locked_folder_is_refused",
     .setup = "chmod 555 .",
     .command = "$UNPRIVILEGED $TRASEU --data $DATA --batch --png c.png < marte.txt",
     .status = 1,
     .report = "Permission denied",
     .after = "test ! -e c.png",
     .unprivileged = true},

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
    {.name = "a_1000_dpi_a4_png_is_painted_in_bands_within_300_mib",
     .setup = "",
     .command = "$TRASEU --data $DATA --batch --style almanac --dpi 1000 --png a.png < marte.txt",
     .status = 0,
     .report = "",
     .after = "test \"$(head -c 8 a.png | od -An -tx1 | tr -d ' ')\" = 89504e470d0a1a0a && "
              "! ls .a.png* 2>/dev/null",
     .addressSpaceMiB = 300,
     .isTheLimit = true},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileRuns, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<HostileRun>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace traseu
