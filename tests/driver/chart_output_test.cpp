// Where a finished chart goes: the window's title, the files of --png, --svg and --pdf with their
// options, and the notice when the chart is seen nowhere.
#include "driver/chart_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "display/canvas.h"
#include "display/graphics.h"
#include "display/window.h"
#include "driver/options.h"
#include "support/test_support.h"

namespace traseu {
namespace {

// Sets up fresh settings for each case and reads the result from the global chartWindow, so no
// window has to be opened to check the title.
TEST(ChartOutput, TheWindowIsNamedAfterThePlanetAndTheYear) {
  struct Case {
    int planet, year;
    const char* want;
  };
  // Planets 1 to 7 put their name before the year. Planet 9 gives no name, so the title falls back
  // to the year alone, "traseu - 2024". A negative year keeps its sign, as in "SATURN -44".
  const Case cases[] = {
      {1, 2024, "traseu - MERCUR 2024"}, {2, 1999, "traseu - VENUS 1999"},
      {3, 2027, "traseu - MARTE 2027"},  {4, 2030, "traseu - JUPITER 2030"},
      {5, -44, "traseu - SATURN -44"},   {6, 2024, "traseu - URANUS 2024"},
      {7, 2024, "traseu - NEPTUN 2024"}, {9, 2024, "traseu - 2024"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    ChartSettings settings;
    SetPlanet(settings, c.planet);
    settings.year = static_cast<std::int16_t>(c.year);
    NameWindow(settings);
    EXPECT_STREQ(chartWindow.title, c.want);
  }
}

TEST(ChartOutput, TheNoticeComesOnlyWhenTheChartIsSeenNowhere) {
  struct Case {
    const char* what;
    bool noWindow;
    const char* png;
    const char* svg;
    const char* pdf;
    bool notice;
  };
  // The file rows set one path each, so any single export is shown to be enough to silence the
  // notice. The last row has no file either, yet stays silent because the window was declined on
  // purpose.
  const Case cases[] = {
      {"no display, no file", false, "", "", "", true},
      {"a PNG", false, "c.png", "", "", false},
      {"an SVG", false, "", "c.svg", "", false},
      {"a PDF", false, "", "", "c.pdf", false},
      {"--no-window asked for it", true, "", "", "", false},
  };
  // No window is open here, as with no display.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Options options;
    options.noWindow = c.noWindow;
    options.pngPath = c.png;
    options.svgPath = c.svg;
    options.pdfPath = c.pdf;
    EXPECT_EQ(AnyExport(options), c.png[0] != 0 || c.svg[0] != 0 || c.pdf[0] != 0);
    // A temporary file stands in for stderr. The rewind between writing and reading is required by
    // C streams, and fgets gives nullptr on a file left empty, which is how silence is detected.
    FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    NoteUnseenChart(options, out);
    std::rewind(out);
    char line[512] = {};
    const bool wrote = std::fgets(line, sizeof line, out) != nullptr;
    std::fclose(out);
    EXPECT_EQ(wrote, c.notice);
    if (c.notice) {
      EXPECT_STREQ(line, kUnseenChartNotice);
      const std::string text = line;
      // The notice must name each option that would have kept the chart, so rewording it without
      // one of them fails here.
      for (const char* option : {"--png", "--svg", "--pdf"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
  }
}

TEST(ChartOutput, WritesEveryFileAskedForWithItsOptions) {
  ResizeCanvas(20, 10);
  int driver = 0, mode = 0;
  InitGraph(driver, mode, "bgi");
  // A frame in colour 14 along the canvas edge and one pixel in colour 12 inside it give three
  // known colours to look for, counting the untouched background 0.
  SetColor(14);
  Rectangle(0, 0, 19, 9);
  PutPixel(5, 5, 12);
  const std::string dir = test::MakeTempDir();
  Options options;
  options.pngPath = dir + "/c.png";
  options.svgPath = dir + "/c.svg";
  options.pdfPath = dir + "/c.pdf";
  options.pngScale = 3;
  options.printColours = true;
  ASSERT_TRUE(PaperByName("letter-portrait", options.paper));
  WriteChartFiles(options);
  const test::Image png = test::ReadPng(options.pngPath);
  ASSERT_EQ(png.width, 60);
  ASSERT_EQ(png.height, 30);
  // At scale 3 the 20x10 canvas becomes 60x30, and canvas pixel (5, 5) covers 15 to 17 both ways,
  // so (16, 16) is its middle. Likewise (0, 0) lies on the frame, and (3, 3) is canvas pixel (1,
  // 1), just inside it.
  EXPECT_EQ(png.Rgb(16, 16), PrintPaletteRgb(12));
  EXPECT_EQ(png.Rgb(0, 0), PrintPaletteRgb(14));
  EXPECT_EQ(png.Rgb(3, 3), PrintPaletteRgb(0));
  const std::string svg = test::ReadFile(options.svgPath);
  // The SVG stays in canvas units: the PNG scale of 3 does not reach its viewBox.
  EXPECT_NE(svg.find("viewBox=\"0 0 20 10\""), std::string::npos);
  // Needs the pdfinfo tool on the machine. Letter portrait is 8.5 by 11 inches, which at 72 points
  // an inch is 612 x 792.
  const test::RunResult info = test::RunCommand({"pdfinfo", options.pdfPath}, "");
  EXPECT_NE(info.out.find("612 x 792 pts"), std::string::npos) << info.out;
  CloseGraph();
  std::filesystem::remove_all(dir);
}

// The program without a display it can use: the chart is drawn off-screen as always, and a
// run that would leave it unseen says so once, on stderr.
TEST(ChartOutput, WithoutAUsableDisplayTheRunGoesOnAndSaysHowToKeepTheChart) {
  // The program started below inherits this process's environment, so the variables are cleared
  // here and put back at the end. The values are copied into strings because later setenv and
  // unsetenv calls may invalidate getenv's pointer, and had[] tells an unset variable from an
  // empty one.
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* value = std::getenv(names[i]);
    had[i] = value != nullptr;
    if (had[i]) saved[i] = value;
    unsetenv(names[i]);
  }
  struct Case {
    const char* what;
    const char* display;  // nullptr: none
    bool noWindow;
    bool png;
    bool notice;
  };
  const Case cases[] = {
      {"no display", nullptr, false, false, true},
      {"a display that is not there", ":32700", false, false, true},
      {"no display, a PNG asked for", nullptr, false, true, false},
      {"--no-window", nullptr, true, false, false},
  };
  const std::string dir = test::MakeTempDir();
  // A pass, Enter, a second pass with zero corrections, Enter, Esc: the notice comes once.
  std::string answers = "\n2024\n2\n17\n14\n15\n7\n3\n1\n6\nn\nn\n30\n\nc";
  // One zero for each x and y of the 13 labels.
  for (int k = 0; k < 26; ++k) answers += "0\n";
  answers += "\n\x1b";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.display != nullptr) setenv("DISPLAY", c.display, 1);
    std::vector<std::string> args{"--data", test::DataDir()};
    if (c.noWindow) args.push_back("--no-window");
    const std::string png = dir + "/chart.png";
    // Removed first, so that a picture found after the run can only come from that run.
    std::remove(png.c_str());
    if (c.png) args.insert(args.end(), {"--png", png});
    const test::RunResult run = test::RunTraseu(args, answers, dir, true);
    // Clears the display again, so that the next case starts without one.
    unsetenv("DISPLAY");
    EXPECT_EQ(run.status, 0) << run.err;
    // Besides the hint after each of the two charts.
    int hints = 0;
    // With the hints taken out, stderr must equal the notice exactly, so a second copy after the
    // second chart would fail.
    EXPECT_EQ(test::WithoutWaitHints(run.err, &hints),
              c.notice ? std::string(kUnseenChartNotice) : std::string());
    EXPECT_EQ(hints, 2);
    if (c.png) {
      EXPECT_EQ(test::ReadPng(png).width, 640);
    }
  }
  // Variables that were unset at the start stay unset.
  for (int i = 0; i < 3; ++i)
    if (had[i]) setenv(names[i], saved[i].c_str(), 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace traseu
