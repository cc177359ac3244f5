// The almanac PDF's first page painted in runs and merged: the runs split the work evenly, the
// last with the following pages; the merged document renders as the page painted in one
// surface, pixel for pixel (pdftoppm), on every page, with texts in any run, whether or not
// another thread runs meanwhile and with fonts made ready ahead or not; a plan that does not
// fit the page gives the one-surface document instead.
#include "almanac/pdf_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "almanac/page.h"
#include "almanac/page_render.h"
#include "almanac/pdf_text_warmer.h"
#include "almanac/text_face.h"
#include "support/test_support.h"

namespace traseu::almanac {
namespace {

constexpr Colour kPaper{1, 1, 1};
constexpr Colour kInk{0, 0, 0};
constexpr Colour kRed{0.8, 0.1, 0.1};

PageItem Disc(double x, double y, double diameter, double halo, bool clip) {
  PageItem item;
  item.kind = PageItem::Kind::Disc;
  item.layer = Layer::Stars;
  item.centre = {x, y};
  item.diameter = diameter;
  item.haloWidth = halo;
  item.haloColour = kPaper;
  item.colour = kInk;
  item.clipToSky = clip;
  return item;
}

PageItem Line(Layer layer, std::vector<Point> points, double width) {
  PageItem item;
  item.kind = PageItem::Kind::Path;
  item.layer = layer;
  item.colour = kRed;
  item.lineWidth = width;
  for (std::size_t i = 0; i < points.size(); ++i) {
    PathStep s;
    s.kind = i == 0 ? PathStep::Kind::Move : PathStep::Kind::Line;
    s.c[0] = points[i];
    item.steps.push_back(s);
  }
  return item;
}

PageItem Text(Layer layer, const char* text, double x, double y, double halo) {
  PageItem item;
  item.kind = PageItem::Kind::Text;
  item.layer = layer;
  item.text = text;
  item.size = 9;
  item.origin = {x, y};
  item.haloWidth = halo;
  item.haloColour = kPaper;
  item.colour = kInk;
  return item;
}

// A small A5 landscape page with an item of every kind: a filled Milky Way, a dashed grid
// line, a dotted figure, discs with and without halos (some clipped to the frame, overlapping
// so that each halo covers the disc before it), a curved track, texts upright, bold and italic
// with halos, and an events page after it.
Page SmallPage(int discs) {
  Page page;
  page.width = 210;
  page.height = 148;
  page.paper = kPaper;
  page.sky = {{10, 10, 200, 138}};
  PageItem milkyWay = Line(Layer::MilkyWay, {{20, 20}, {120, 30}, {60, 120}, {20, 20}}, 0);
  milkyWay.fill = true;
  milkyWay.colour = {0.9, 0.9, 0.95};
  page.items.push_back(milkyWay);
  PageItem grid = Line(Layer::Grid, {{10, 74}, {200, 74}}, 0.2);
  grid.dash = 1.5;
  grid.clipToSky = true;
  page.items.push_back(grid);
  PageItem figure = Line(Layer::Figures, {{30, 100}, {90, 60}, {150, 110}}, 0.3);
  figure.dashes = {0, 0.8};
  page.items.push_back(figure);
  for (int i = 0; i < discs; ++i) {
    const double x = 8 + 194 * std::fmod(i * 0.6180339887, 1.0);
    const double y = 8 + 132 * std::fmod(i * 0.7548776662, 1.0);
    page.items.push_back(Disc(x, y, 0.4 + 0.1 * (i % 13), i % 3 == 0 ? 0 : 0.25, i % 2 == 0));
  }
  page.items.push_back(Text(Layer::Names, "LEO", 100, 50, 0.3));
  PageItem track = Line(Layer::Track, {{20, 130}}, 0.6);
  PathStep curve;
  curve.kind = PathStep::Kind::Curve;
  curve.c[0] = {60, 60};
  curve.c[1] = {140, 140};
  curve.c[2] = {190, 20};
  track.steps.push_back(curve);
  page.items.push_back(track);
  page.items.push_back(Text(Layer::Labels, "12 mai", 150, 90, 0.3));
  PageItem bold = Text(Layer::Titles, "SATURN 2031", 15, 8, 0);
  bold.weight = TextWeight::Bold;
  page.items.push_back(bold);
  PageItem italic = Text(Layer::StarNames, "\u03b1 alpha", 60, 140, 0.2);
  italic.slant = TextSlant::Italic;
  page.items.push_back(italic);
  Page events;
  events.width = 148;
  events.height = 210;
  events.paper = kPaper;
  events.items.push_back(Text(Layer::EventsTable, "Evenimentele anului", 15, 20, 0));
  events.items.push_back(Line(Layer::EventsTable, {{15, 24}, {130, 24}}, 0.3));
  page.following.push_back(events);
  return page;
}

std::size_t FirstText(const Page& page) {
  std::size_t i = 0;
  while (i < page.items.size() && page.items[i].kind != PageItem::Kind::Text) ++i;
  return i;
}

// Work as the runs count it: a circle four path steps, a step one, a text kPdfTextWork.
double ItemWork(const PageItem& item) {
  const double clip = item.clipToSky ? 1 : 0;
  switch (item.kind) {
    case PageItem::Kind::Disc:
      return clip + (item.haloWidth > 0 ? 8 : 4);
    case PageItem::Kind::Text:
      return clip + kPdfTextWork;
    default:
      return clip + 1 + static_cast<double>(item.steps.size());
  }
}

// When a run ends, in work: its items' work after its start, which waits for the forks before
// it; the last run, the caller's, starts after every fork, paints the following pages too and
// loads the merge.
std::vector<double> RunEnds(const Page& page, const std::vector<std::size_t>& starts) {
  const std::size_t n = starts.size();
  std::vector<double> ends(n, 0);
  for (std::size_t r = 0; r < n; ++r) {
    const bool last = r + 1 == n;
    ends[r] = last ? static_cast<double>(n - 1) * kPdfForkWork + kPdfMergeLoadWork
                   : static_cast<double>(r + 1) * kPdfForkWork;
    if (last)
      for (const PageItem& item : page.following.at(0).items) ends[r] += ItemWork(item);
    const std::size_t end = last ? page.items.size() : starts[r + 1];
    for (std::size_t i = starts[r]; i < end; ++i) ends[r] += ItemWork(page.items[i]);
  }
  return ends;
}

TEST(PdfRuns, CutTheWorkSoThatTheRunsEndTogether) {
  struct Case {
    int discs;
    int threads;
    std::size_t wantRuns;
  };
  const Case cases[] = {
      {20000, 8, 8}, {20000, 3, 3}, {20000, 1, 1},  // one core: one surface
      {500, 8, 2},                                  // too little work for more runs
      {10, 8, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.discs << " discs, " << c.threads << " threads");
    const Page page = SmallPage(c.discs);
    const std::vector<std::size_t> starts = PdfRunStarts(page, c.threads);
    ASSERT_EQ(starts.size(), c.wantRuns);
    EXPECT_EQ(starts[0], 0u);
    for (std::size_t r = 1; r < starts.size(); ++r) EXPECT_LT(starts[r - 1], starts[r]);
    if (starts.size() == 1) continue;
    // Every run ends within the largest item's work (a text's, 60 and a clip) of the latest:
    // a run ends on a whole item.
    const std::vector<double> ends = RunEnds(page, starts);
    const double latest = *std::max_element(ends.begin(), ends.end());
    for (std::size_t r = 0; r < ends.size(); ++r)
      EXPECT_GT(ends[r], latest - (kPdfTextWork + 1)) << "run " << r;
    // And the latest no later than an even share of all the work and waits, and an item.
    double all = 0;
    for (const double end : ends) all += end;
    EXPECT_LE(latest, all / static_cast<double>(ends.size()) + kPdfTextWork + 1);
  }
}

TEST(PdfRuns, ShareTheTextsAmongTheRuns) {
  Page page = SmallPage(2000);
  for (int i = 0; i < 400; ++i)
    page.items.push_back(
        Text(Layer::StarNames, "Aldebaran", 10 + i % 19 * 10, 20 + i / 19 * 5, 0.2));
  const std::vector<std::size_t> starts = PdfRunStarts(page, 8);
  ASSERT_EQ(starts.size(), 8u);
  std::size_t runsWithText = 0;
  for (std::size_t r = 0; r < starts.size(); ++r) {
    const std::size_t end = r + 1 < starts.size() ? starts[r + 1] : page.items.size();
    for (std::size_t i = starts[r]; i < end; ++i) {
      if (page.items[i].kind == PageItem::Kind::Text) {
        ++runsWithText;
        break;
      }
    }
  }
  // 400 texts of 60 against 2,000 discs of about 6.5: the texts make up most of the work.
  EXPECT_GE(runsWithText, 5u);
}

class PdfRunsFile : public testing::Test {
 protected:
  void SetUp() override { dir_ = test::MakeTempDir(); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // The PDF's pages rendered at dpi, each 0xRRGGBB pixels.
  std::vector<test::Image> Render(const std::string& pdf, int dpi) {
    const std::string stem = pdf + ".r" + std::to_string(dpi);
    const test::RunResult r =
        test::RunCommand({"pdftoppm", "-r", std::to_string(dpi), "-png", pdf, stem}, "");
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<test::Image> pages;
    for (int p = 1; std::filesystem::exists(stem + "-" + std::to_string(p) + ".png"); ++p)
      pages.push_back(test::ReadPng(stem + "-" + std::to_string(p) + ".png"));
    return pages;
  }

  // Whether the first page's content is an array of the runs' streams.
  bool Merged(const std::string& pdf) {
    return test::ReadFile(pdf).find("/Contents [") != std::string::npos;
  }

  // The merged (or fallen back) PDF against the one-surface PDF of the same page, rendered.
  void ExpectRendersAsOneSurface(const Page& page, const std::vector<std::size_t>& starts,
                                 int threads, bool wantMerged, const std::vector<int>& dpis) {
    WritePagePdfInRuns(page, Path("one.pdf").c_str(), {0}, 1);
    WritePagePdfInRuns(page, Path("runs.pdf").c_str(), starts, threads);
    EXPECT_FALSE(Merged(Path("one.pdf")));
    EXPECT_EQ(Merged(Path("runs.pdf")), wantMerged);
    for (int dpi : dpis) {
      SCOPED_TRACE(testing::Message() << dpi << " dpi");
      const std::vector<test::Image> one = Render(Path("one.pdf"), dpi);
      const std::vector<test::Image> runs = Render(Path("runs.pdf"), dpi);
      ASSERT_EQ(one.size(), 2u);
      ASSERT_EQ(runs.size(), one.size());
      for (std::size_t p = 0; p < one.size(); ++p) {
        SCOPED_TRACE(testing::Message() << "page " << p + 1);
        ASSERT_EQ(runs[p].width, one[p].width);
        ASSERT_EQ(runs[p].height, one[p].height);
        // Not a blank page: ink in every part the items cover.
        std::size_t inked = 0;
        for (unsigned rgb : one[p].rgbPixels) inked += rgb != 0xFFFFFF ? 1 : 0;
        EXPECT_GT(inked, one[p].rgbPixels.size() / 1000);
        EXPECT_TRUE(runs[p].rgbPixels == one[p].rgbPixels);
      }
    }
  }

  std::string dir_;
};

TEST_F(PdfRunsFile, MergedRunsRenderAsOneSurfacePixelForPixel) {
  const Page page = SmallPage(1500);
  const std::size_t texts = FirstText(page);
  struct Case {
    const char* what;
    std::vector<std::size_t> starts;
    int threads;
  };
  const Case cases[] = {
      {"the plan's own runs", PdfRunStarts(page, 4), 4},
      {"the layers, the stars in three, the texts", {0, 3, 500, 1000, texts}, 5},
      {"the same on one core", {0, 3, 500, 1000, texts}, 1},
      {"a run of one disc, the last holding discs", {0, 700, 701, texts - 50}, 8},
      // Each run names its font /f-0-0, a subset of its own: drawn as forms.
      {"texts in two runs", {0, texts + 1}, 4},
      {"each text in a run of its own", {0, texts, texts + 1, texts + 2, texts + 3, texts + 4}, 8},
      {"texts in runs on one core", {0, texts + 1, texts + 3}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_GT(c.starts.size(), 1u);
    ExpectRendersAsOneSurface(page, c.starts, c.threads, true, {100, 300});
  }
}

TEST_F(PdfRunsFile, RunsWhoseFontsClashAreDrawnAsForms) {
  const Page page = SmallPage(200);
  const std::size_t texts = FirstText(page);
  WritePagePdfInRuns(page, Path("forms.pdf").c_str(), {0, texts + 1, texts + 3}, 4);
  const std::string pdf = test::ReadFile(Path("forms.pdf"));
  // Three runs with text, each with fonts of its own: the last keeps the page's, the other
  // two are forms.
  std::size_t forms = 0;
  for (std::size_t at = pdf.find("/Subtype /Form"); at != std::string::npos;
       at = pdf.find("/Subtype /Form", at + 1))
    ++forms;
  EXPECT_EQ(forms, 2u);
  EXPECT_NE(pdf.find("/run0 Do"), std::string::npos);
  EXPECT_NE(pdf.find("/run1 Do"), std::string::npos);
}

// While another thread runs, the texts are painted in this process (pango's locks may be
// held by it at a fork): the document is the same drawing.
TEST_F(PdfRunsFile, AnotherThreadLeavesTheSameDocument) {
  const Page page = SmallPage(1500);
  const std::size_t texts = FirstText(page);
  std::promise<void> done;
  std::thread other([finished = done.get_future()]() mutable { finished.wait(); });
  ExpectRendersAsOneSurface(page, {0, 700, texts + 1, texts + 3}, 4, true, {100});
  done.set_value();
  other.join();
}

// The PDF painted with fonts made ready beforehand (PdfTextWarmer), with the page's texts, with
// none of them or for the paper turned the other way: the same drawing as without.
TEST_F(PdfRunsFile, FontsMadeReadyAheadLeaveTheSameDrawing) {
  const Page page = SmallPage(300);
  const std::size_t texts = FirstText(page);
  WritePagePdfInRuns(page, Path("one.pdf").c_str(), {0}, 1);
  const std::vector<test::Image> one = Render(Path("one.pdf"), 300);
  ASSERT_EQ(one.size(), 2u);
  struct Case {
    const char* what;
    bool postTexts;
    bool turned;
  };
  const Case cases[] = {
      {"the page's texts", true, false},
      {"no text", false, false},
      {"the other paper", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PdfTextWarmer warmer;
    warmer.Start(AlmanacModule(), page.width, page.height, c.turned);
    if (c.postTexts)
      for (const PageItem& item : page.items) warmer.Post(item);
    ASSERT_NE(warmer.Finish(), nullptr);
    for (const std::vector<std::size_t>& starts :
         {std::vector<std::size_t>{0}, std::vector<std::size_t>{0, texts, texts + 2}}) {
      WritePagePdfInRuns(page, Path("warm.pdf").c_str(), starts, 4, &warmer);
      const std::vector<test::Image> warm = Render(Path("warm.pdf"), 300);
      ASSERT_EQ(warm.size(), one.size());
      for (std::size_t p = 0; p < one.size(); ++p)
        EXPECT_TRUE(warm[p].rgbPixels == one[p].rgbPixels) << "page " << p + 1;
    }
  }
}

TEST_F(PdfRunsFile, APlanThatDoesNotFitGivesTheOneSurfacePdf) {
  const Page page = SmallPage(60);
  const std::size_t texts = FirstText(page);
  struct Case {
    const char* what;
    std::vector<std::size_t> starts;
  };
  const Case cases[] = {
      {"the first run not from 0", {5, texts}},
      {"starts falling", {0, texts, 10}},
      {"a start past the end", {0, page.items.size() + 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRendersAsOneSurface(page, c.starts, 4, false, {100});
  }
}

}  // namespace
}  // namespace traseu::almanac
