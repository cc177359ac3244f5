// --auto-field: the field chosen around the year's track of an outer planet holds the whole
// track with room to spare, has the frame's proportions, is written as the nine answers of the
// field questions, and those answers appended to the answers file give the same chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/apparent_place.h"
#include "ephemeris/ephemeris_method.h"
#include "ephemeris/julian_day.h"
#include "sky/catalogue_equinox.h"
#include "support/test_support.h"

namespace traseu {
namespace {

using test::ExpectSamePicture;
using test::RunResult;

// The answers of the first twelve questions of an outer planet's chart: the field questions
// follow the names answer.
std::string HeadAnswers(int year, int planet, int margin) {
  return std::to_string(year) + "\n" + std::to_string(planet) + "\n" + std::to_string(margin) +
         "\n14\n15\n7\n3\n1\n6\nd\nd\n";
}

// The nine printed answers read back as a person reads them.
struct Field {
  double alpha0 = 0;  // hours
  double delta0 = 0;  // degrees
  double width = 0;   // hours
  double height = 0;  // degrees
};

bool ReadField(const std::string& out, Field& field, std::string& why) {
  std::istringstream in(out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.size() != 9) {
    why = std::to_string(lines.size()) + " lines";
    return false;
  }
  if (lines[3] != "+" && lines[3] != "-") {
    why = "sign " + lines[3];
    return false;
  }
  double v[9] = {};
  for (int i = 0; i < 9; ++i) {
    if (i == 3) continue;
    std::size_t used = 0;
    v[i] = std::stod(lines[i], &used);
    if (used != lines[i].size()) {
      why = "line " + lines[i];
      return false;
    }
  }
  // What a person types: whole hours, minutes and seconds in range, sizes to two decimals.
  for (int i : {0, 1, 2, 4, 5, 6}) {
    if (v[i] != std::floor(v[i]) || v[i] < 0 || v[i] >= (i == 0 ? 24 : i == 4 ? 90 : 60)) {
      why = "centre part " + lines[i];
      return false;
    }
  }
  for (int i : {7, 8}) {
    const std::size_t point = lines[i].find('.');
    if (point == std::string::npos || lines[i].size() - point - 1 > 2 || !(v[i] > 0)) {
      why = "size " + lines[i];
      return false;
    }
  }
  field.alpha0 = v[0] + v[1] / 60 + v[2] / 3600;
  field.delta0 = (lines[3] == "-" ? -1 : 1) * (v[4] + v[5] / 60 + v[6] / 3600);
  field.width = v[7];
  field.height = v[8];
  return true;
}

// How the track lies in the field, worked out here from the planet's places at 0h of every
// day of the year and the field frame (margin, margin + 20) .. (X - margin, Y - margin - 20).
struct Fit {
  int points = 0;
  int outside = 0;       // points outside the field or off the frame in pixels
  double fillX = 0;      // the track's extent across over the field's width
  double fillY = 0;      // and upright over its height
  double aspect = 0;     // field width * 15 cos(centre) / height over the frame's proportions
  double leastRoom = 0;  // the least room between the track and an edge, field fraction
};

Fit TrackFit(int year, int planet, EphemerisMethod method, double equinox, const Field& f,
             int width, int height, int margin) {
  const double X = width - 1;
  const double Y = height - 1;
  const double frameW = X - 2 * margin;
  const double frameH = Y - 2 * margin - 40;
  Fit fit;
  double low = 1e9, high = -1e9, south = 1e9, north = -1e9;
  const double first = JulianDay(1, 1, year);
  const double last = JulianDay(1, 1, year + 1);
  for (double day = first; day < last; day += 1) {
    double alpha = 0, delta = 0;
    EXPECT_TRUE(ApparentPlace(day, planet, alpha, delta, method, equinox));
    // Hours west of the centre, the short way round the sky.
    const double px = std::remainder(f.alpha0 - alpha, 24.0);
    const double py = f.delta0 - delta;
    const double x = X / 2 + px * frameW / f.width;
    const double y = Y / 2 + py * frameH / f.height;
    const bool inside = std::fabs(px) < f.width / 2 && std::fabs(py) < f.height / 2 && x > margin &&
                        x < X - margin && y > margin + 20 && y < Y - margin - 20;
    if (!inside) ++fit.outside;
    low = std::min(low, px);
    high = std::max(high, px);
    south = std::min(south, py);
    north = std::max(north, py);
    ++fit.points;
  }
  fit.fillX = (high - low) / f.width;
  fit.fillY = (north - south) / f.height;
  fit.leastRoom = std::min({f.width / 2 - high, f.width / 2 + low}) / f.width;
  fit.leastRoom = std::min(
      {fit.leastRoom, (f.height / 2 - north) / f.height, (f.height / 2 + south) / f.height});
  fit.aspect =
      f.width * 15 * std::cos(f.delta0 * std::numbers::pi / 180) / f.height / (frameW / frameH);
  return fit;
}

class AutoFieldTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempDir();
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  RunResult Run(const std::string& input, std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", test::DataDir()});
    return test::RunTraseu(args, input, dir_);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  std::string dir_;
};

TEST_F(AutoFieldTest, TheFieldHoldsTheTrackWithTheFramesProportionsAndItsAnswersRedrawIt) {
  struct Case {
    int year, planet;
    EphemerisMethod method;
    int width, height, margin;
  };
  std::vector<Case> cases;
  // Saturn in 2025 and 2026, Neptune in 2025 and 2026 cross 0h.
  for (int planet = 4; planet <= 7; ++planet) {
    for (int year = 2024; year <= 2028; ++year) {
      cases.push_back({year, planet, EphemerisMethod::Mean, 640, 480, 23});
    }
  }
  cases.push_back({2026, 5, EphemerisMethod::Precise, 640, 480, 23});
  cases.push_back({2025, 7, EphemerisMethod::Precise, 640, 480, 23});
  cases.push_back({2027, 4, EphemerisMethod::Precise, 1000, 400, 23});
  cases.push_back({2022, 4, EphemerisMethod::Mean, 500, 700, 40});  // tall, across 0h
  cases.push_back({2026, 6, EphemerisMethod::Mean, 1600, 1200, 10});
  const double catalogueEquinox = CatalogueEquinox((test::DataDir() + "/saostele.dat").c_str());
  for (const Case& c : cases) {
    const bool precise = c.method == EphemerisMethod::Precise;
    SCOPED_TRACE(testing::Message()
                 << "planet " << c.planet << " in " << c.year << (precise ? " precise " : " mean ")
                 << c.width << "x" << c.height << " margin " << c.margin);
    const std::string head = HeadAnswers(c.year, c.planet, c.margin);
    std::vector<std::string> common = {"--size",
                                       std::to_string(c.width) + "x" + std::to_string(c.height),
                                       "--ephemeris", precise ? "precise" : "mean"};
    std::vector<std::string> automatic = {"--batch", "--auto-field", "--png", Path("auto.png")};
    automatic.insert(automatic.end(), common.begin(), common.end());
    const RunResult chosen = Run(head, automatic);
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_EQ(chosen.err, "");
    Field field;
    std::string why;
    ASSERT_TRUE(ReadField(chosen.out, field, why)) << why << " in\n" << chosen.out;

    const Fit fit =
        TrackFit(c.year, c.planet, c.method, precise ? catalogueEquinox : kMethodEquinox, field,
                 c.width, c.height, c.margin);
    EXPECT_EQ(fit.outside, 0) << "of " << fit.points << " points";
    EXPECT_NEAR(fit.aspect, 1, 0.02);
    // About 15 % of the track's extent beyond it on each side: on the tighter axis the track
    // fills a little less than 1 / 1.3 of the field (the rounding only widens it).
    EXPECT_GT(std::max(fit.fillX, fit.fillY), 0.68);
    EXPECT_LE(std::max(fit.fillX, fit.fillY), 1 / 1.3 + 1e-9);
    EXPECT_GT(fit.leastRoom, 0.08);

    // The answers file with the printed answers appended draws the same chart.
    std::vector<std::string> typed = {"--batch", "--png", Path("typed.png")};
    typed.insert(typed.end(), common.begin(), common.end());
    const RunResult again = Run(head + chosen.out, typed);
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, "");
    ExpectSamePicture(Path("auto.png"), Path("typed.png"));
  }
}

TEST_F(AutoFieldTest, InteractivelyTheAnswersStandAfterTheirPromptsAsIfTyped) {
  const std::string head = HeadAnswers(2026, 7, 23);
  const RunResult chosen = Run(head, {"--batch", "--auto-field", "--png", Path("batch.png")});
  ASSERT_EQ(chosen.status, 0) << chosen.err;
  std::istringstream values(chosen.out);
  std::string v[9];
  for (std::string& line : v) std::getline(values, line);

  // The title key, the twelve answers, Enter after the chart, Esc at the correction prompt.
  const RunResult i =
      Run("\n" + head + "\n\x1b", {"--auto-field", "--png", Path("interactive.png")});
  ASSERT_EQ(i.status, 0) << i.err;
  const std::string transcript =
      "nume constelatii ? ( <D>a / <N>u ) alfa centru :  ore = " + v[0] +
      "\n            minute = " + v[1] + "\n           secunde = " + v[2] +
      "\ndelta centru :  semn = " + v[3] + "\n               grade = " + v[4] +
      "\n              minute = " + v[5] + "\n             secunde = " + v[6] +
      "\ncimp alfa (ore cu zecimale) = " + v[7] + "\ncimp delta (grade cu zecimale) = " + v[8] +
      "\n";
  EXPECT_NE(i.out.find(transcript), std::string::npos) << i.out;
  ExpectSamePicture(Path("batch.png"), Path("interactive.png"));
}

TEST_F(AutoFieldTest, RefusedRightAfterThePlanetForChartsWithoutAField) {
  struct Case {
    int planet;
    const char* report;
  };
  const Case cases[] = {
      {1, "nu pentru harta in benzi a planetei 1"},
      {3, "nu pentru harta in benzi a planetei 3"},
      {9, "nu pentru planeta 9"},
      {0, "nu pentru planeta 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planet);
    // Nothing after the planet answer is read: the run ends there, not at the end of input.
    const std::string head = "2027\n" + std::to_string(c.planet) + "\n";
    const RunResult batch = Run(head, {"--batch", "--auto-field", "--png", Path("b.png")});
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out, "");
    EXPECT_EQ(batch.err,
              "traseu: --auto-field alege cimpul numai pentru planetele 4 (Jupiter) la "
              "7 (Neptun), " +
                  std::string(c.report) + "\n");
    EXPECT_FALSE(std::filesystem::exists(Path("b.png")));

    const RunResult typed = Run("\n" + head, {"--auto-field", "--png", Path("i.png")});
    EXPECT_EQ(typed.status, 1);
    EXPECT_EQ(typed.err, batch.err);
    EXPECT_EQ(typed.out.find("margine"), std::string::npos) << typed.out;
    EXPECT_FALSE(std::filesystem::exists(Path("i.png")));
  }
}

TEST_F(AutoFieldTest, ABatchRunReadsNothingAfterTheNamesAnswer) {
  // The answers file holds more lines after the names answer; a seekable input is given back
  // where the run stopped reading, so the next command reads exactly those lines.
  const std::string rest = "notes of the editor\n0 1 2\n";
  test::WriteFile(Path("answers.txt"), HeadAnswers(2027, 6, 23) + rest);
  const RunResult r =
      test::RunCommand({"sh", "-c",
                        "{ \"$0\" --batch --auto-field --no-window --data \"$1\" --png \"$2\"; "
                        "echo \"status $?\"; cat; } < \"$3\"",
                        TRASEU_BINARY, test::DataDir(), Path("u.png"), Path("answers.txt")},
                       "");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::size_t status = r.out.find("status 0\n");
  ASSERT_NE(status, std::string::npos) << r.out << r.err;
  Field field;
  std::string why;
  EXPECT_TRUE(ReadField(r.out.substr(0, status), field, why)) << why;
  EXPECT_EQ(r.out.substr(status + 9), rest);
  EXPECT_TRUE(std::filesystem::exists(Path("u.png")));
}

TEST_F(AutoFieldTest, AnswersThatCannotBeWrittenEndTheRunBeforeTheChart) {
  test::WriteFile(Path("answers.txt"), HeadAnswers(2027, 4, 23));
  const RunResult r = test::RunCommand(
      {"sh", "-c", "\"$0\" --batch --auto-field --data \"$1\" --png \"$2\" < \"$3\" > /dev/full",
       TRASEU_BINARY, test::DataDir(), Path("full.png"), Path("answers.txt")},
      "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "traseu: raspunsurile alese de --auto-field nu se pot scrie pe iesirea standard\n");
  EXPECT_FALSE(std::filesystem::exists(Path("full.png")));
}

TEST_F(AutoFieldTest, AFrameWithoutRoomIsRefused) {
  // 80 pixels high with a margin of 23: the field frame's bottom would lie above its top.
  const RunResult r = Run(HeadAnswers(2027, 5, 23),
                          {"--batch", "--auto-field", "--size", "640x80", "--png", Path("f.png")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "traseu: --auto-field: desenul de 640x80 cu marginea 23 nu lasa loc pentru cadrul "
            "cimpului\n");
}

}  // namespace
}  // namespace traseu
