// Whole runs made as a careless or unlucky user would: an output named like an input, two outputs
// at one name, a full disk, a run killed while it writes, two runs writing one name at once.
// After each, every file that was there before is byte for byte what it was, or replaced by a
// whole new file; no temporary is left behind; the run ends with its status and one-line report.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "classic/stars.h"
#include "sky/catalogue_bound.h"
#include "sky/star_record.h"
#include "support/test_support.h"

namespace traseu {
namespace {

namespace fs = std::filesystem;

// Batch answers: Venus 2024 and Mars 2025 in the band.
const std::string kVenus = "2024\n2\n17\n14\n15\n7\n3\n1\n6\nd\nd\n30\n";
const std::string kMars = "2025\n3\n17\n12\n15\n7\n3\n2\n6\nd\nd\n30\n";
// Venus with a limiting magnitude of -5: no star of a catalogue of zeros is drawn.
const std::string kFaintVenus = "2024\n2\n17\n14\n15\n7\n3\n1\n-5\nd\nd\n30\n";

std::string Catalogue() {
  return test::CatalogueBytes({{22.5, 5.0, 1.5}, {5.9, 7.4, 0.5}, {23.0, -2.0, 3.5}});
}

std::string Figures() {
  return test::FigureHeaderLine("Pegasus", 2) + test::FigurePointLine(22.5, 5.0) +
         test::FigurePointLine(23.0, -2.0) + test::FigureHeaderLine("gata!", 0);
}

std::string Offsets() {
  std::string text;
  for (int k = 1; k <= 13; ++k) text += std::to_string(k) + " " + std::to_string(-k) + "\n";
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A file the program wrote whole, judged by its kind: a PNG up to its IEND chunk, an SVG to its
// closing tag, a PDF to its end marker, a labels file of 13 lines of two numbers.
bool IsWhole(const std::string& path) {
  const std::string bytes = test::ReadFile(path);
  if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0) {
    return EndsWith(bytes, std::string("IEND\xae\x42\x60\x82", 8));
  }
  if (bytes.find("<svg") != std::string::npos) return EndsWith(bytes, "</svg>\n");
  if (bytes.rfind("%PDF-", 0) == 0) return EndsWith(bytes, "%%EOF\n");
  int lines = 0;
  for (const char c : bytes) lines += c == '\n';
  return lines == 13 && EndsWith(bytes, "\n");
}

// Every regular file under dir (links not followed), by its path relative to dir.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_symlink() || !entry.is_regular_file()) continue;
    files[fs::relative(entry.path(), dir).string()] = test::ReadFile(entry.path().string());
  }
  return files;
}

// The names beginning with a dot: the temporaries, which no run may leave behind.
std::vector<std::string> Temporaries(const std::string& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.path().filename().string()[0] == '.') found.push_back(entry.path().string());
  }
  return found;
}

// How a child is started: arguments after the binary, its stdin file (relative to the work
// directory) and a file-size limit in bytes (0: none).
struct Launch {
  std::vector<std::string> args;
  std::string stdinFile = "answers.txt";
  rlim_t fileSizeLimit = 0;
  std::string stdoutFile = "/dev/null";
  rlim_t addressSpaceLimit = 0;  // bytes, 0: none
  bool brokenStderr = false;     // stderr a pipe whose reader is gone
};

// A started run: its pid and the reading end of its stderr, a pipe (a file would fall under the
// file-size limit of the run).
struct Child {
  pid_t pid = -1;
  int err = -1;
};

// Starts traseu in workDir, stdout to /dev/null.
Child Start(const Launch& launch, const std::string& workDir) {
  int errPipe[2];
  if (pipe(errPipe) != 0) return {};
  const pid_t pid = fork();
  if (pid != 0) {
    close(errPipe[1]);
    return {pid, errPipe[0]};
  }
  if (chdir(workDir.c_str()) != 0) _exit(126);
  const int in = open(launch.stdinFile.c_str(), O_RDONLY);
  const int out = open(launch.stdoutFile.c_str(), O_WRONLY);
  if (in < 0 || out < 0) _exit(126);
  dup2(in, 0);
  dup2(out, 1);
  dup2(errPipe[1], 2);
  close(errPipe[0]);
  close(errPipe[1]);
  if (launch.brokenStderr) {
    int broken[2];
    if (pipe(broken) != 0) _exit(126);
    close(broken[0]);
    dup2(broken[1], 2);
    close(broken[1]);
  }
  if (launch.fileSizeLimit > 0) {
    const rlimit limit{launch.fileSizeLimit, launch.fileSizeLimit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
  }
  if (launch.addressSpaceLimit > 0) {
    const rlimit limit{launch.addressSpaceLimit, launch.addressSpaceLimit};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
  }
  // The signals a test run ignores or blocks are no business of the program's.
  signal(SIGPIPE, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  std::vector<std::string> argv{TRASEU_BINARY, "--no-window"};
  argv.insert(argv.end(), launch.args.begin(), launch.args.end());
  std::vector<char*> pointers;
  for (auto& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  execv(pointers[0], pointers.data());
  _exit(127);
}

// Reads the child's stderr to its end into err, then gives the exit status, or 128 + the
// signal that ended it.
int Wait(const Child& child, std::string& err) {
  err.clear();
  char buffer[4096];
  ssize_t got;
  while ((got = read(child.err, buffer, sizeof buffer)) != 0) {
    if (got > 0) err.append(buffer, static_cast<std::size_t>(got));
    if (got < 0 && errno != EINTR) break;
  }
  close(child.err);
  int status = 0;
  while (waitpid(child.pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// A work directory with the small data files, the answers, a labels file and an old chart of
// every kind, made by an earlier run, and a log directory beside it.
class NothingLost : public testing::Test {
 protected:
  void SetUp() override {
    root_ = test::MakeTempDir();
    ASSERT_FALSE(root_.empty());
    work_ = root_ + "/work";
    fs::create_directories(work_);
    test::WriteDataDir(work_ + "/data", Catalogue(), Figures());
    test::WriteFile(work_ + "/answers.txt", kVenus);
    test::WriteFile(work_ + "/mars.txt", kMars);
    test::WriteFile(work_ + "/offsets.lab", Offsets());
    test::WriteFile(work_ + "/faint.txt", kFaintVenus);
    std::string crOnly = kVenus;
    for (char& c : crOnly) c = c == '\n' ? '\r' : c;
    test::WriteFile(work_ + "/cr.txt", crOnly);
    test::WriteFile(work_ + "/bom.txt", "\xEF\xBB\xBF" + kVenus);
    // Data directories whose catalogue or figure file never ends.
    for (const char* name : {"zero-stars", "zero-figures"}) {
      test::WriteDataDir(work_ + "/" + name, Catalogue(), Figures());
    }
    fs::remove(work_ + "/zero-stars/saostele.dat");
    ASSERT_EQ(symlink("/dev/zero", (work_ + "/zero-stars/saostele.dat").c_str()), 0);
    fs::remove(work_ + "/zero-figures/constm.dat");
    ASSERT_EQ(symlink("/dev/zero", (work_ + "/zero-figures/constm.dat").c_str()), 0);
    // A catalogue one record over the bound, sparse, beside the work directory (too large to
    // compare byte for byte).
    test::WriteDataDir(root_ + "/big", Catalogue(), Figures());
    ASSERT_EQ(truncate((root_ + "/big/saostele.dat").c_str(),
                       static_cast<off_t>(kMaxCatalogueRecords + 1) * kStarRecordSize),
              0);
    ASSERT_EQ(Run({{"--data", "data", "--batch", "--png", "old.png", "--svg", "old.svg", "--pdf",
                    "old.pdf", "--size", "320x240", "--ephemeris", "mean"},
                   "mars.txt"}),
              0)
        << err_;
  }
  void TearDown() override { fs::remove_all(root_); }

  int Run(const Launch& launch) { return Wait(Start(launch, work_), err_); }

  // The files that existed are unchanged, or whole new files where the run may write; nothing
  // else is left.
  void ExpectNothingLost(const std::map<std::string, std::string>& before) {
    const auto after = Snapshot(work_);
    for (const auto& [name, bytes] : before) {
      SCOPED_TRACE(name);
      const auto found = after.find(name);
      ASSERT_NE(found, after.end()) << "the file is gone";
      if (found->second != bytes) {
        EXPECT_TRUE(IsWhole(work_ + "/" + name)) << "changed, and not into a whole new file";
      }
    }
    for (const auto& [name, bytes] : after) {
      if (before.count(name) == 0) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsWhole(work_ + "/" + name)) << "a new file that is not whole";
      }
    }
    EXPECT_EQ(Temporaries(work_), std::vector<std::string>{});
  }

  std::string root_, work_;
  std::string err_;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

bool OneLine(const std::string& text) {
  return !text.empty() && text.find('\n') == text.size() - 1;
}

TEST_F(NothingLost, ClashesFailuresAndRepeatsEndWithTheirReportAndLeaveEveryFileWhole) {
  ASSERT_EQ(symlink("data/saostele.dat", (work_ + "/stars-link").c_str()), 0);
  struct Case {
    const char* name;
    Launch launch;
    int status;
    std::string report;          // part of the first line of stderr
    std::string unchanged;       // a file that must keep its bytes (empty: only the general rule)
    std::string rewritten = "";  // a file that must be a whole new one
  };
  const std::string batch[] = {"--data", "data", "--batch"};
  auto Args = [&](std::vector<std::string> more) {
    std::vector<std::string> all(std::begin(batch), std::end(batch));
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {"a PNG over the catalogue",
       {Args({"--png", "data/saostele.dat"})},
       2,
       "--png \"data/saostele.dat\" este chiar catalogul de stele",
       "data/saostele.dat"},
      {"an SVG over a figure file by another spelling",
       {Args({"--svg", "./data//constm.dat"})},
       2,
       "este chiar fisierul de figuri",
       "data/constm.dat"},
      {"a PDF through a link to the catalogue",
       {Args({"--pdf", "stars-link"})},
       2,
       "catalogul de stele",
       "data/saostele.dat"},
      {"a PNG over the labels read",
       {Args({"--labels", "offsets.lab", "--png", "offsets.lab"})},
       2,
       "este chiar fisierul de etichete --labels \"offsets.lab\"",
       "offsets.lab"},
      {"saved offsets over the answers on stdin",
       {Args({"--auto-labels", "--png", "new.png", "--save-labels", "answers.txt"})},
       2,
       "--save-labels \"answers.txt\" este chiar intrarea standard",
       "answers.txt"},
      {"saved offsets over the catalogue",
       {Args({"--auto-labels", "--png", "new.png", "--save-labels", "data/saostele.dat"})},
       2,
       "catalogul de stele",
       "data/saostele.dat"},
      {"two outputs at one new name",
       {Args({"--png", "same.out", "--svg", "same.out"})},
       2,
       "--png \"same.out\" si --svg \"same.out\" sint acelasi fisier",
       ""},
      {"two outputs at one old name",
       {Args({"--svg", "old.png", "--png", "./old.png"})},
       2,
       "sint acelasi fisier",
       "old.png"},
      {"a repeated output",
       {Args({"--png", "r1.png", "--png", "old.png"})},
       2,
       "optiunea --png este data de doua ori",
       "old.png"},
      {"an option where the file name is due",
       {Args({"--png", "--auto-labels"})},
       2,
       "optiunea --png cere un nume de fisier, nu optiunea \"--auto-labels\"",
       ""},
      {"a full disk under the old PNG and SVG",
       {Args({"--size", "1600x1200", "--png", "old.png", "--svg", "old.svg"}), "answers.txt", 4096},
       1,
       "imaginea nu poate fi scrisa in fisierul \"old.png\": File too large",
       "old.png"},
      {"a full disk under the old PDF",
       {Args({"--size", "1600x1200", "--pdf", "old.pdf"}), "answers.txt", 4096},
       1,
       "desenul nu poate fi scris in fisierul \"old.pdf\"",
       "old.pdf"},
      {"a full disk while saving the offsets",
       {Args({"--auto-labels", "--png", "/dev/null", "--save-labels", "offsets.lab"}),
        "answers.txt", 40},
       1,
       "fisierul de etichete \"offsets.lab\" nu s-a putut scrie: File too large",
       "offsets.lab"},
      {"a device that is full",
       {Args({"--png", "/dev/full"})},
       1,
       "\"/dev/full\": No space left on device",
       ""},
      {"the offsets read and saved back to one file",
       {Args({"--labels", "offsets.lab", "--save-labels", "offsets.lab", "--png", "old.png"})},
       0,
       "",
       ""},
      {"answers with CR line ends", {Args({"--png", "cr.png"}), "cr.txt"}, 0, "", "", "cr.png"},
      {"answers behind a byte-order mark",
       {Args({"--png", "bom.png"}), "bom.txt"},
       0,
       "",
       "",
       "bom.png"},
      {"a line end in a name that cannot be written",
       {Args({"--png", "no\nsuch/dir.png"})},
       1,
       "\"no\\nsuch/dir.png\": No such file or directory",
       ""},
      {"answers that never end",
       {Args({"--png", "old.png"}), "/dev/zero"},
       1,
       "intrarea trece de 64 MB la \"ANUL = \"",
       "old.png"},
      {"a labels file that never ends",
       {Args({"--labels", "/dev/zero", "--png", "old.png"})},
       1,
       "fisierul de etichete \"/dev/zero\" trece de 64 KB",
       "old.png"},
      {"a figure file that never ends",
       {{"--data", "zero-figures", "--batch", "--png", "old.png"}},
       1,
       "fisierul de figuri zero-figures/constm.dat, linia 1: linia trece de 1 MB",
       "old.png"},
      {"a catalogue that never ends",
       {{"--data", "zero-stars", "--batch", "--png", "old.png"}, "faint.txt"},
       1,
       "catalogul de stele zero-stars/saostele.dat: are mai mult de 10000000 de inregistrari",
       "old.png"},
      {"a catalogue larger than any",
       {{"--data", "../big", "--batch", "--png", "old.png"}},
       1,
       "catalogul de stele ../big/saostele.dat: are mai mult de 10000000 de inregistrari (550 MB)",
       "old.png"},
      // The canvas alone (16384 by 16384, a byte a pixel) is twice the limit.
      {"a canvas too large for the memory",
       {Args({"--size", "16384x16384", "--png", "old.png"}), "answers.txt", 0, "/dev/null",
        rlim_t{128} << 20},
       1,
       "memoria nu ajunge",
       "old.png"},
      {"notes to a broken stderr in a batch run",
       {Args({"--size", "80x60", "--auto-labels", "--png", "old.png"}), "answers.txt", 0,
        "/dev/null", 0, true},
       0,
       "",
       ""},
      {"help to a full device",
       {{"--help"}, "answers.txt", 0, "/dev/full"},
       1,
       "textul de ajutor nu se poate scrie",
       ""},
      {"the version to a full device",
       {{"--version"}, "answers.txt", 0, "/dev/full"},
       1,
       "versiunea nu se poate scrie",
       ""},
      {"every old chart replaced by a new one",
       {Args({"--png", "old.png", "--svg", "old.svg", "--pdf", "old.pdf"})},
       0,
       "",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.launch.stdoutFile == "/dev/full" && !fs::exists("/dev/full")) continue;
    if (c.launch.addressSpaceLimit > 0 && kAddressSanitizer) {
      std::printf("skipped \"%s\": the address sanitizer needs more address space\n", c.name);
      continue;
    }
    const auto before = Snapshot(work_);
    EXPECT_EQ(Run(c.launch), c.status) << err_;
    if (c.status == 0) {
      EXPECT_EQ(err_, "");
    } else {
      const std::string first = err_.substr(0, err_.find('\n') + 1);
      EXPECT_TRUE(first.rfind("traseu: ", 0) == 0 && OneLine(first)) << err_;
      EXPECT_NE(first.find(c.report), std::string::npos) << err_;
      if (c.status == 1) {
        EXPECT_TRUE(OneLine(err_)) << err_;
      }
    }
    if (!c.unchanged.empty()) {
      EXPECT_TRUE(test::ReadFile(work_ + "/" + c.unchanged) == before.at(c.unchanged)) << "changed";
    }
    if (!c.rewritten.empty()) {
      EXPECT_TRUE(IsWhole(work_ + "/" + c.rewritten)) << c.rewritten;
      const auto old = before.find(c.rewritten);
      if (old != before.end()) {
        EXPECT_TRUE(test::ReadFile(work_ + "/" + c.rewritten) != old->second) << "kept";
      }
    }
    ExpectNothingLost(before);
    EXPECT_FALSE(fs::exists(work_ + "/r1.png"));
    EXPECT_FALSE(fs::exists(work_ + "/same.out"));
    EXPECT_FALSE(fs::exists(work_ + "/--auto-labels"));
    if (c.status != 0) {
      EXPECT_FALSE(fs::exists(work_ + "/new.png"));
    }
  }
}

// The first temporary found under dir, with at least one byte written; empty when none yet.
std::string WrittenTemporary(const std::string& dir) {
  for (const std::string& name : Temporaries(dir)) {
    if (fs::file_size(name) > 0) return name;
  }
  return "";
}

TEST_F(NothingLost, ARunKilledWhileItWritesLeavesTheOldChart) {
  // A PNG of 128000 by 96000 pixels takes far longer to write than a signal takes to arrive.
  const Launch large{{"--data", "data", "--batch", "--size", "4000x3000", "--png-scale", "32",
                      "--png", "old.png"}};
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(strsignal(signalNumber));
    const auto before = Snapshot(work_);
    const Child child = Start(large, work_);
    std::string temporary;
    // Wait for the state, not for a time: the temporary has bytes in it, or the run ended.
    while ((temporary = WrittenTemporary(work_)).empty()) {
      int status = 0;
      ASSERT_EQ(waitpid(child.pid, &status, WNOHANG), 0) << "the run ended before it wrote";
      usleep(1000);
    }
    // Beside the file it replaces, so that the rename stays within one file system.
    EXPECT_EQ(fs::path(temporary).parent_path().string(), work_);
    ASSERT_EQ(kill(child.pid, signalNumber), 0);
    EXPECT_EQ(Wait(child, err_), 128 + signalNumber) << err_;
    EXPECT_TRUE(test::ReadFile(work_ + "/old.png") == before.at("old.png")) << "changed";
    if (signalNumber == SIGKILL) {
      // Nothing can run after SIGKILL: its temporary stays, and only that.
      EXPECT_EQ(Temporaries(work_), std::vector<std::string>{temporary});
      fs::remove(temporary);
    }
    ExpectNothingLost(before);
  }
}

TEST_F(NothingLost, TwoRunsAtOneNameLeaveOneOfTheirWholeCharts) {
  const std::vector<std::string> common{"--data",    "data",        "--batch", "--size",
                                        "1600x1200", "--png-scale", "2"};
  auto Args = [&](const std::string& png) {
    std::vector<std::string> args = common;
    args.push_back("--png");
    args.push_back(png);
    return args;
  };
  ASSERT_EQ(Run({Args("venus.png"), "answers.txt"}), 0) << err_;
  ASSERT_EQ(Run({Args("mars.png"), "mars.txt"}), 0) << err_;
  const std::string venus = test::ReadFile(work_ + "/venus.png");
  const std::string mars = test::ReadFile(work_ + "/mars.png");
  ASSERT_NE(venus, mars);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    const Child first = Start({Args("same.png"), "answers.txt"}, work_);
    const Child second = Start({Args("same.png"), "mars.txt"}, work_);
    std::string firstErr, secondErr;
    EXPECT_EQ(Wait(first, firstErr), 0) << firstErr;
    EXPECT_EQ(Wait(second, secondErr), 0) << secondErr;
    const std::string left = test::ReadFile(work_ + "/same.png");
    EXPECT_TRUE(left == venus || left == mars) << left.size() << " bytes, neither chart";
    EXPECT_EQ(Temporaries(work_), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace traseu
