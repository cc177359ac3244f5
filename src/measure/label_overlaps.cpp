/*
 * Measures how much the date labels collide by drawing parts of the chart separately and comparing
 * pixels. MeasureLabelOverlaps draws the masks, then the track, turns the track's record into
 * labels and dots, and has DrawLabelsAlone redraw each label to find its own pixels and box. These
 * drawings share one scratch canvas in turn, so the record is read before the labels are redrawn.
 * The counting passes then share one flag per label, summed at the end.
 */
#include "measure/label_overlaps.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "classic/chart_masks.h"
#include "classic/track.h"
#include "display/draw_target.h"
#include "display/font.h"
#include "display/graphics.h"
#include "display/record.h"

namespace traseu {

namespace {

struct DrawnText {
  int x = 0;
  int y = 0;
  int size = 0;
  std::string text;
};

// One date mark as the track drew it: its tick, its texts, its dot.
struct DrawnLabel {
  bool hasTick = false;
  int tickX1 = 0, tickY1 = 0, tickX2 = 0, tickY2 = 0;
  std::vector<DrawnText> texts;
  bool hasPoint = false;
  int x = 0;
  int y = 0;
  std::vector<Pixel> pixels;  // what its texts light
  std::vector<Pixel> tick;    // what its tick lights
  int boxX1 = 0, boxY1 = 0, boxX2 = 0, boxY2 = 0;
};

bool IsDayText(const std::string& text) { return text == "1." || text == "31."; }

// Splits the track's record into labels and dots.
void ReadTrackRecord(const GraphicsRecord& record, std::vector<DrawnLabel>& labels,
                     std::vector<Pixel>& dots) {
  // The record is a flat list, so labels are recognised by order: Line, "1.", "2", Pixel becomes
  // one label with that tick, both texts and that pixel as its point. Of several lines before a
  // text, the last is its tick.
  bool pendingTick = false;
  RecordOp tick;
  bool afterText = false;  // the previous operation was a text of the last label
  for (const RecordOp& op : record.ops) {
    if (op.kind == RecordKind::Line) {
      pendingTick = true;
      tick = op;
      afterText = false;
    } else if (op.kind == RecordKind::Pixel) {
      dots.push_back({op.x1, op.y1});
      // Only a pixel straight after a label's text is its point. afterText also guarantees that
      // labels is not empty here.
      if (afterText && !labels.back().hasPoint) {
        labels.back().hasPoint = true;
        labels.back().x = op.x1;
        labels.back().y = op.y1;
      }
      afterText = false;
    } else if (op.kind == RecordKind::Text) {
      DrawnText t;
      t.x = op.x1;
      t.y = op.y1;
      t.size = op.size;
      t.text.assign(record.text.data() + op.first, op.count);
      // A text joins the last label only straight after a lone day text. A day text opens a label
      // of its own, even right after another "1.".
      const bool joins = afterText && !IsDayText(t.text) && labels.back().texts.size() == 1 &&
                         IsDayText(labels.back().texts[0].text);
      if (!joins) {
        labels.emplace_back();
        if (pendingTick) {
          DrawnLabel& l = labels.back();
          l.hasTick = true;
          l.tickX1 = tick.x1;
          l.tickY1 = tick.y1;
          l.tickX2 = tick.x2;
          l.tickY2 = tick.y2;
        }
        // Spent here, so that a later label without a line of its own does not inherit this tick.
        pendingTick = false;
      }
      labels.back().texts.push_back(t);
      afterText = true;
    }
  }
}

// The pixels of each label's texts and tick, each drawn alone into scratch.
void DrawLabelsAlone(ScratchCanvas& scratch, std::vector<DrawnLabel>& labels) {
  const DrawingInto into(scratch);
  for (DrawnLabel& l : labels) {
    // Cleared for each label, and again before its tick, so that the pixels read back belong to
    // that one piece even where pieces overlap.
    ClearScratch(scratch);
    SetColor(15);
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    bool first = true;
    for (const DrawnText& t : l.texts) {
      SetTextStyle(SmallFont, HorizDir, t.size);
      OutTextXY(t.x, t.y, t.text.c_str());
      const TextBox box = TextExtent(t.text.c_str(), t.size);
      // Corners are inclusive: a text at x 10 that is 8 wide ends at 17.
      const int bx1 = t.x, by1 = t.y + box.top, bx2 = t.x + box.width - 1,
                by2 = t.y + box.height - 1;
      x1 = first ? bx1 : std::min(x1, bx1);
      y1 = first ? by1 : std::min(y1, by1);
      x2 = first ? bx2 : std::max(x2, bx2);
      y2 = first ? by2 : std::max(y2, by2);
      first = false;
    }
    TakeLitPixels(scratch, x1, y1, x2, y2, l.pixels);
    if (!l.pixels.empty()) BoundingBox(l.pixels, l.boxX1, l.boxY1, l.boxX2, l.boxY2);
    if (l.hasTick) {
      ClearScratch(scratch);
      SetLineStyle(SolidLn, 0, NormWidth);
      Line(l.tickX1, l.tickY1, l.tickX2, l.tickY2);
      TakeLitPixels(scratch, std::min(l.tickX1, l.tickX2), std::min(l.tickY1, l.tickY2),
                    std::max(l.tickX1, l.tickX2), std::max(l.tickY1, l.tickY2), l.tick);
    }
  }
  ClearScratch(scratch);
}

bool InBox(const DrawnLabel& l, const Pixel& p) {
  return p.x >= l.boxX1 && p.x <= l.boxX2 && p.y >= l.boxY1 && p.y <= l.boxY2;
}

}  // namespace

void MeasureLabelOverlaps(const ChartSettings& settings, LabelOverlaps& overlaps) {
  // Reset first, so that a chart without a layout leaves zeros and not an earlier chart's counts.
  overlaps = LabelOverlaps{};
  if (!(settings.layout == Layout::Band) && !(settings.layout == Layout::Field)) return;
  // Everything is drawn into a scratch canvas of its own, never on the program-wide one.
  ScratchCanvas scratch;
  ChartMasks masks;
  DrawChartMasks(settings, scratch, masks);

  ChartSettings lit = settings;
  lit.planetColour = 14;
  lit.marginColour = 15;
  std::vector<DrawnLabel> labels;
  std::vector<Pixel> dots;
  {
    const DrawingInto into(scratch);
    ClearScratch(scratch);
    DrawTrack(lit);  // the track's marks are read back from the scratch record
    ReadTrackRecord(scratch.record, labels, dots);
  }
  DrawLabelsAlone(scratch, labels);
  // A label that lit nothing still has the default box 0, 0, 0, 0, which would hold pixel (0, 0).
  // It goes before any box is tested, and its tick goes with it.
  labels.erase(std::remove_if(labels.begin(), labels.end(),
                              [](const DrawnLabel& l) { return l.pixels.empty(); }),
               labels.end());
  overlaps.labels = static_cast<int>(labels.size());

  const int w = masks.width;
  const int h = masks.height;
  auto index = [&](const Pixel& p) {
    return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(w) +
           static_cast<std::size_t>(p.x);
  };
  std::vector<bool> flagged(labels.size(), false);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      int shared = 0;
      // Text is tested against the other label's box, not its ink, so a stroke standing in a gap
      // of the other label counts too.
      for (const Pixel& p : labels[i].pixels) shared += InBox(labels[j], p);
      for (const Pixel& p : labels[j].pixels) shared += InBox(labels[i], p);
      if (shared > 0) {
        ++overlaps.labelPairs;
        overlaps.labelPixels += shared;
        flagged[i] = flagged[j] = true;
      } else {
        const DrawnLabel& a = labels[i];
        const DrawnLabel& b = labels[j];
        // Boxes ending at column 20 and starting at 22 leave 22 - 20 - 1 = 1 blank column, which
        // is close if the rows share or adjoin. The result is negative where the boxes share
        // columns.
        const int blankColumns = std::max(b.boxX1 - a.boxX2, a.boxX1 - b.boxX2) - 1;
        const int blankRows = std::max(b.boxY1 - a.boxY2, a.boxY1 - b.boxY2) - 1;
        if (blankColumns < 2 && blankRows < 1) ++overlaps.closePairs;
      }
    }
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (std::size_t j = 0; j < labels.size(); ++j) {
      // Both orders of a pair are visited, since either text may lie on the other's tick; a
      // label's own tick does not count.
      if (i == j) continue;
      int onTick = 0;
      for (const Pixel& p : labels[i].pixels) {
        for (const Pixel& t : labels[j].tick) onTick += p.x == t.x && p.y == t.y;
      }
      if (onTick > 0) flagged[i] = flagged[j] = true;
      overlaps.tickPixels += onTick;
    }
  }

  std::vector<std::uint8_t> text(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const DrawnLabel& l = labels[i];
    // Without a part above 0 to compare with, only text pixels in part 0 make a crossing. With the
    // point in part 1, a pixel in part 2 does so too.
    const int part = l.hasPoint ? PartAt(masks, l.x, l.y) : -1;
    bool crosses = false;
    for (const Pixel& p : l.pixels) {
      // The label's number plus one, as 0 means no text. Where two labels light the same pixel the
      // later one keeps it; that pair is already flagged.
      text[index(p)] = static_cast<std::uint8_t>(i + 1);
      if (ScaleAt(masks, p.x, p.y)) {
        ++overlaps.scalePixels;
        flagged[i] = true;
      }
      const int at = PartAt(masks, p.x, p.y);
      if (at == 0 || (part > 0 && at != part)) crosses = true;
    }
    if (crosses) {
      ++overlaps.frameCrossings;
      flagged[i] = true;
    }
  }
  std::vector<std::uint8_t> counted(text.size(), 0);
  for (const Pixel& d : dots) {
    // Must come before index, where a negative coordinate would select a wrong element.
    if (d.x < 0 || d.y < 0 || d.x >= w || d.y >= h) continue;
    const std::size_t at = index(d);
    if (text[at] == 0 || counted[at] != 0) continue;
    counted[at] = 1;
    ++overlaps.coveredDots;
    flagged[text[at] - 1] = true;
  }
  // A dot between a label's strokes is covered as well as one under them.
  std::vector<std::uint8_t> boxed(text.size(), 0);
  for (const Pixel& d : dots) {
    if (d.x < 0 || d.y < 0 || d.x >= w || d.y >= h || boxed[index(d)] != 0) continue;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (!InBox(labels[i], d)) continue;
      boxed[index(d)] = 1;
      ++overlaps.dotsInBoxes;
      flagged[i] = true;
      break;
    }
  }
  for (const bool f : flagged) overlaps.labelsWithOverlap += f;
}

}  // namespace traseu
