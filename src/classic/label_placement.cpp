#include "classic/label_placement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "classic/chart_masks.h"
#include "classic/label_boxes.h"
#include "classic/number_text.h"
#include "classic/track.h"
#include "display/draw_target.h"
#include "display/font.h"
#include "display/graphics.h"

namespace traseu {

namespace {

// Weights of the cost of a place: any overlap outweighs every amount of touching and moving,
// touching (a pixel next to a text pixel) outweighs moving within reach.
// A label across the frame or the strip gap only when no place within reach is inside; a
// figure line under a label weighs less than any overlap (lines cross everything) and more
// than touching.
constexpr double kFrameWeight = 1e9;
constexpr double kOverlapWeight = 100000;
constexpr double kLineWeight = 1000;
constexpr double kTouchWeight = 100;
constexpr int kRounds = 12;

// Two labels closer than this (pixels between a text pixel and the other's box) read as one:
// "1.121.11". Keeping the gap counts as touching, not as overlap.
constexpr int kLabelGapX = 3;
constexpr int kLabelGapY = 1;

struct Candidate {
  int dx = 0;
  int dy = 0;
  double distance = 0;
  // Against the fixed parts of the chart: track dots, scale, frame, names and bright stars,
  // figure lines.
  int dots = 0;
  int scale = 0;
  int frame = 0;
  int sky = 0;
  int lines = 0;
  int touch = 0;
};

struct Label {
  int k = 0;
  int x = 0;  // the point
  int y = 0;
  int part = 0;             // the frame's part of the point
  std::vector<Pixel> text;  // lit pixels from the anchor (x + dx, y + dy + kMarkTextDrop)
  std::vector<Pixel> halo;  // pixels next to them that are not lit
  int boxX1 = 0, boxY1 = 0, boxX2 = 0, boxY2 = 0;  // box of text, from the anchor
  std::vector<Candidate> candidates;               // nearest first
  int chosen = -1;                                 // index into candidates, -1 not yet placed
};

// Draws the label's two texts with the anchor at (ax, ay) into the drawing target.
void DrawLabelTexts(int k, int month, int ax, int ay) {
  SetColor(15);
  SetTextStyle(SmallFont, HorizDir, kMarkTextSize);
  char t[2 + 21];
  IntegerText(month, 2, t);
  OutTextXY(ax - MarkDayTextShift(k), ay, MarkDayText(k));
  OutTextXY(ax, ay, t);
}

// The lit pixels of a label's texts, from its anchor, drawn into scratch at a place where
// nothing is clipped. False when the canvas is too small for that.
bool MeasureLabel(int k, int month, ScratchCanvas& scratch, Label& label) {
  char t[2 + 21];
  IntegerText(month, 2, t);
  const TextBox day = TextExtent(MarkDayText(k), kMarkTextSize);
  const TextBox number = TextExtent(t, kMarkTextSize);
  const int left = -MarkDayTextShift(k);
  const int ax = -left + 1;
  const int ay = 3;
  const int right = std::max(left + day.width, number.width);
  const int bottom = std::max(day.height, number.height);
  const int width = scratch.canvas.width;
  const int height = scratch.canvas.height;
  if (ax + right + 1 > width || ay + bottom + 1 > height) return false;
  if (ay + std::min(day.top, number.top) < 0) return false;
  const DrawingInto into(scratch);
  ClearScratch(scratch);
  DrawLabelTexts(k, month, ax, ay);
  std::vector<Pixel> lit;
  TakeLitPixels(scratch, 0, 0, width - 1, height - 1, lit);
  ClearScratch(scratch);
  if (lit.empty()) return false;
  label.text.clear();
  for (const Pixel& p : lit) label.text.push_back({p.x - ax, p.y - ay});
  BoundingBox(label.text, label.boxX1, label.boxY1, label.boxX2, label.boxY2);
  // The halo: the 8 neighbours of text pixels that are not text pixels themselves.
  const int w = label.boxX2 - label.boxX1 + 3;
  const int h = label.boxY2 - label.boxY1 + 3;
  std::vector<std::uint8_t> grid(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  auto cell = [&](int x, int y) -> std::uint8_t& {
    return grid[static_cast<std::size_t>(y - label.boxY1 + 1) * static_cast<std::size_t>(w) +
                static_cast<std::size_t>(x - label.boxX1 + 1)];
  };
  for (const Pixel& p : label.text) cell(p.x, p.y) = 1;
  label.halo.clear();
  for (int y = label.boxY1 - 1; y <= label.boxY2 + 1; ++y) {
    for (int x = label.boxX1 - 1; x <= label.boxX2 + 1; ++x) {
      if (cell(x, y) != 0) continue;
      bool near = false;
      for (int ny = y - 1; ny <= y + 1 && !near; ++ny) {
        for (int nx = x - 1; nx <= x + 1 && !near; ++nx) {
          if (nx < label.boxX1 || nx > label.boxX2 || ny < label.boxY1 || ny > label.boxY2)
            continue;
          near = cell(nx, ny) != 0;
        }
      }
      if (near) label.halo.push_back({x, y});
    }
  }
  return true;
}

// The frame's part that a mark's point belongs to: its own, or for a point on the frame line
// itself (the band's track starting at a strip's edge) the inside part next to it, so that its
// label stays inside too instead of straddling the line. The outside of the frame is part 1, the
// insides 2 and up; 0 when no inside part touches the point.
int PointPart(const ChartMasks& masks, int x, int y) {
  const int own = PartAt(masks, x, y);
  if (own != 0) return own;
  for (int r = 1; r <= 2; ++r) {
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        const int part = PartAt(masks, x + dx, y + dy);
        if (part >= 2) return part;
      }
    }
  }
  return 0;
}

// The fixed obstacles of the chart, per canvas pixel.
struct Obstacles {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> dots;  // 1 where a track dot stands
  ChartMasks masks;
};

bool DotAt(const Obstacles& o, int x, int y) {
  if (x < 0 || y < 0 || x >= o.width || y >= o.height) return false;
  return o.dots[static_cast<std::size_t>(y) * static_cast<std::size_t>(o.width) +
                static_cast<std::size_t>(x)] != 0;
}

// The tick of a label at offset dy: rows y .. y + 4 downwards, or y - 4 .. y upwards when
// dy < 0, in the point's column.
void TickRows(const Label& label, int dy, int& top, int& bottom) {
  if (dy < 0) {
    top = label.y - kMarkTickLength;
    bottom = label.y;
  } else {
    top = label.y;
    bottom = label.y + kMarkTickLength;
  }
}

void ScoreFixed(const Label& label, const Obstacles& o, Candidate& c) {
  const int ax = label.x + c.dx;
  const int ay = label.y + c.dy + kMarkTextDrop;
  for (const Pixel& p : label.text) {
    const int x = ax + p.x;
    const int y = ay + p.y;
    if (ScaleAt(o.masks, x, y)) ++c.scale;
    const int part = PartAt(o.masks, x, y);
    if (part <= 0 || (label.part > 0 && part != label.part)) ++c.frame;
    const std::uint8_t sky = SkyAt(o.masks, x, y);
    if ((sky & (kSkyName | kSkyStar)) != 0) ++c.sky;
    if ((sky & kSkyLine) != 0) ++c.lines;
  }
  for (const Pixel& p : label.halo) {
    const int x = ax + p.x;
    const int y = ay + p.y;
    if (DotAt(o, x, y) || ScaleAt(o.masks, x, y) || PartAt(o.masks, x, y) == 0 ||
        (SkyAt(o.masks, x, y) & (kSkyName | kSkyStar)) != 0) {
      ++c.touch;
    }
  }
  // A track dot anywhere in the label's box is covered, under a stroke or between two.
  for (int y = ay + label.boxY1; y <= ay + label.boxY2; ++y) {
    for (int x = ax + label.boxX1; x <= ax + label.boxX2; ++x) c.dots += DotAt(o, x, y);
  }
  // A tick drawn over the track hides its dots: touching, not overlap, since only the side
  // of the tick can be chosen.
  int top = 0, bottom = 0;
  TickRows(label, c.dy, top, bottom);
  for (int y = top; y <= bottom; ++y) {
    if (y != label.y && DotAt(o, label.x, y)) ++c.touch;
  }
}

// Overlap and touching between label a at candidate ca and label b at candidate cb: text pixels
// of each inside the other's box or on its tick, and text pixels within the gap around the
// other's box or next to its tick.
struct PairScore {
  int overlap = 0;
  int touch = 0;
};

void ScoreOneWay(const Label& a, const Candidate& ca, const Label& b, const Candidate& cb,
                 PairScore& score) {
  const int ax = a.x + ca.dx;
  const int ay = a.y + ca.dy + kMarkTextDrop;
  const int bx = b.x + cb.dx;
  const int by = b.y + cb.dy + kMarkTextDrop;
  const int x1 = bx + b.boxX1, x2 = bx + b.boxX2, y1 = by + b.boxY1, y2 = by + b.boxY2;
  int tickTop = 0, tickBottom = 0;
  TickRows(b, cb.dy, tickTop, tickBottom);
  for (const Pixel& p : a.text) {
    const int x = ax + p.x;
    const int y = ay + p.y;
    if (x >= x1 && x <= x2 && y >= y1 && y <= y2) {
      ++score.overlap;
    } else if (x >= x1 - kLabelGapX && x <= x2 + kLabelGapX && y >= y1 - kLabelGapY &&
               y <= y2 + kLabelGapY) {
      ++score.touch;
    }
    if (y >= tickTop && y <= tickBottom) {
      if (x == b.x) {
        ++score.overlap;
      } else if (x == b.x - 1 || x == b.x + 1) {
        ++score.touch;
      }
    }
  }
}

// The box of a label's text and tick at a candidate, grown by the gaps.
void Extent(const Label& l, const Candidate& c, int& x1, int& y1, int& x2, int& y2) {
  const int ax = l.x + c.dx;
  const int ay = l.y + c.dy + kMarkTextDrop;
  int top = 0, bottom = 0;
  TickRows(l, c.dy, top, bottom);
  x1 = std::min(ax + l.boxX1, l.x) - kLabelGapX;
  x2 = std::max(ax + l.boxX2, l.x) + kLabelGapX;
  y1 = std::min(ay + l.boxY1, top) - kLabelGapY;
  y2 = std::max(ay + l.boxY2, bottom) + kLabelGapY;
}

PairScore ScorePair(const Label& a, const Candidate& ca, const Label& b, const Candidate& cb) {
  PairScore score;
  int ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
  Extent(a, ca, ax1, ay1, ax2, ay2);
  Extent(b, cb, bx1, by1, bx2, by2);
  if (ax2 < bx1 || bx2 < ax1 || ay2 < by1 || by2 < ay1) return score;
  ScoreOneWay(a, ca, b, cb, score);
  ScoreOneWay(b, cb, a, ca, score);
  return score;
}

int FixedOverlap(const Candidate& c) { return c.dots + c.scale + c.frame + c.sky; }

// The cost of label i at candidate ci with the other placed labels where they are. The
// default place costs nothing for touching: when it is clear it is kept.
double Cost(const std::vector<Label>& labels, std::size_t i, const Candidate& c) {
  int overlap = FixedOverlap(c) - c.frame;
  int touch = c.touch;
  for (std::size_t j = 0; j < labels.size(); ++j) {
    if (j == i || labels[j].chosen < 0) continue;
    const PairScore s = ScorePair(labels[i], c, labels[j],
                                  labels[j].candidates[static_cast<std::size_t>(labels[j].chosen)]);
    overlap += s.overlap;
    touch += s.touch;
  }
  const bool isDefault = c.dx == 0 && c.dy == 0;
  if (isDefault && overlap == 0 && c.frame == 0 && c.lines == 0) return 0;
  return kFrameWeight * c.frame + kOverlapWeight * overlap + kLineWeight * c.lines +
         kTouchWeight * touch + c.distance;
}

// The best candidate of label i given the others: the least cost, the nearest on ties.
int BestCandidate(const std::vector<Label>& labels, std::size_t i, double& cost) {
  int best = 0;
  cost = Cost(labels, i, labels[i].candidates[0]);
  for (std::size_t c = 1; c < labels[i].candidates.size(); ++c) {
    const Candidate& candidate = labels[i].candidates[c];
    // Nothing further can beat a cost below the distance it would have to add.
    if (candidate.distance >= cost) break;
    const double v = Cost(labels, i, candidate);
    if (v < cost) {
      cost = v;
      best = static_cast<int>(c);
    }
  }
  return best;
}

// Offsets below the point (tick down) and above it (tick up, the text ending above the tick),
// nearest first.
void MakeCandidates(Label& label) {
  // Above: the text's last row one above the upper end of the tick, as below its first row is
  // the lower end of the tick.
  const int aboveDy = -kMarkTextDrop - kMarkTickLength - label.boxY2;
  label.candidates.clear();
  for (int dy = 0; dy <= kLabelReach; ++dy) {
    for (int dx = -kLabelReach; dx <= kLabelReach; ++dx) {
      Candidate c;
      c.dx = dx;
      c.dy = dy;
      c.distance = std::sqrt(static_cast<double>(dx * dx + dy * dy));
      label.candidates.push_back(c);
    }
  }
  for (int dy = aboveDy - kLabelReach; dy <= aboveDy; ++dy) {
    for (int dx = -kLabelReach; dx <= kLabelReach; ++dx) {
      Candidate c;
      c.dx = dx;
      c.dy = dy;
      const int up = dy - aboveDy;
      c.distance = std::sqrt(static_cast<double>(dx * dx + up * up)) + kLabelAboveCost;
      label.candidates.push_back(c);
    }
  }
  std::stable_sort(label.candidates.begin(), label.candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
}

}  // namespace

void PlaceLabels(const ChartSettings& settings, LabelCorrections& corrections,
                 LabelPlacement& placement) {
  PlaceLabels(settings, nullptr, nullptr, corrections, placement);
}

void PlaceLabels(const ChartSettings& settings, const char* catalogue, const char* figures,
                 LabelCorrections& corrections, LabelPlacement& placement) {
  placement = LabelPlacement{};
  if (!(settings.layout == Layout::Band) && !(settings.layout == Layout::Field)) return;

  MarkPoints marks;
  std::vector<Pixel> dots;
  FindMarkPoints(settings, marks, &dots);

  // Every mask and label text is drawn here, never on the program-wide canvas.
  ScratchCanvas scratch;
  Obstacles obstacles;
  DrawChartMasks(settings, scratch, obstacles.masks);
  if (catalogue != nullptr || figures != nullptr) {
    DrawSkyMasks(settings, catalogue, figures, scratch, obstacles.masks);
  }
  obstacles.width = obstacles.masks.width;
  obstacles.height = obstacles.masks.height;
  obstacles.dots.assign(obstacles.masks.part.size(), 0);
  for (const Pixel& d : dots) {
    if (d.x < 0 || d.y < 0 || d.x >= obstacles.width || d.y >= obstacles.height) continue;
    obstacles.dots[static_cast<std::size_t>(d.y) * static_cast<std::size_t>(obstacles.width) +
                   static_cast<std::size_t>(d.x)] = 1;
  }

  std::vector<Label> labels;
  for (int k = 1; k <= 13; ++k) {
    if (!marks.seen[k]) continue;
    const int x = marks.x[k];
    const int y = marks.y[k];
    if (x < 0 || y < 0 || x >= obstacles.width || y >= obstacles.height) continue;
    Label label;
    label.k = k;
    label.x = x;
    label.y = y;
    label.part = PointPart(obstacles.masks, x, y);
    if (!MeasureLabel(k, MarkMonthText(k), scratch, label)) return;
    MakeCandidates(label);
    for (Candidate& c : label.candidates) ScoreFixed(label, obstacles, c);
    labels.push_back(std::move(label));
  }

  // Greedy: the labels with the fewest places clear of the fixed parts first.
  std::vector<int> clearCount(labels.size(), 0);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (const Candidate& c : labels[i].candidates) clearCount[i] += FixedOverlap(c) == 0;
  }
  std::vector<std::size_t> order(labels.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return clearCount[a] < clearCount[b]; });
  for (const std::size_t i : order) {
    double cost = 0;
    labels[i].chosen = BestCandidate(labels, i, cost);
  }
  // Rounds: each label in turn moves to its best place given the others, while any moves.
  for (int round = 0; round < kRounds; ++round) {
    bool moved = false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const double now =
          Cost(labels, i, labels[i].candidates[static_cast<std::size_t>(labels[i].chosen)]);
      double cost = 0;
      const int best = BestCandidate(labels, i, cost);
      if (cost < now) {
        labels[i].chosen = best;
        moved = true;
      }
    }
    if (!moved) break;
  }

  corrections = LabelCorrections{};
  placement.done = true;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Label& l = labels[i];
    const Candidate& c = l.candidates[static_cast<std::size_t>(l.chosen)];
    corrections.x[l.k] = static_cast<std::int16_t>(c.dx);
    corrections.y[l.k] = static_cast<std::int16_t>(c.dy);
    placement.present[l.k] = true;
    placement.clearPlace[l.k] = clearCount[i] > 0;
    placement.dots[l.k] = c.dots;
    placement.scale[l.k] = c.scale;
    placement.frame[l.k] = c.frame;
    placement.sky[l.k] = c.sky;
    placement.lines[l.k] = c.lines;
    int shared = 0;
    for (std::size_t j = 0; j < labels.size(); ++j) {
      if (j == i) continue;
      shared += ScorePair(l, c, labels[j],
                          labels[j].candidates[static_cast<std::size_t>(labels[j].chosen)])
                    .overlap;
    }
    placement.labels[l.k] = shared;
    placement.free[l.k] = FixedOverlap(c) + shared == 0;
  }
}

}  // namespace traseu
