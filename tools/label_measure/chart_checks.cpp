#include "chart_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "base/clip_segment.h"
#include "base/failure.h"
#include "classic/chart_masks.h"
#include "classic/current_point.h"
#include "classic/figures.h"
#include "classic/layout_projection.h"
#include "classic/stars.h"
#include "classic/track.h"
#include "display/canvas.h"
#include "display/graphics.h"
#include "display/record.h"
#include "ephemeris/julian_day.h"
#include "geometry/field.h"
#include "sky/figure_format.h"
#include "sky/star_record.h"

namespace traseu {

namespace {

// Corners are inclusive, so a single pixel has x1 == x2 and y1 == y2. The default box is empty,
// and Grow replaces an empty box with its first point instead of stretching it from the origin.
struct Box {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  bool Empty() const { return x2 < x1 || y2 < y1; }
};

// Boxes that share just one row or column meet. An empty box meets nothing, whatever its corners
// are.
bool Meet(const Box& a, const Box& b) {
  return !a.Empty() && !b.Empty() && a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

bool Within(const Box& a, const Box& in) {
  return a.x1 >= in.x1 && a.x2 <= in.x2 && a.y1 >= in.y1 && a.y2 <= in.y2;
}

void Grow(Box& box, int x, int y) {
  if (box.Empty()) {
    box = {x, y, x, y};
    return;
  }
  box.x1 = std::min(box.x1, x);
  box.y1 = std::min(box.y1, y);
  box.x2 = std::max(box.x2, x);
  box.y2 = std::max(box.y2, y);
}

// The pixels strictly inside the frame's lines: the field, or the two strips of the band.
std::vector<Box> Insides(const ChartSettings& s) {
  const int m = s.margin, X = GetMaxX(), Y = GetMaxY();
  if ((s.layout == Layout::Field)) return {{m + 1, m + 21, X - m - 1, Y - m - 21}};
  const int middle = static_cast<int>(std::nearbyint(Y / 2.0));
  return {{m + 1, m + 1, X - m - 1, middle - 16}, {m + 1, middle + 16, X - m - 1, Y - m - 1}};
}

// The part of the segment inside box, as a box of its end points; empty when it misses.
Box CutSegment(double x1, double y1, double x2, double y2, const Box& box) {
  if (!ClipSegment(x1, y1, x2, y2, box.x1, box.y1, box.x2, box.y2)) return {};
  Box cut;
  Grow(cut, static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
  Grow(cut, static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y2)));
  return cut;
}

// The lit box of a text drawn alone at (x, y) in size 4.
Box LitBox(int x, int y, const std::string& text) {
  // The scratch is wiped so that only this text is lit. A caller must therefore have finished with
  // its own drawing and the record of it.
  ClearScratch();
  SetColor(15);
  SetTextStyle(SmallFont, HorizDir, 4);
  OutTextXY(x, y, text.c_str());
  std::vector<Pixel> lit;
  TakeLitPixels(0, 0, canvas.width - 1, canvas.height - 1, lit);
  Box box;
  for (const Pixel& p : lit) Grow(box, p.x, p.y);
  return box;
}

// The operation holds just an offset and a length into the record's common text buffer; the
// returned copy outlives the next drawing.
std::string RecordText(const RecordOp& op) {
  return std::string(graphicsRecord.text.data() + op.first, op.count);
}

}  // namespace

// A figure is a head line with a point count, followed by that many point lines. The paths, alpha
// and delta lists grow together, one entry per figure, because CheckNames reads all three by the
// same index. The function adds to files without emptying it.
bool SplitFigures(const std::string& figurePath, const std::string& dir, FigureFiles& files) {
  std::ifstream in(figurePath);
  if (!in) return false;
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) return false;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  const std::string gata = "            0               0 gata!";
  std::size_t i = 0;
  for (int f = 0; i < lines.size(); ++f) {
    std::string head = lines[i].substr(0, kFigureLineColumns);
    // Only a line that stops right after "gata!" ends the scan, so a longer name that starts with
    // those letters is still read as a figure.
    if (head.size() >= 35 && head.compare(30, 5, "gata!") == 0 && head.size() == 35) break;
    const int count = ParseFigureCount(head.c_str(), kFigureCountFirst, kFigureCountLast);
    const std::string path = dir + "/figure" + std::to_string(f) + ".dat";
    std::ofstream out(path);
    out << lines[i] << '\n';
    std::vector<double> a, d;
    // A file that breaks off early yields a figure with fewer points than its count says.
    for (int k = 1; k <= count && i + k < lines.size(); ++k) {
      const std::string& p = lines[i + k];
      out << p << '\n';
      a.push_back(ParseFigureReal(p.c_str(), kFigureAlphaFirst, kFigureAlphaLast));
      d.push_back(ParseFigureReal(p.c_str(), kFigureDeltaFirst, kFigureDeltaLast));
    }
    // Each small file gets its own end line, in the same layout as the one tested above, so it is
    // complete by itself.
    out << gata << '\n';
    files.paths.push_back(path);
    files.alpha.push_back(a);
    files.delta.push_back(d);
    // Steps over the head and its points: a head at index 0 with 5 points puts the next head at
    // index 6.
    i += static_cast<std::size_t>(count) + 1;
  }
  return true;
}

void CheckNames(const ChartSettings& settings, const FigureFiles& files, NameCounts& counts) {
  counts = NameCounts{};
  ChartSettings s = settings;
  std::strcpy(s.figuresAnswer, "d");
  std::strcpy(s.namesAnswer, "d");
  const std::vector<Box> insides = Insides(s);
  for (std::size_t f = 0; f < files.paths.size(); ++f) {
    ++counts.figures;
    ClearScratch();
    ResetCurrentPoint();
    try {
      DrawConstellations(s, files.paths[f].c_str());
    } catch (const Failure&) {
      continue;
    }
    std::vector<std::pair<Box, int>> lines;  // recorded ends (on the canvas)
    bool hasName = false;
    int nameX = 0, nameY = 0;
    std::string name;
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> drawn;
    Box part;  // the drawn part of the figure inside the frame
    for (const RecordOp& op : graphicsRecord.ops) {
      if (op.kind == RecordKind::Line) {
        bool inFrame = false;
        for (const Box& in : insides) {
          const Box cut = CutSegment(op.x1, op.y1, op.x2, op.y2, in);
          if (cut.Empty()) continue;
          inFrame = true;
          Grow(part, cut.x1, cut.y1);
          Grow(part, cut.x2, cut.y2);
        }
        counts.segmentsDrawn += inFrame;
        std::pair<int, int> a{op.x1, op.y1}, b{op.x2, op.y2};
        if (b < a) std::swap(a, b);
        drawn.push_back({a, b});
      } else if (op.kind == RecordKind::Text) {
        hasName = true;
        nameX = op.x1;
        nameY = op.y1;
        name = RecordText(op);
      }
    }
    // The figure's projected points: those inside the frame belong to its drawn part; a
    // segment with both ends inside the field must be drawn.
    const auto& alpha = files.alpha[f];
    const auto& delta = files.delta[f];
    std::vector<std::pair<int, int>> pixel(alpha.size());
    std::vector<bool> inside(alpha.size(), false);
    for (std::size_t i = 0; i < alpha.size(); ++i) {
      if (alpha[i] == 0 || delta[i] == 0) continue;
      ResetCurrentPoint();
      ProjectIntoLayout(s, alpha[i], delta[i], {});
      pixel[i] = {currentPoint.x, currentPoint.y};
      if ((s.layout == Layout::Field)) {
        double px = 0, py = 0;
        FieldProject(alpha[i], s.centreAlpha, delta[i], s.centreDelta, s.fieldAlpha, px, py);
        inside[i] = FieldContains(px, py, s.fieldAlpha, s.fieldDelta);
      }
      for (const Box& in : insides) {
        if (Within({pixel[i].first, pixel[i].second, pixel[i].first, pixel[i].second}, in)) {
          Grow(part, pixel[i].first, pixel[i].second);
        }
      }
    }
    for (std::size_t i = 0; i + 1 < alpha.size(); ++i) {
      if (!inside[i] || !inside[i + 1]) continue;
      ++counts.insideSegments;
      std::pair<int, int> a = pixel[i], b = pixel[i + 1];
      if (b < a) std::swap(a, b);
      if (std::find(drawn.begin(), drawn.end(), std::make_pair(a, b)) != drawn.end()) {
        ++counts.insideDrawn;
      }
    }
    if (!hasName) continue;
    const Box box = LitBox(nameX, nameY, name);
    bool visible = false, whole = false;
    for (const Box& in : insides) {
      visible = visible || Meet(box, in);
      whole = whole || Within(box, in);
    }
    if (!visible) continue;
    ++counts.visible;
    if (!whole) ++counts.cut;
    // The corner of a name stands on its figure; its first lit column may be a pixel or two
    // to the right of it.
    Box near = part;
    if (!near.Empty()) near = {part.x1 - 2, part.y1 - 2, part.x2 + 2, part.y2 + 2};
    if (!Meet(box, near)) {
      ++counts.outside;
      if (std::getenv("TRASEU_MEASURE_DEBUG") != nullptr) {
        std::fprintf(stderr, "outside: %s box %d,%d-%d,%d part %d,%d-%d,%d\n", name.c_str(), box.x1,
                     box.y1, box.x2, box.y2, part.x1, part.y1, part.x2, part.y2);
      }
    }
    std::string trimmed = name;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    counts.places += trimmed + "@" + std::to_string(nameX) + "," + std::to_string(nameY) + ";";
  }
  ClearScratch();
}

// First works out where the marks must stand, then draws the track and looks for them in the
// record. Afterwards expected minus right is the number of missing marks, and wrong counts marks
// that match no open expectation.
void CheckMarks(const ChartSettings& settings, MarkCounts& counts) {
  counts = MarkCounts{};
  ChartSettings s = settings;
  s.marginColour = 15;
  s.planetColour = 14;
  s.corrections = LabelCorrections{};
  const int year = s.year;
  const double start = JulianDayOfDate(0, 0, 0, 0, 1, 1, year, 0.0);
  const double next = JulianDayOfDate(0, 0, 0, 0, 1, 1, year + 1, 0.0);
  // Where each mark must stand: (x, y) of its point and its two texts.
  struct Want {
    bool on = false;
    int x = 0, y = 0;
    std::string day, month;
    bool found = false;
  };
  // Entries 1 to 12 are the first days of the months and 13 is 31 December; entry 0 stays off.
  Want want[14];
  for (int k = 1; k <= 13; ++k) {
    const double date = k == 13 ? JulianDayOfDate(0, 0, 0, 0, 31, 12, year, 0.0)
                                : JulianDayOfDate(0, 0, 0, 0, 1, k, year, 0.0);
    // A mark belongs to the first track day on or after its date. With a step of 10, 1 February
    // (31 days after the start) falls on day 40. In a year of 365 days 31 December (day 364) would
    // fall on day 370, past the year's end, and is not expected. The step must be positive or the
    // loop does not end.
    double day = start;
    while (day < date) day = day + s.step;
    if (day >= next) continue;
    ProjectTrackPoint(s, day);
    if (currentPoint.x == -10 && currentPoint.y == -10) continue;
    want[k].on = true;
    want[k].x = currentPoint.x;
    want[k].y = currentPoint.y;
    want[k].day = k == 13 ? "31." : "1.";
    char t[8];
    // The width of 2 matters for the comparison: January is " 1" with a leading blank.
    std::snprintf(t, sizeof t, "%2d", k == 13 ? 12 : k);
    want[k].month = t;
    ++counts.expected;
  }
  ClearScratch();
  ResetCurrentPoint();
  DrawTrack(s);
  std::vector<std::pair<int, std::string>> texts;  // index into ops, text
  const auto& ops = graphicsRecord.ops;
  // A mark shows up as two neighbouring text operations, the day and then the month.
  for (std::size_t i = 0; i + 1 < ops.size(); ++i) {
    if (ops[i].kind != RecordKind::Text || ops[i + 1].kind != RecordKind::Text) continue;
    const std::string day = RecordText(ops[i]);
    if (day != "1." && day != "31.") continue;
    const std::string month = RecordText(ops[i + 1]);
    const int x = ops[i + 1].x1;
    // The month text is written 4 rows below the mark's point, so its y leads back to the point: a
    // text at row 104 means a point at row 100.
    const int y = ops[i + 1].y1 - 4;
    bool matched = false;
    for (int k = 1; k <= 13; ++k) {
      Want& w = want[k];
      // Each expectation can be met once, so a second identical mark counts as wrong.
      if (!w.on || w.found || w.x != x || w.y != y || w.day != day || w.month != month) continue;
      w.found = true;
      matched = true;
      ++counts.right;
      break;
    }
    if (!matched) {
      // A mark off the canvas (its point outside the field) is not counted either way.
      if (!(x == -10 && y == -10)) ++counts.wrong;
    }
    // Together with the loop's own step this moves past both texts of the pair.
    ++i;
  }
  ClearScratch();
}

// Draws names, figure lines and stars one after another and keeps each as a mask, then lights the
// labels alone and counts where they coincide inside the frame.
void CheckLabelCover(const ChartSettings& settings, const std::string& catalogue,
                     const std::string& figures, LabelCover& cover) {
  cover = LabelCover{};
  const std::size_t size = canvas.pixels.size();
  const std::vector<Box> insides = Insides(settings);
  auto inFrame = [&](int x, int y) {
    for (const Box& in : insides) {
      if (x >= in.x1 && x <= in.x2 && y >= in.y1 && y <= in.y2) return true;
    }
    return false;
  };
  auto take = [&](std::vector<std::uint8_t>& mask) {
    mask.assign(size, 0);
    // Mask values are 0 or 1, so the sums at the end count pixels. Clearing the scratch afterwards
    // keeps this layer out of the next mask.
    for (std::size_t i = 0; i < size; ++i) mask[i] = canvas.pixels[i] != 0;
    ClearScratch();
  };
  std::vector<std::uint8_t> names, stars, lines;
  ChartSettings s = settings;
  // A pixel counts as lit when it is not 0, so the colours are set to 15 in case the settings hold
  // 0.
  s.starColour = 15;
  s.constellationColour = 15;
  ClearScratch();
  std::strcpy(s.figuresAnswer, "n");
  std::strcpy(s.namesAnswer, "d");
  try {
    // If the drawing fails, whatever it had drawn up to then still goes into the mask.
    DrawConstellations(s, figures.c_str());
  } catch (const Failure&) {
  }
  take(names);
  std::strcpy(s.figuresAnswer, "d");
  std::strcpy(s.namesAnswer, "n");
  try {
    DrawConstellations(s, figures.c_str());
  } catch (const Failure&) {
  }
  take(lines);
  // The star mask uses a limiting magnitude of 3, whatever the caller's settings ask for.
  s.limitingMagnitude = 3;
  try {
    ResetCurrentPoint();
    DrawStars(s, catalogue.c_str());
  } catch (const Failure&) {
  }
  take(stars);
  // The labels' texts, each drawn alone where the track wrote it.
  ChartSettings t = settings;
  t.marginColour = 15;
  t.planetColour = 14;
  ResetCurrentPoint();
  DrawTrack(t);
  std::vector<std::pair<std::pair<int, int>, std::string>> texts;
  // The texts are copied out before the scratch is cleared; drawing them again without the track
  // keeps its line and points out of the count.
  for (const RecordOp& op : graphicsRecord.ops) {
    if (op.kind == RecordKind::Text) texts.push_back({{op.x1, op.y1}, RecordText(op)});
  }
  ClearScratch();
  SetColor(15);
  SetTextStyle(SmallFont, HorizDir, 4);
  for (const auto& text : texts)
    OutTextXY(text.first.first, text.first.second, text.second.c_str());
  for (std::size_t i = 0; i < size; ++i) {
    if (canvas.pixels[i] == 0) continue;
    // Pixels lie row by row: at a width of 640, index 1300 is column 20 of row 2.
    const int x = static_cast<int>(i % static_cast<std::size_t>(canvas.width));
    const int y = static_cast<int>(i / static_cast<std::size_t>(canvas.width));
    if (!inFrame(x, y)) continue;
    // A label pixel lying on several layers counts once in each, so the three sums may overlap.
    cover.namePixels += names[i];
    cover.starPixels += stars[i];
    cover.linePixels += lines[i];
  }
  ClearScratch();
}

}  // namespace traseu
