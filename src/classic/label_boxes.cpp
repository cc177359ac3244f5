/*
 * Locates the date marks of a track and the pixels their labels cover. The walk hands each date to
 * a callback, which projects it into the shared current point and reads the pixel back from there.
 * Label boxes come from text extents alone and need no walk.
 */
#include "classic/label_boxes.h"

#include <algorithm>

#include "classic/current_point.h"
#include "classic/number_text.h"
#include "classic/track.h"
#include "display/font.h"

namespace traseu {

namespace {

struct MarkScan {
  const ChartSettings* settings = nullptr;
  MarkPoints* marks = nullptr;
  std::vector<Pixel>* dots = nullptr;
};

void ScanPoint(const TrackDate& date, void* context) {
  MarkScan& scan = *static_cast<MarkScan*>(context);
  ProjectTrackPoint(*scan.settings, date.day);
  const int x = currentPoint.x;
  const int y = currentPoint.y;
  if (scan.dots != nullptr) scan.dots->push_back({x, y});
  auto note = [&](int k) {
    MarkPoints& marks = *scan.marks;
    // The first point to reach a mark keeps it.
    if (marks.seen[k]) return;
    marks.seen[k] = true;
    marks.x[k] = x;
    marks.y[k] = y;
  };
  if (date.monthMark) {
    // A date can carry several marks at one point: firstMark 3 with month 5 notes 3, 4 and 5.
    for (int k = date.firstMark; k <= date.month; ++k) note(k);
  }
  if (date.yearEnd) note(13);
}

// Grows box to hold the lit pixels of text written with its corner at (x, y).
void AddText(PixelBox& box, bool& empty, const char* text, int x, int y) {
  const TextBox extent = TextExtent(text, kMarkTextSize);
  if (extent.width == 0) return;
  const PixelBox lit{x + extent.left, y + extent.top, x + extent.width - 1, y + extent.height - 1};
  // Merging with the initial corner (0, 0) would stretch the box to the canvas origin.
  if (empty) {
    box = lit;
    empty = false;
    return;
  }
  box.x1 = std::min(box.x1, lit.x1);
  box.y1 = std::min(box.y1, lit.y1);
  box.x2 = std::max(box.x2, lit.x2);
  box.y2 = std::max(box.y2, lit.y2);
}

}  // namespace

void FindMarkPoints(const ChartSettings& settings, MarkPoints& marks, std::vector<Pixel>* dots) {
  // Only marks is cleared; dots is appended to.
  marks = MarkPoints{};
  if ((settings.layout == Layout::Band) || (settings.layout == Layout::Field)) {
    MarkScan scan{&settings, &marks, dots};
    WalkTrackDates(settings.year, settings.step, ScanPoint, &scan);
  }
  ResetCurrentPoint();
}

DateLabelBoxes DateLabelAt(int k, int x, int y, int dx, int dy) {
  DateLabelBoxes boxes;
  char t[2 + 21];
  IntegerText(MarkMonthText(k), 2, t);
  const int ax = x + dx;
  const int ay = y + dy + kMarkTextDrop;
  bool empty = true;
  AddText(boxes.text, empty, MarkDayText(k), ax - MarkDayTextShift(k), ay);
  AddText(boxes.text, empty, t, ax, ay);
  // The tick ignores dx and the size of dy: a negative dy points it up, 0 counts as down.
  boxes.tick =
      dy < 0 ? PixelBox{x, y - kMarkTickLength, x, y} : PixelBox{x, y, x, y + kMarkTickLength};
  return boxes;
}

}  // namespace traseu
