#pragma once
#include <cstddef>

#include "classic/label_boxes.h"
#include "display/window.h"
#include "sky/chart_settings.h"

namespace traseu {

// Moving the date labels of the chart in the window while it waits for Enter: which label is
// selected or dragged, and what each input of the window does to the corrections. Offsets are
// chart pixels; the window shows each chart pixel as a scale by scale block.

// How far from a label's texts or tick, in chart pixels, a press still takes the label.
constexpr int kGrabReach = 2;
// Chart pixels an arrow key moves the selected label, and with Shift.
constexpr int kArrowStep = 1;
constexpr int kShiftArrowStep = 10;

struct LabelEditing {
  MarkPoints marks;         // the points of the chart's marks
  LabelCorrections opened;  // the offsets the chart opened with: Esc puts them back
  int scale = 1;            // window pixels per chart pixel, at least 1
  int selected = 0;         // the selected label 1..13, 0 for none
  bool dragging = false;    // the left button holds the selected label
  int pressX = 0;           // the chart pixel under the pointer when the drag began
  int pressY = 0;
  int grabX = 0;  // the dragged label's offsets then
  int grabY = 0;
};

// Starts the editing of the chart of settings shown at scale: notes its marks' points (one walk
// of its track, FindMarkPoints) and the offsets it opened with; nothing selected.
void StartLabelEditing(const ChartSettings& settings, int scale, LabelEditing& editing);

// The label whose texts or tick lie nearest to chart pixel (x, y), at most kGrabReach away
// (0 inside), with the corrections given; on a tie the selected label, then the one drawn last
// (the higher k). 0 when none is that near. Only labels the chart has count.
int LabelAt(const LabelEditing& editing, const LabelCorrections& corrections, int x, int y);

// What an input did: bits of the result of TakeLabelInput.
enum : unsigned {
  kLabelMoved = 1,     // the corrections changed: the chart is to be drawn again
  kLabelSelected = 2,  // another label (or none) is selected
};

// Takes one input of the window into the corrections and the editing:
// - ButtonDown selects the label under the pointer (LabelAt of the chart pixel there; none
//   there: nothing selected) and starts dragging it.
// - Motion with the button held moves the dragged label with the pointer: its offsets become
//   those at the press plus the chart pixels between the one under the pointer now and the one
//   under it at the press (window pixels divided by the scale, rounded down, so the remainder
//   is kept: a drag of D window pixels moves D / scale pixels whenever D is a multiple of the
//   scale). ButtonUp, or Motion without the button, ends the drag.
// - Tab selects the next label the chart has (the first after 13 or when none is selected),
//   Shift+Tab the one before.
// - The arrows move the selected label kArrowStep pixels, kShiftArrowStep with Shift; up is a
//   smaller y. Nothing without a selection.
// - Esc ends a drag and puts back the offsets the chart opened with; the selection stays.
// Offsets are held to -32768..32767. Gives kLabelMoved and kLabelSelected as they apply.
unsigned TakeLabelInput(LabelEditing& editing, const WindowInput& input,
                        LabelCorrections& corrections);

// True when the 13 labels have the same offsets in both.
bool SameCorrections(const LabelCorrections& a, const LabelCorrections& b);

// The window title while labels are edited: base alone when none is selected, else base and the
// selected label with its offsets, "traseu - VENUS 2024 - eticheta 3 (1. 3): x=5 y=-12". Cut to
// size bytes with its end.
void LabelEditingTitle(const LabelEditing& editing, const LabelCorrections& corrections,
                       const char* base, char* title, std::size_t size);

}  // namespace traseu
