/*
 * Turns window input into changes of the label offsets and draws nothing itself: the result bits
 * tell the caller what to refresh. StartLabelEditing has to run first, since it fills the mark
 * points, opening offsets and scale that the other functions read. A press is converted from
 * window to chart pixels, LabelAt picks a label by the boxes its offsets give, and later motion is
 * measured from that press. The selection and the drag live in LabelEditing, the offsets in the
 * caller's LabelCorrections.
 */
#include "driver/label_editing.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "driver/label_options.h"

namespace traseu {

namespace {

// n divided by d (d > 0), rounded down also for a negative n.
int FloorDiv(int n, int d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }

// Chart pixels from the box to (x, y) along the farther axis; 0 inside.
int Distance(const PixelBox& box, int x, int y) {
  // For a box of x 10..20 and y 5..9 the point (23, 11) gives dx 3 and dy 2, so the distance is 3:
  // points equally far form a rectangle round the box, not a circle.
  const int dx = x < box.x1 ? box.x1 - x : (x > box.x2 ? x - box.x2 : 0);
  const int dy = y < box.y1 ? box.y1 - y : (y > box.y2 ? y - box.y2 : 0);
  return std::max(dx, dy);
}

// Narrows only after clamping, so 32767 + 10 stays 32767 instead of wrapping to a negative offset.
std::int16_t Held(long value) {
  return static_cast<std::int16_t>(std::clamp(value, -32768L, 32767L));
}

// Sets label k's offsets; true when they changed.
bool Place(LabelCorrections& corrections, int k, long x, long y) {
  const std::int16_t nx = Held(x);
  const std::int16_t ny = Held(y);
  // Compared after the clamp: a label at the limit pushed further out counts as not moved.
  if (corrections.x[k] == nx && corrections.y[k] == ny) return false;
  corrections.x[k] = nx;
  corrections.y[k] = ny;
  return true;
}

// The next label the chart has after k going by step (+1 or -1), round the thirteen; k itself
// when it is the only one, 0 when there is none.
int NextLabel(const MarkPoints& marks, int k, int step) {
  for (int i = 1; i <= 13; ++i) {
    // The remainder of a negative number is negative in C++, hence the added 13: from k = 1 with
    // step -1, -1 becomes 12 and at is 13.
    const int at = ((k - 1 + step * i) % 13 + 13) % 13 + 1;
    if (marks.seen[at]) return at;
  }
  return 0;
}

}  // namespace

bool SameCorrections(const LabelCorrections& a, const LabelCorrections& b) {
  for (int k = 1; k <= 13; ++k) {
    if (a.x[k] != b.x[k] || a.y[k] != b.y[k]) return false;
  }
  return true;
}

void StartLabelEditing(const ChartSettings& settings, int scale, LabelEditing& editing) {
  // The reset must precede FindMarkPoints, or it would wipe the points just found.
  editing = LabelEditing{};
  FindMarkPoints(settings, editing.marks);
  editing.opened = settings.corrections;
  // FloorDiv divides by the scale, so it may not be 0 or negative.
  editing.scale = scale < 1 ? 1 : scale;
}

int LabelAt(const LabelEditing& editing, const LabelCorrections& corrections, int x, int y) {
  int best = 0;
  int bestDistance = kGrabReach + 1;
  for (int k = 13; k >= 1; --k) {
    if (!editing.marks.seen[k]) continue;
    const DateLabelBoxes boxes =
        DateLabelAt(k, editing.marks.x[k], editing.marks.y[k], corrections.x[k], corrections.y[k]);
    const int d = std::min(Distance(boxes.text, x, y), Distance(boxes.tick, x, y));
    // As k runs downwards, the strict comparison keeps the higher label at equal distance, unless
    // the lower one is selected.
    const bool better = d < bestDistance || (d == bestDistance && k == editing.selected);
    if (better) {
      best = k;
      bestDistance = d;
    }
  }
  return best;
}

unsigned TakeLabelInput(LabelEditing& editing, const WindowInput& input,
                        LabelCorrections& corrections) {
  const int before = editing.selected;
  bool moved = false;
  const int step = input.shift ? kShiftArrowStep : kArrowStep;
  const int k = editing.selected;
  switch (input.event) {
    case WindowEvent::ButtonDown: {
      // Rounding down keeps pixels equally wide on both sides of zero: at scale 3, window x 7 is
      // pixel 2 and -1 is pixel -1, not 0.
      const int x = FloorDiv(input.x, editing.scale);
      const int y = FloorDiv(input.y, editing.scale);
      editing.selected = LabelAt(editing, corrections, x, y);
      editing.dragging = editing.selected != 0;
      editing.pressX = x;
      editing.pressY = y;
      if (editing.dragging) {
        editing.grabX = corrections.x[editing.selected];
        editing.grabY = corrections.y[editing.selected];
      }
      break;
    }
    case WindowEvent::Motion:
      if (!editing.dragging) break;
      // Ends a drag whose release never arrived; otherwise the label would follow a pointer with
      // no button down.
      if (!input.held) {
        editing.dragging = false;
        break;
      }
      // Measured from the press, not the last motion, so rounding does not add up. At scale 2,
      // offset 4 pressed at window x 10 and now at 16 gives 4 + 8 - 5 = 7.
      moved = Place(corrections, k,
                    long{editing.grabX} + FloorDiv(input.x, editing.scale) - editing.pressX,
                    long{editing.grabY} + FloorDiv(input.y, editing.scale) - editing.pressY);
      break;
    case WindowEvent::ButtonUp:
      editing.dragging = false;
      break;
    case WindowEvent::Tab:
      editing.dragging = false;
      editing.selected = NextLabel(editing.marks, k, input.shift ? -1 : 1);
      break;
    case WindowEvent::Left:
    case WindowEvent::Right:
    case WindowEvent::Up:
    case WindowEvent::Down: {
      if (k == 0) break;
      const int dx =
          input.event == WindowEvent::Left ? -step : (input.event == WindowEvent::Right ? step : 0);
      const int dy =
          input.event == WindowEvent::Up ? -step : (input.event == WindowEvent::Down ? step : 0);
      // Kept to learn how far the label really went: at 32760 a step of 10 adds only 7, and the
      // drag base must shift by the same 7.
      const int oldX = corrections.x[k];
      const int oldY = corrections.y[k];
      moved = Place(corrections, k, long{oldX} + dx, long{oldY} + dy);
      // A drag goes on from where the key left the label.
      editing.grabX += corrections.x[k] - oldX;
      editing.grabY += corrections.y[k] - oldY;
      break;
    }
    case WindowEvent::Escape:
      editing.dragging = false;
      // Has to be asked before the assignment below, which makes the two equal. All labels go
      // back, not just the selected one.
      moved = !SameCorrections(corrections, editing.opened);
      corrections = editing.opened;
      break;
    default:
      break;
  }
  return (moved ? kLabelMoved : 0u) | (editing.selected != before ? kLabelSelected : 0u);
}

void LabelEditingTitle(const LabelEditing& editing, const LabelCorrections& corrections,
                       const char* base, char* title, std::size_t size) {
  if (size == 0) return;
  const int k = editing.selected;
  if (k == 0) {
    std::snprintf(title, size, "%s", base);
    return;
  }
  std::snprintf(title, size, "%s - %s: x=%d y=%d", base, LabelName(k).c_str(), corrections.x[k],
                corrections.y[k]);
}

}  // namespace traseu
