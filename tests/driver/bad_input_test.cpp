// Whole runs on bad answers, damaged or hostile data files and coordinates far off the screen:
// each ends with its one-line report and status 1, or draws what the rules say and ends with 0.
// The runs that the dialog and correction tests already make (letters, "12a", a point in a whole
// number, 40000, 1e39, the end of input at the title, a whole number, a text, the sign, the wait,
// the correction key and an offset, a missing data directory) are not repeated here.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "classic/stars.h"
#include "sky/figure_format.h"
#include "sky/star_record.h"
#include "support/pty_program.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using test::Image;
using test::ReadPng;
using test::RunResult;

// Answers for planet 2 (band) and 5 (field), the first "\n" being the title key; the colours
// are 14 (track), 15 (stars), 7 (frame and texts) and 3 (figures).
const std::string kVenus = "\n2024\n2\n17\n14\n15\n7\n3\n1\n6\nd\nd\n30\n";
const std::string kVenusUpToStep = "\n2024\n2\n17\n14\n15\n7\n3\n";
const std::string kSaturnUpToCentre = "\n2024\n5\n23\n14\n15\n7\n3\n1\n6\nn\nn\n";
const std::string kSaturn = kSaturnUpToCentre + "22\n30\n0\n+\n12\n0\n0\n4\n25\n";

constexpr int kMarginColour = 7;
constexpr int kStarColour = 15;
constexpr int kFigureColour = 3;

// 26 offsets, each on its own line: all 0 but the last, which is given as typed.
std::string Offsets(const std::string& last) {
  std::string text;
  for (int i = 0; i < 25; ++i) text += "0\n";
  return text + last + "\n";
}

std::string Record(const test::TestStar& s) { return test::CatalogueBytes({s}); }

// Three stars inside the usual band and the Saturn field; the first, of magnitude 1.5, is the
// centre of the tiny field below.
std::string Catalogue() {
  return Record({22.5, 5.0, 1.5}) + Record({5.9, 7.4, 0.5}) + Record({23.0, -2.0, 3.5});
}

std::string Header(const char* name, int count) { return test::FigureHeaderLine(name, count); }

std::string Point(double alpha, double delta) { return test::FigurePointLine(alpha, delta); }

std::string Repeat(const std::string& text, int n) {
  std::string all;
  for (int i = 0; i < n; ++i) all += text;
  return all;
}

std::string Figures() {
  return Header("Pegasus", 2) + Point(22.5, 5.0) + Point(23.0, -2.0) + Header("gata!", 0);
}

// A data directory with the three stars and both figure files, readable by every user.
class BadInput : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    data_ = dir_ + "/data";
    std::filesystem::create_directories(data_);
    for (const std::string& d : {dir_, data_}) chmod(d.c_str(), 0755);
    test::WriteFile(data_ + "/saostele.dat", Catalogue());
    test::WriteFile(data_ + "/constm.dat", Figures());
    test::WriteFile(data_ + "/const.dat", Figures());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  RunResult Run(const std::string& input, std::vector<std::string> args = {}) {
    args.insert(args.begin(), {"--data", data_});
    return test::RunTraseu(args, input, dir_);
  }

  // A failed run: the status, and the report as its only line besides the hints after the
  // charts drawn before.
  static void ExpectReport(const RunResult& r, const std::string& report) {
    EXPECT_EQ(r.status, 1);
    const std::string err = test::WithoutWaitHints(r.err);
    EXPECT_EQ(err.rfind("traseu: " + report, 0), 0u) << r.err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << r.err;
  }

  // Replaces a data file by contents, or by a directory.
  void Replace(const std::string& name, const std::string& contents, bool directory = false) {
    const std::string path = data_ + "/" + name;
    std::filesystem::remove_all(path);
    if (directory) {
      std::filesystem::create_directory(path);
    } else {
      test::WriteFile(path, contents);
    }
  }

  std::string dir_;
  std::string data_;
};

TEST_F(BadInput, RefusedAnswersAndTheEndOfInputEndWithTheirReport) {
  struct Case {
    const char* label;
    std::string input;
    std::string report;  // after "traseu: "
  };
  const std::string wrong = "raspuns gresit la ";
  const std::string ended = "intrarea s-a terminat la ";
  const Case cases[] = {
      // Whole numbers.
      {"a sign alone", "\n+\n", wrong + "\"ANUL = \": \"+\" nu este un numar intreg\n"},
      {"an exponent", "\n2024\n2\n1e3\n",
       wrong + "\"margine (de obicei 17) = \": \"1e3\" nu este un numar intreg\n"},
      {"hexadecimal", "\n2024\n5\n23\n0x0F\n",
       wrong + "\"color planeta (1,2,..15) = \": \"0x0F\" nu este un numar intreg\n"},
      {"one below the 16-bit range", "\n-32769\n",
       wrong + "\"ANUL = \": \"-32769\" nu este intre -32768 si 32767\n"},
      {"twenty digits",
       kVenusUpToStep.substr(0, kVenusUpToStep.size() - 2) + "99999999999999999999\n",
       wrong + "\"color constelatii (1,2,..15) = \": \"99999999999999999999\" nu este intre"},
      {"an answer longer than any number", std::string(1, '\n').append(300, '1').append("\n"),
       wrong + "\"ANUL = \": \"" + std::string(255, '1') + "...\" nu este un numar intreg\n"},
      {"an offset past the 16-bit range", kVenus + "\nc" + Offsets("32768"),
       wrong + "\"y[13] = \": \"32768\" nu este intre -32768 si 32767\n"},
      // Reals.
      {"inf", kVenusUpToStep + "inf\n",
       wrong + "\"pasul (1,0.5.0.25,0.125,..) = \": \"inf\" nu este un numar\n"},
      {"nan", kVenusUpToStep + "1\nnan\n",
       wrong + "\"magnit.limita cimp stele = \": \"nan\" nu este un numar\n"},
      {"a decimal comma", kSaturnUpToCentre + "22,5\n",
       wrong + "\"alfa centru :  ore = \": \"22,5\" nu este un numar\n"},
      {"a point alone", kSaturnUpToCentre + "22\n.\n",
       wrong + "\"alfa centru :  minute = \": \".\" nu este un numar\n"},
      {"two signs", kSaturnUpToCentre + "22\n30\n0\n-\n--5\n",
       wrong + "\"delta centru :  grade = \": \"--5\" nu este un numar\n"},
      {"an exponent without digits", kSaturnUpToCentre + "22\n30\n0\n-\n5\n1e\n",
       wrong + "\"delta centru :  minute = \": \"1e\" nu este un numar\n"},
      {"a hexadecimal real", kSaturnUpToCentre + "22\n30\n0\n-\n5\n0\n0x1p3\n",
       wrong + "\"delta centru :  secunde = \": \"0x1p3\" nu este un numar\n"},
      {"two points", kSaturnUpToCentre + "22\n30\n0\n+\n12\n0\n0\n1.2.3\n",
       wrong + "\"cimp alfa (ore cu zecimale) = \": \"1.2.3\" nu este un numar\n"},
      {"a real far beyond the 6-byte reals", kSaturn.substr(0, kSaturn.size() - 3) + "-1e400\n",
       wrong + "\"cimp delta (grade cu zecimale) = \": \"-1e400\" depaseste"},
      // A step that advances the day but would give the year more than a million points (an
      // hour of computing and gigabytes of kept dots) is refused before any drawing.
      {"a step of a ten-thousandth of a day", kVenusUpToStep + "0.0001\n6\nd\nd\n30\n",
       "pasul 0.0001 este prea mic: drumul ar avea peste 1000000 de puncte\n"},
      {"a step of a millionth of a day", kVenusUpToStep + "1e-6\n6\nd\nd\n30\n",
       "pasul 1e-06 este prea mic: drumul ar avea peste 1000000 de puncte\n"},
      // The end of input at the reads not met elsewhere.
      {"end at a real", kVenusUpToStep, ended + "\"pasul (1,0.5.0.25,0.125,..) = \"\n"},
      {"end at an indented real", kSaturnUpToCentre + "22\n",
       ended + "\"alfa centru :  minute = \"\n"},
      {"end after blank lines", "\n2024\n  \n\n\t\n",
       ended + "\"nr.planeta (1=Mercur,2=Venus,3=Marte,...) = \"\n"},
      {"a last text without its line end", kVenusUpToStep + "1\n6\nd",
       ended + "\"nume constelatii ? ( <D>a / <N>u ) \"\n"},
      {"end at the wait of the second pass", kVenus + "\nc" + Offsets("0"),
       ended + "asteptarea tastei <Enter> dupa desen\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ExpectReport(Run(c.input), c.report);
  }
}

TEST_F(BadInput, DamagedCatalogueEndsThePassWithItsReport) {
  struct Case {
    const char* label;
    std::string contents;
    bool directory;
    std::string report;  // after the file's name
  };
  const std::string three = Catalogue();
  const Case cases[] = {
      {"empty", "", false, "fisier gol"},
      {"truncated", three.substr(0, 2 * kStarRecordSize + 54), false,
       "inregistrare trunchiata: inregistrarea 3 are 54 octeti din 55"},
      {"one byte too many", three + "x", false,
       "inregistrare trunchiata: inregistrarea 4 are 1 octeti din 55"},
      {"a directory", "", true, "eroare la citire"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Replace("saostele.dat", c.contents, c.directory);
    ExpectReport(Run(kVenus + "\n\x1b"),
                 "catalogul de stele " + data_ + "/saostele.dat: " + c.report);
  }
}

TEST_F(BadInput, HugeAndNanLikeCatalogueValuesAreTakenAsTheyAreAndDrawNothing) {
  // Every 6-byte pattern is a finite real; exponent 255 gives the largest ones, about 1.7e38.
  // Such records are never the overflow error: each is placed or not by the usual tests, and
  // none of these lands on the screen. The chart is the one without them.
  const std::string ones(6, '\xff');                                    // -1.7e38
  const std::string plus = std::string("\xff") + std::string(5, '\0');  // +2^126
  const std::string minusOne = std::string("\x81\0\0\0\0\x80", 6);      // -1.0
  const std::string rest(kStarRecordSize - 18, '\xff');
  const std::string hostile =
      std::string(kStarRecordSize, '\xff') +  // all three -1.7e38: not in the band, no symbol
      plus + plus + plus + rest +             // everything huge: fainter than the limit
      plus + std::string(6, '\0') + minusOne + rest +  // 2^126 h at 0 degrees: far off the left
      minusOne + ones + minusOne + rest +  // -1.7e38 degrees: never in the band or field
      std::string("\x01\0\0\0\0\0", 6) + ones + ones + rest;  // 2^-128 h, not 0
  struct Case {
    const char* label;
    std::string answers;
  };
  const Case cases[] = {{"band", kVenus}, {"field", kSaturn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string plain = dir_ + "/plain.png";
    const std::string withHostile = dir_ + "/hostile.png";
    Replace("saostele.dat", Catalogue());
    const RunResult a = Run(c.answers + "\n\x1b", {"--png", plain});
    ASSERT_EQ(a.status, 0) << a.err;
    Replace("saostele.dat", hostile + Catalogue() + hostile);
    const RunResult b = Run(c.answers + "\n\x1b", {"--png", withHostile});
    EXPECT_EQ(b.status, 0);
    int hints = 0;
    EXPECT_EQ(test::WithoutWaitHints(b.err, &hints), "");
    EXPECT_EQ(hints, 1);
    const Image before = ReadPng(plain);
    const Image after = ReadPng(withHostile);
    ASSERT_FALSE(before.index.empty());
    EXPECT_EQ(before.index, after.index);
  }
}

TEST_F(BadInput, DamagedFigureFileEndsThePassWithItsReport) {
  struct Case {
    const char* label;
    std::string contents;
    bool directory;
    std::string report;  // after the file's name
  };
  const std::string a = Header("A", 1) + Point(22.5, 5.0);
  const Case cases[] = {
      {"garbage with digits where the coordinates stand",
       "1234567890123456789012345678901234567890\n\x01\x02\xff\n", false,
       ", linia 1: prima linie trebuie sa fie antetul unei figuri"},
      {"text garbage: every line reads as a header", "nu este\nun fisier\nde figuri\n", false,
       ", linia 3: lipseste antetul \"gata!\" dupa aceasta figura"},
      {"binary garbage", std::string("\0\x80\xff\x1b\0", 5), false,
       ", linia 1: lipseste antetul \"gata!\""},
      {"1001 lines", a + Header("gata!", 0) + Repeat(Point(1, 1), 998), false,
       ", linia 1001: mai mult de 1000 de linii"},
      {"91 headers", Repeat(Header("A", 0), 90) + Header("gata!", 0), false,
       ", linia 91: mai mult de 90 de antete de figura"},
      {"no \"gata!\"", a, false, ", linia 1: lipseste antetul \"gata!\" dupa aceasta figura"},
      {"a count past the end", a + Header("B", 5) + Point(23.0, -2.0), false,
       ", linia 3: figura anunta 5 puncte, dar fisierul se termina la linia 4"},
      {"empty", "", false, ": fisier gol"},
      {"a directory", "", true, ", linia 1: eroare la citire"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Replace("constm.dat", c.contents, c.directory);
    ExpectReport(Run(kVenus + "\n\x1b"), "fisierul de figuri " + data_ + "/constm.dat" + c.report);
  }
  // Missing: the field layout's file this time.
  std::filesystem::remove(data_ + "/const.dat");
  ExpectReport(Run(kSaturn + "\n\x1b"),
               "fisierul de figuri " + data_ + "/const.dat: nu pot deschide fisierul");
}

TEST_F(BadInput, UnreadableDataFilesAreReported) {
  // Permissions do not stop root, so as root the program runs as the user nobody.
  std::vector<std::string> runAs;
  if (geteuid() == 0) {
    if (std::system("setpriv --version >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "running as root and setpriv is missing: cannot drop the permissions";
    }
    runAs = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    std::vector<std::string> version = runAs;
    version.insert(version.end(), {TRASEU_BINARY, "--version"});
    if (test::RunCommand(version, "", dir_).status != 0) {
      GTEST_SKIP() << "the user nobody cannot run " << TRASEU_BINARY << " (a private directory?)";
    }
  }
  struct Case {
    const char* file;
    std::string report;
  };
  const Case cases[] = {
      {"saostele.dat", "catalogul de stele " + data_ +
                           "/saostele.dat: nu pot deschide fisierul (Permission denied)\n"},
      {"constm.dat", "fisierul de figuri " + data_ +
                         "/constm.dat: nu pot deschide fisierul (Permission denied)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = data_ + "/" + c.file;
    for (const char* name : {"saostele.dat", "constm.dat"}) {
      chmod((data_ + "/" + name).c_str(), 0644);
    }
    chmod(path.c_str(), 0);
    std::vector<std::string> argv = runAs;
    for (const char* arg : {TRASEU_BINARY, "--no-window", "--data"}) argv.push_back(arg);
    argv.push_back(data_);
    ExpectReport(test::RunCommand(argv, kVenus + "\n\x1b", dir_), c.report);
  }
}

// The chart's pixels, row by row: a lit pixel is one of another colour than black.
std::vector<int> LitColumns(const Image& image, int y) {
  std::vector<int> lit;
  for (int x = 0; x < image.width; ++x) {
    if (image.Index(x, y) != 0) lit.push_back(x);
  }
  return lit;
}

TEST_F(BadInput, ATinyFieldShowsOnlyTheStarAtItsCentreAndItsSegment) {
  // Jupiter's field of 0.001 hours around 22h 30m +5 degrees: a pixel of the frame's 593 is a
  // few hundredths of a second of time, so every other point of the sky, figure or track,
  // lands tens of thousands of pixels away. Inside the frame only the magnitude-1.5 star at
  // the centre shows: rows 240 and 241, x 319 to 321 (the centre is Round(319.5), Round(239.5)),
  // and the one figure segment, which leaves that star eastwards for 23h -2 degrees: a dotted
  // line on row 240 (it falls 7 degrees over half an hour, a tenth of a pixel inside the
  // frame) in the figure colour from the frame's first column to the star.
  const std::string png = dir_ + "/tiny.png";
  const RunResult r =
      Run("\n2024\n4\n23\n14\n15\n7\n3\n1\n6\nd\nn\n22\n30\n0\n+\n5\n0\n0\n0.001\n25\n\n\x1b",
          {"--png", png});
  ASSERT_EQ(r.status, 0) << r.err;
  const Image image = ReadPng(png);
  ASSERT_EQ(image.width, 640);
  // The frame (23, 43) to (616, 436); its inside is x 24..615, y 44..435.
  for (int y = 44; y <= 435; ++y) {
    SCOPED_TRACE(y);
    std::vector<int> want;
    std::vector<int> line;
    if (y == 240) {
      for (int x = 24; x <= 318; x += 2) line.push_back(x);
    }
    want = line;
    if (y == 240 || y == 241) want.insert(want.end(), {319, 320, 321});
    std::vector<int> inside;
    for (const int x : LitColumns(image, y)) {
      if (x >= 24 && x <= 615) inside.push_back(x);
    }
    EXPECT_EQ(inside, want);
    for (const int x : line) EXPECT_EQ(image.Index(x, y), kFigureColour) << x;
    if (y == 240 || y == 241) {
      EXPECT_EQ(image.Index(319, y), kStarColour);
      EXPECT_EQ(image.Index(321, y), kStarColour);
      // On row 240 the line's last dot, at 320, is drawn over the star.
      EXPECT_EQ(image.Index(320, y), y == 240 ? kFigureColour : kStarColour);
    }
  }
  // The frame itself is whole.
  for (int x = 23; x <= 616; ++x) {
    EXPECT_EQ(image.Index(x, 43), kMarginColour) << x;
    EXPECT_EQ(image.Index(x, 436), kMarginColour) << x;
  }
}

TEST_F(BadInput, AMarginOfThirtyThousandLeavesTwoFrameEdgesAndTheMiddleTick) {
  // Mercury with margin 30000 and deltamax 1: the strips' frames run from x 30000 to
  // 639 - 30000 = -29361, so of their four sides only the inner horizontal ones cross the
  // screen, at Round(479 / 2) - 15 = 225 and Round(479 / 2) + 15 = 255, the whole width. Of the
  // hour ticks only the seventh, at Round(30000 + 6 * (639 - 60000) / 12) = Round(319.5) = 320,
  // is on the screen: from yb = Round(224.5) = 224 three down and from yt = Round(254.5) = 254
  // three up. The planet's name and the year stand between the edges (rows 233 on, x from
  // 260); the stars, figures and every track point are tens of thousands of pixels out.
  const std::string png = dir_ + "/far.png";
  const RunResult r = Run("\n2024\n1\n30000\n14\n15\n7\n3\n1\n6\nd\nd\n1\n\n\x1b", {"--png", png});
  ASSERT_EQ(r.status, 0) << r.err;
  const Image image = ReadPng(png);
  ASSERT_EQ(image.width, 640);
  for (int y = 0; y < image.height; ++y) {
    SCOPED_TRACE(y);
    const std::vector<int> lit = LitColumns(image, y);
    if (y == 225 || y == 255) {
      EXPECT_EQ(lit.size(), 640u);
      for (const int x : lit) EXPECT_EQ(image.Index(x, y), kMarginColour);
    } else if (y == 224 || (y >= 226 && y <= 227) || (y >= 251 && y <= 254)) {
      EXPECT_NE(std::find(lit.begin(), lit.end(), 320), lit.end());
    }
    if (y < 224 || y > 255) {
      EXPECT_TRUE(lit.empty());
    } else if (y != 225 && y != 255) {
      // Ticks and the texts "MERCUR " at x 260 and "2024" at x 314, nothing at the sides.
      for (const int x : lit) {
        EXPECT_GE(x, 260);
        EXPECT_LE(x, 360);
        EXPECT_EQ(image.Index(x, y), kMarginColour);
      }
    }
  }
}

TEST_F(BadInput, ADeltamaxOfOneDrawsNoStrayLines) {
  // Venus with deltamax 1: a degree is half a strip, so most of the sky lies thousands of pixels
  // above or below the strips. None of the three stars lies within 1 degree of the equator and
  // each segment of Pegasus is hundreds of pixels long, so neither the star colour nor the
  // figure colour shows anywhere. The frame, (17, 17) to (622, 225) and (17, 255) to (622, 462),
  // is whole; only the track's dots, drawn after it, may cover a pixel of it.
  const std::string png = dir_ + "/narrow.png";
  const RunResult r = Run("\n2024\n2\n17\n14\n15\n7\n3\n1\n6\nd\nd\n1\n\n\x1b", {"--png", png});
  ASSERT_EQ(r.status, 0) << r.err;
  const Image image = ReadPng(png);
  ASSERT_EQ(image.width, 640);
  constexpr int kTrackColour = 14;
  constexpr int kFigureColour = 3;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      ASSERT_NE(image.Index(x, y), kStarColour) << x << ", " << y;
      ASSERT_NE(image.Index(x, y), kFigureColour) << x << ", " << y;
    }
  }
  const auto frame = [&](int x, int y) {
    const int c = image.Index(x, y);
    EXPECT_TRUE(c == kMarginColour || c == kTrackColour) << x << ", " << y << ": " << c;
  };
  for (int x = 17; x <= 622; ++x) {
    for (const int y : {17, 225, 255, 462}) frame(x, y);
  }
  for (int y = 17; y <= 462; ++y) {
    if (y > 225 && y < 255) continue;
    frame(17, y);
    frame(622, y);
  }
}

// The program on a pseudo-terminal: what mode it leaves the terminal in.
using TerminalExit = BadInput;

TEST_F(TerminalExit, EveryWayOutOfTheCorrectionPromptRestoresEchoAndLineMode) {
  // After a whole chart: Esc (the normal end), SIGINT and SIGTERM while the prompt waits for its
  // key in raw mode, and a failure in the next pass (the catalogue gone) after 'c'.
  struct Case {
    const char* label;
    int signal;          // 0: keys only
    const char* key;     // typed at the correction prompt
    bool dropCatalogue;  // removed before the key; the offsets and the next pass follow
    int status;
  };
  const Case cases[] = {
      {"Esc", 0, "\x1b", false, 0},
      {"SIGINT", SIGINT, "", false, 128 + SIGINT},
      {"SIGTERM", SIGTERM, "", false, 128 + SIGTERM},
      {"a failed pass", 0, "c", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::WriteFile(data_ + "/saostele.dat", Catalogue());
    test::PtyProgram program;
    ASSERT_TRUE(program.Start({"--data", data_}));
    ASSERT_TRUE(program.WaitForOutput("<Esc> pentru iesire"));
    ASSERT_TRUE(program.WaitForRawMode());
    ASSERT_TRUE(program.Type(kVenus.substr(0, 1)));
    ASSERT_TRUE(program.WaitForOutput("ANUL = "));
    ASSERT_TRUE(program.Type(kVenus.substr(1) + "\n"));  // every answer, then Enter after the chart
    ASSERT_TRUE(program.WaitForOutput("<c> pentru continuare , <Esc> pentru iesire"));
    ASSERT_TRUE(program.WaitForRawMode());
    if (c.dropCatalogue) std::filesystem::remove(data_ + "/saostele.dat");
    if (c.signal != 0) kill(program.Pid(), c.signal);
    ASSERT_TRUE(program.Type(c.key));
    if (c.dropCatalogue) {
      ASSERT_TRUE(program.WaitForOutput(" x[1] = "));
      ASSERT_TRUE(program.Type(Offsets("0")));
    }
    EXPECT_EQ(program.WaitForEnd(), c.status);
    EXPECT_TRUE(program.LineModeAndEcho());
  }
}

}  // namespace
}  // namespace traseu
