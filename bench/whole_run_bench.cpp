// Whole runs of the program, each a fresh process as a user starts it: the main job (the Mars
// 2027 band chart of the committed catalogue to magnitude 9, figures and names, step 0.125, a
// PNG and no window) and its floor (a process with the same libraries that reads the catalogue
// and encodes the same image), so their ratio can be read from one run. And the almanac style at
// the data's full depth (stars to magnitude 9, the precise ephemeris, print colours): Mercury 2031
// on the band as PDF and as a 300 dpi PNG, Saturn 2031 on its field as PDF. With TRASEU_PEERS
// naming the folder of the peer scripts, each of these runs side by side with the script a user
// would write instead (BM_AgainstPeer).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string kDataDir = std::string(TRASEU_SOURCE_DIR) + "/data";
const std::string kWork = (std::filesystem::temp_directory_path() / "traseu-bench-run").string();
const char kMainJobAnswers[] = "2027\n3\n17\n14\n15\n11\n10\n0.125\n9\nd\nd\n30\n";

// The peak resident memory of the last process Run waited for, kB.
long lastPeakKb = 0;

// Runs argv with stdin from input (or /dev/null), output to /dev/null; gives the exit status.
int Run(const std::vector<std::string>& argv, const std::string& input) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : input.c_str(),
                                   O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  lastPeakKb = usage.ru_maxrss;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The wall time of one Run of argv, ms; -1 when it failed.
double Timed(const std::vector<std::string>& argv, const std::string& input) {
  const auto start = std::chrono::steady_clock::now();
  const int status = Run(argv, input);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  return status == 0 ? took.count() : -1.0;
}

// The median of v (sorted in place), 0 for none.
double Median(std::vector<double>& v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// Two runs timed side by side: the medians of each (ms) and the first's largest peak memory
// (kB).
struct SideBySide {
  double firstMs = 0;
  double secondMs = 0;
  long firstPeakKb = 0;
};

// Runs first and second in turn once for each of the state's iterations, so that both see the
// same load of the machine; a failed run skips the benchmark with an error.
SideBySide TimeSideBySide(benchmark::State& state, const std::vector<std::string>& first,
                          const std::string& firstInput, const std::vector<std::string>& second,
                          const std::string& secondInput) {
  std::vector<double> firstTimes, secondTimes;
  SideBySide times;
  for (auto _ : state) {
    firstTimes.push_back(Timed(first, firstInput));
    times.firstPeakKb = std::max(times.firstPeakKb, lastPeakKb);
    secondTimes.push_back(Timed(second, secondInput));
    if (firstTimes.back() < 0 || secondTimes.back() < 0) state.SkipWithError("a run failed");
  }
  times.firstMs = Median(firstTimes);
  times.secondMs = Median(secondTimes);
  return times;
}

// The answers file and one PNG of the main job, made once.
const std::string& Prepared() {
  static const std::string answers = [] {
    std::filesystem::create_directories(kWork);
    const std::string path = kWork + "/answers";
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fputs(kMainJobAnswers, file);
    std::fclose(file);
    Run({TRASEU_BINARY, "--batch", "--png", kWork + "/main.png", "--data", kDataDir}, path);
    Run({TRASEU_FLOOR, "--raw", kWork + "/main.png", kWork + "/main.raw"}, "");
    return path;
  }();
  return answers;
}

void BM_MainJob(benchmark::State& state) {
  const std::string& answers = Prepared();
  const std::vector<std::string> argv = {TRASEU_BINARY,      "--batch", "--png",
                                         kWork + "/job.png", "--data",  kDataDir};
  for (auto _ : state) {
    if (Run(argv, answers) != 0) state.SkipWithError("the main job failed");
  }
}
BENCHMARK(BM_MainJob)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

void BM_MainJobFloor(benchmark::State& state) {
  Prepared();
  const std::vector<std::string> argv = {
      TRASEU_FLOOR, kDataDir + "/saostele.dat", kWork + "/main.raw", "640",
      "480",        kWork + "/floor.png"};
  for (auto _ : state) {
    if (Run(argv, "") != 0) state.SkipWithError("the floor process failed");
  }
}
BENCHMARK(BM_MainJobFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// The two in turn, so that both see the same load of the machine: the medians of each and
// their ratio as counters (milliseconds).
void BM_MainJobOverFloor(benchmark::State& state) {
  const std::string& answers = Prepared();
  const std::vector<std::string> job = {TRASEU_BINARY,      "--batch", "--png",
                                        kWork + "/job.png", "--data",  kDataDir};
  const std::vector<std::string> floor = {
      TRASEU_FLOOR, kDataDir + "/saostele.dat", kWork + "/main.raw", "640",
      "480",        kWork + "/floor.png"};
  const SideBySide times = TimeSideBySide(state, job, answers, floor, "");
  state.counters["job_ms"] = times.firstMs;
  state.counters["floor_ms"] = times.secondMs;
  state.counters["job_over_floor"] = times.secondMs > 0 ? times.firstMs / times.secondMs : 0;
}
BENCHMARK(BM_MainJobOverFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

// The almanac runs to magnitude 9: the answers of Mercury 2031 on the band and of Saturn 2031 on
// the field --auto-field picks for it, given here as answers.
const char kBand2031Answers[] = "2031\n1\n17\n14\n15\n7\n3\n1\n9\nd\nd\n30\n";
const char kField2031Answers[] =
    "2031\n5\n23\n14\n15\n7\n3\n1\n9\nd\nd\n4\n44\n0\n+\n20\n9\n0\n1.94\n18.11\n";

std::string AnswersFile(const char* name, const char* answers) {
  std::filesystem::create_directories(kWork);
  const std::string path = kWork + "/" + name;
  std::FILE* file = std::fopen(path.c_str(), "w");
  std::fputs(answers, file);
  std::fclose(file);
  return path;
}

// Argument 0: the band's PDF, 1: the band's PNG at 300 dpi, 2: the field's PDF.
void BM_AlmanacRunToMagnitude9(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const std::string answers = which < 2 ? AnswersFile("band2031", kBand2031Answers)
                                        : AnswersFile("field2031", kField2031Answers);
  std::vector<std::string> argv = {TRASEU_BINARY, "--batch", "--style", "almanac", "--print",
                                   "--ephemeris", "precise", "--data",  kDataDir};
  if (which == 1) {
    argv.insert(argv.end(), {"--png", kWork + "/deep.png", "--dpi", "300"});
  } else {
    argv.insert(argv.end(), {"--pdf", kWork + "/deep.pdf"});
  }
  for (auto _ : state) {
    if (Run(argv, answers) != 0) state.SkipWithError("the almanac run failed");
  }
}
BENCHMARK(BM_AlmanacRunToMagnitude9)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5);

// traseu side by side with the script a user would write instead (TRASEU_PEERS: the folder of
// peer_chart.py and peer_almanac.py, run by /usr/bin/python3), each run in turn so that both see
// the same load: the medians (ms), the peer's over traseu's, and traseu's peak memory (kB).
// Argument 0: the classic main job against peer_chart.py; 1, 2, 3: the almanac's band PDF, band
// PNG at 300 dpi and field PDF, to magnitude 9, against peer_almanac.py.
void BM_AgainstPeer(benchmark::State& state) {
  const char* peers = std::getenv("TRASEU_PEERS");
  if (peers == nullptr) {
    state.SkipWithError("TRASEU_PEERS names no folder of peer scripts");
    return;
  }
  const std::string dir = peers;
  const std::string python = "/usr/bin/python3";
  const int which = static_cast<int>(state.range(0));
  std::string answers;
  std::vector<std::string> ours, theirs;
  if (which == 0) {
    answers = Prepared();
    ours = {TRASEU_BINARY, "--batch", "--png", kWork + "/job.png", "--data", kDataDir};
    theirs = {python, dir + "/peer_chart.py", kDataDir, "2027", "3", "0.125",
              "9",    kWork + "/peer.png"};
  } else {
    answers = which < 3 ? AnswersFile("band2031", kBand2031Answers)
                        : AnswersFile("field2031", kField2031Answers);
    ours = {TRASEU_BINARY, "--batch", "--style", "almanac", "--print",
            "--ephemeris", "precise", "--data",  kDataDir};
    theirs = {python, dir + "/peer_almanac.py", kDataDir, "2031", which < 3 ? "1" : "5", "1", "9"};
    if (which == 2) {
      ours.insert(ours.end(), {"--png", kWork + "/deep.png", "--dpi", "300"});
      theirs.insert(theirs.end(), {kWork + "/peer.png", "--dpi", "300"});
    } else {
      ours.insert(ours.end(), {"--pdf", kWork + "/deep.pdf"});
      theirs.push_back(kWork + "/peer.pdf");
    }
    if (which == 3) theirs.insert(theirs.end(), {"--field", "4.7333", "20.15", "1.94", "18.11"});
  }
  const SideBySide times = TimeSideBySide(state, ours, answers, theirs, "");
  state.counters["traseu_ms"] = times.firstMs;
  state.counters["peer_ms"] = times.secondMs;
  state.counters["peer_over_traseu"] = times.firstMs > 0 ? times.secondMs / times.firstMs : 0;
  state.counters["traseu_peak_kb"] = static_cast<double>(times.firstPeakKb);
}
BENCHMARK(BM_AgainstPeer)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(7);

}  // namespace
