// Moving the date labels in the window, without a window: what each button, pointer and key input
// does to the offsets, the selection and the title.
#include "driver/label_editing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "classic/label_boxes.h"
#include "measure/year_chart_settings.h"

namespace traseu {
namespace {

// Marks of months 1..10 only (as with a step of 100 days), 40 pixels apart on a row.
LabelEditing TenMarks(int scale) {
  // Nothing is selected and no drag is running at first. Months 11 to 13 stay unseen, so the tests
  // can tell a label the chart has from a slot that merely exists.
  LabelEditing editing;
  editing.scale = scale;
  for (int k = 1; k <= 10; ++k) {
    editing.marks.seen[k] = true;
    // Label 2's mark is at x = 80, the chart column that the drag cases below press on; moving the
    // marks means redoing those cases.
    editing.marks.x[k] = 40 * k;
    editing.marks.y[k] = 100;
  }
  return editing;
}

// held is true by default, so a plain Motion stands for a move with the button down. A test that
// wants the button up must say so.
WindowInput Input(WindowEvent event, int x = 0, int y = 0, bool shift = false, bool held = true) {
  WindowInput input;
  input.event = event;
  input.x = x;
  input.y = y;
  input.shift = shift;
  input.held = held;
  return input;
}

// The pointer fields of a key are left at (0, 0). A key pressed in mid-drag must therefore not be
// read as the pointer jumping to the corner.
WindowInput Key(WindowEvent event, bool shift = false) { return Input(event, 0, 0, shift); }

// A chart pixel inside label k's texts.
void TextPixel(const LabelEditing& editing, const LabelCorrections& c, int k, int& x, int& y) {
  // The boxes follow the offsets as well as the mark, so the pixel has to be worked out from the
  // current corrections, not from those the chart opened with.
  const DateLabelBoxes boxes =
      DateLabelAt(k, editing.marks.x[k], editing.marks.y[k], c.x[k], c.y[k]);
  x = (boxes.text.x1 + boxes.text.x2) / 2;
  y = (boxes.text.y1 + boxes.text.y2) / 2;
}

// Presses the button on label k's texts (at scale 2); (x, y) the chart pixel pressed.
void PressOn(LabelEditing& editing, LabelCorrections& c, int k, int& x, int& y) {
  // x and y are results, so that the caller can place later motions relative to the press. The
  // factor 2 is fixed, so editing must come from TenMarks(2).
  TextPixel(editing, c, k, x, y);
  TakeLabelInput(editing, Input(WindowEvent::ButtonDown, 2 * x, 2 * y), c);
}

TEST(LabelDrag, MovesByTheChartPixelsThePointerCrossesAndExactlyByDOverScale) {
  // Any scale, any place of the press within its block, a drag of D window pixels made of
  // one-pixel steps: a multiple of the scale moves exactly D / scale, none lost on the way.
  for (int scale = 1; scale <= 4; ++scale) {
    // The press is tried on each window pixel of the block that one chart pixel covers, since a
    // remainder lost or counted twice would show only from some of them.
    for (int within = 0; within < scale; ++within) {
      for (int d = -5 * scale; d <= 5 * scale; d += scale) {
        SCOPED_TRACE(testing::Message() << "scale " << scale << " press at +" << within
                                        << " in its block, drag " << d);
        LabelEditing editing = TenMarks(scale);
        LabelCorrections c;
        // Offsets other than zero at the start show that a drag adds to what is there instead of
        // replacing it.
        c.x[4] = 7;
        c.y[4] = -3;
        editing.opened = c;
        int x = 0, y = 0;
        TextPixel(editing, c, 4, x, y);
        const int px = x * scale + within;
        const int py = y * scale + within;
        EXPECT_EQ(TakeLabelInput(editing, Input(WindowEvent::ButtonDown, px, py), c),
                  unsigned{kLabelSelected});
        EXPECT_EQ(editing.selected, 4);
        const int step = d < 0 ? -1 : 1;
        // i runs from one step to d itself, in the direction of d. For d = 0 the start already
        // equals the end, so the press is followed by the release alone.
        for (int i = step; i != d + step && d != 0; i += step) {
          // y goes the other way and twice as far, so a mix-up of the axes or of a sign cannot
          // pass.
          TakeLabelInput(editing, Input(WindowEvent::Motion, px + i, py - 2 * i), c);
        }
        TakeLabelInput(editing, Input(WindowEvent::ButtonUp, px + d, py - 2 * d), c);
        // At scale 3 a drag of -6 takes x from 7 to 5 and y from -3 to 1. The divisions are exact
        // because d is a multiple of the scale.
        EXPECT_EQ(c.x[4], 7 + d / scale);
        EXPECT_EQ(c.y[4], -3 - 2 * d / scale);
        // The other labels stay.
        for (int k = 1; k <= 13; ++k) {
          if (k == 4) continue;
          EXPECT_EQ(c.x[k], 0) << k;
          EXPECT_EQ(c.y[k], 0) << k;
        }
      }
    }
  }
}

TEST(LabelDrag, KeepsTheRemainderOfEachBlockAndFollowsThePointerPastTheWindow) {
  struct Case {
    const char* what;
    int scale, pressX, moveX;
    // The chart pixels moved: the block of moveX less the block of pressX, each being the window
    // pixel over the scale, rounded down. At scale 3, 242 is in block 80 and 244 in block 81, so
    // the label moves 1. Past the left edge, -3 at scale 2 is in block -2, which gives -2 - 80 =
    // -82; rounding toward zero would give -81.
    int want;
  };
  // Label 2's texts reach from chart x = 76 on; presses at column 80.
  const Case cases[] = {
      {"half a block more is nothing yet", 2, 160, 161, 0},
      {"the pointer crosses into the next block", 2, 161, 162, 1},
      {"three pixels at scale 3 from the block's last pixel", 3, 242, 245, 1},
      {"two at scale 3 from its last pixel cross one edge", 3, 242, 244, 1},
      {"two at scale 3 from its first pixel stay", 3, 240, 242, 0},
      {"left past the window's edge", 2, 160, -3, -82},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LabelEditing editing = TenMarks(c.scale);
    LabelCorrections corrections;
    int x = 0, y = 0;
    TextPixel(editing, corrections, 2, x, y);
    const int py = y * c.scale;
    TakeLabelInput(editing, Input(WindowEvent::ButtonDown, c.pressX, py), corrections);
    // The case means nothing unless the press took label 2, so a miss stops the test here and
    // shows where the texts were.
    ASSERT_EQ(editing.selected, 2) << "pressed at " << c.pressX / c.scale << ", texts at " << x;
    const unsigned done =
        TakeLabelInput(editing, Input(WindowEvent::Motion, c.moveX, py), corrections);
    EXPECT_EQ(corrections.x[2], c.want);
    EXPECT_EQ(corrections.y[2], 0);
    // A motion that stays within its block changes no offset and must report nothing, not an empty
    // move.
    EXPECT_EQ(done, c.want != 0 ? unsigned{kLabelMoved} : 0u);
  }
}

TEST(LabelDrag, EndsOnReleaseOnMotionWithoutTheButtonAndOnEsc) {
  for (const WindowInput end :
       {Input(WindowEvent::ButtonUp, 0, 0), Input(WindowEvent::Motion, 500, 300, false, false),
        Input(WindowEvent::Escape)}) {
    SCOPED_TRACE(static_cast<int>(end.event));
    LabelEditing editing = TenMarks(2);
    LabelCorrections c;
    int x = 0, y = 0;
    PressOn(editing, c, 6, x, y);
    // Ten window pixels at scale 2 are five chart pixels.
    TakeLabelInput(editing, Input(WindowEvent::Motion, 2 * x + 10, 2 * y), c);
    ASSERT_EQ(c.x[6], 5);
    TakeLabelInput(editing, end, c);
    EXPECT_FALSE(editing.dragging);
    // Taken after the ending input, because Esc itself puts offsets back. What is compared is only
    // whether the next motion still moves the label.
    const LabelCorrections after = c;
    EXPECT_EQ(TakeLabelInput(editing, Input(WindowEvent::Motion, 2 * x + 40, 2 * y + 40), c), 0u);
    EXPECT_TRUE(SameCorrections(c, after));
    EXPECT_EQ(editing.selected, 6);  // still selected for the keys
  }
}

TEST(LabelDrag, APressAwayFromEveryLabelSelectsNothingAndMovesNothing) {
  LabelEditing editing = TenMarks(1);
  LabelCorrections c;
  // A label is selected beforehand, so the press on empty chart has something to clear and reports
  // a change of selection.
  editing.selected = 3;
  EXPECT_EQ(TakeLabelInput(editing, Input(WindowEvent::ButtonDown, 60, 300), c),
            unsigned{kLabelSelected});
  EXPECT_EQ(editing.selected, 0);
  // The button counts as held here, yet no drag began, so the motion has nothing to move.
  EXPECT_EQ(TakeLabelInput(editing, Input(WindowEvent::Motion, 90, 320), c), 0u);
  EXPECT_EQ(TakeLabelInput(editing, Key(WindowEvent::Right, true), c), 0u);
  EXPECT_TRUE(SameCorrections(c, LabelCorrections{}));
}

TEST(LabelKeys, TabGoesRoundTheLabelsTheChartHas) {
  LabelEditing editing = TenMarks(1);
  LabelCorrections c;
  // From none: Tab the first, Shift+Tab the last the chart has (10: no 11, 12, 13).
  EXPECT_EQ(TakeLabelInput(editing, Key(WindowEvent::Tab, true), c), unsigned{kLabelSelected});
  // Going backwards from none passes over the unseen 13, 12 and 11.
  EXPECT_EQ(editing.selected, 10);
  EXPECT_EQ(TakeLabelInput(editing, Key(WindowEvent::Tab), c), unsigned{kLabelSelected});
  EXPECT_EQ(editing.selected, 1);
  for (int k = 2; k <= 10; ++k) {
    TakeLabelInput(editing, Key(WindowEvent::Tab), c);
    EXPECT_EQ(editing.selected, k);
  }
  TakeLabelInput(editing, Key(WindowEvent::Tab), c);
  EXPECT_EQ(editing.selected, 1);
  TakeLabelInput(editing, Key(WindowEvent::Tab, true), c);
  EXPECT_EQ(editing.selected, 10);
  TakeLabelInput(editing, Key(WindowEvent::Tab, true), c);
  EXPECT_EQ(editing.selected, 9);
  EXPECT_TRUE(SameCorrections(c, LabelCorrections{}));
  // With all thirteen: Shift+Tab from none is the year-end label, Tab after it the first.
  LabelEditing all = TenMarks(1);
  // Only seen is set for the three: Tab goes by that flag and needs no position.
  for (int k = 11; k <= 13; ++k) all.marks.seen[k] = true;
  TakeLabelInput(all, Key(WindowEvent::Tab, true), c);
  EXPECT_EQ(all.selected, 13);
  TakeLabelInput(all, Key(WindowEvent::Tab), c);
  EXPECT_EQ(all.selected, 1);
  all.selected = 0;
  TakeLabelInput(all, Key(WindowEvent::Tab), c);
  EXPECT_EQ(all.selected, 1);
  // A chart with one label keeps it; one with none selects nothing.
  LabelEditing one;
  one.marks.seen[13] = true;
  TakeLabelInput(one, Key(WindowEvent::Tab), c);
  EXPECT_EQ(one.selected, 13);
  // The search comes back round to 13 itself. The selection is unchanged, so nothing is reported.
  EXPECT_EQ(TakeLabelInput(one, Key(WindowEvent::Tab), c), 0u);
  EXPECT_EQ(one.selected, 13);
  LabelEditing none;
  EXPECT_EQ(TakeLabelInput(none, Key(WindowEvent::Tab), c), 0u);
  EXPECT_EQ(none.selected, 0);
}

TEST(LabelKeys, ArrowsMoveTheSelectedLabelOneOrTenPixels) {
  struct Case {
    WindowEvent key;
    bool shift;
    int dx, dy;
  };
  const Case cases[] = {
      {WindowEvent::Left, false, -1, 0}, {WindowEvent::Right, false, 1, 0},
      {WindowEvent::Up, false, 0, -1},   {WindowEvent::Down, false, 0, 1},
      {WindowEvent::Left, true, -10, 0}, {WindowEvent::Right, true, 10, 0},
      {WindowEvent::Up, true, 0, -10},   {WindowEvent::Down, true, 0, 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(k.key) << (k.shift ? " shift" : ""));
    // Arrows count chart pixels whatever the scale; at scale 3 a step wrongly divided or
    // multiplied by it would show.
    LabelEditing editing = TenMarks(3);
    LabelCorrections c;
    c.x[5] = 2;
    c.y[5] = 3;
    // Without a selection the arrows do nothing.
    EXPECT_EQ(TakeLabelInput(editing, Key(k.key, k.shift), c), 0u);
    EXPECT_EQ(c.x[5], 2);
    editing.selected = 5;
    EXPECT_EQ(TakeLabelInput(editing, Key(k.key, k.shift), c), unsigned{kLabelMoved});
    EXPECT_EQ(c.x[5], 2 + k.dx);
    EXPECT_EQ(c.y[5], 3 + k.dy);
    EXPECT_EQ(c.x[4], 0);
    EXPECT_EQ(c.y[6], 0);
  }
}

TEST(LabelKeys, OffsetsStopAtTheSixteenBitRange) {
  LabelEditing editing = TenMarks(1);
  LabelCorrections c;
  // Ten more would be 32775, past the range. The offset stops at 32767, and those two pixels still
  // count as a move; the next press changes nothing and reports 0.
  c.x[2] = 32765;
  c.y[2] = -32760;
  editing.selected = 2;
  EXPECT_EQ(TakeLabelInput(editing, Key(WindowEvent::Right, true), c), unsigned{kLabelMoved});
  EXPECT_EQ(c.x[2], 32767);
  EXPECT_EQ(TakeLabelInput(editing, Key(WindowEvent::Right), c), 0u);
  EXPECT_EQ(c.x[2], 32767);
  // -32760 - 10 would be -32770, so the offset stops at -32768 instead of wrapping round to a
  // positive one.
  TakeLabelInput(editing, Key(WindowEvent::Up, true), c);
  EXPECT_EQ(c.y[2], -32768);
}

TEST(LabelKeys, AnArrowDuringADragMovesTheLabelAndTheDragGoesOnFromThere) {
  LabelEditing editing = TenMarks(2);
  LabelCorrections c;
  int x = 0, y = 0;
  PressOn(editing, c, 3, x, y);
  TakeLabelInput(editing, Input(WindowEvent::Motion, 2 * x + 4, 2 * y), c);
  TakeLabelInput(editing, Key(WindowEvent::Down, true), c);
  EXPECT_EQ(c.x[3], 2);
  EXPECT_EQ(c.y[3], 10);
  // This motion adds only the travel since the last one, 2 across and 1 down, so y goes from 10 to
  // 11. Reckoned from the offsets at the press, y would be 1 and the arrow's ten pixels lost.
  TakeLabelInput(editing, Input(WindowEvent::Motion, 2 * x + 8, 2 * y + 2), c);
  EXPECT_EQ(c.x[3], 4);
  EXPECT_EQ(c.y[3], 11);
}

TEST(LabelKeys, EscPutsBackEveryOffsetTheChartOpenedWithAndKeepsTheSelection) {
  LabelEditing editing = TenMarks(2);
  LabelCorrections c;
  for (int k = 1; k <= 13; ++k) {
    // Each label gets its own pair of offsets, so one restored from the wrong label or set to zero
    // is noticed.
    c.x[k] = static_cast<std::int16_t>(k);
    c.y[k] = static_cast<std::int16_t>(-k);
  }
  // The copy must be made before the first edit, as it is what Esc goes back to.
  editing.opened = c;
  TakeLabelInput(editing, Key(WindowEvent::Tab), c);
  TakeLabelInput(editing, Key(WindowEvent::Right, true), c);
  TakeLabelInput(editing, Key(WindowEvent::Tab), c);
  TakeLabelInput(editing, Key(WindowEvent::Up), c);
  int x = 0, y = 0;
  PressOn(editing, c, 7, x, y);
  // Label 7 goes from (7, -7) to (-8, 18). With labels 1 and 2 moved by keys, Esc has three labels
  // to put back, and a drag still running.
  TakeLabelInput(editing, Input(WindowEvent::Motion, 2 * x - 30, 2 * y + 50), c);
  ASSERT_FALSE(SameCorrections(c, editing.opened));
  EXPECT_EQ(TakeLabelInput(editing, Key(WindowEvent::Escape), c), unsigned{kLabelMoved});
  EXPECT_TRUE(SameCorrections(c, editing.opened));
  EXPECT_EQ(c.x[1], 1);
  EXPECT_EQ(c.y[2], -2);
  EXPECT_EQ(c.x[7], 7);
  EXPECT_EQ(editing.selected, 7);
  // Nothing more to put back.
  EXPECT_EQ(TakeLabelInput(editing, Key(WindowEvent::Escape), c), 0u);
}

TEST(LabelHit, TakesTheNearestLabelWithinReachTheSelectedOneOnATie) {
  ChartSettings settings = YearChartSettings(2, 2024);
  LabelEditing editing;
  StartLabelEditing(settings, 2, editing);
  LabelCorrections c = settings.corrections;
  int checked = 0;
  for (int k = 1; k <= 13; ++k) {
    ASSERT_TRUE(editing.marks.seen[k]);
    const DateLabelBoxes b = DateLabelAt(k, editing.marks.x[k], editing.marks.y[k], c.x[k], c.y[k]);
    // A label well apart from the others: the edges of its reach decide.
    bool apart = true;
    for (int j = 1; j <= 13; ++j) {
      if (j == k) continue;
      const DateLabelBoxes o =
          DateLabelAt(j, editing.marks.x[j], editing.marks.y[j], c.x[j], c.y[j]);
      for (const PixelBox& box : {o.text, o.tick}) {
        // True when the other box overlaps or touches this label's texts widened by 12 pixels on
        // each side. Such a neighbour could take a press near the edge, so the edge checks would
        // not be about label k alone.
        if (box.x2 >= b.text.x1 - 12 && box.x1 <= b.text.x2 + 12 && box.y2 >= b.text.y1 - 12 &&
            box.y1 <= b.text.y2 + 12)
          apart = false;
      }
    }
    SCOPED_TRACE(k);
    EXPECT_EQ(LabelAt(editing, c, (b.text.x1 + b.text.x2) / 2, b.text.y2), k);
    EXPECT_EQ(LabelAt(editing, c, b.tick.x1, b.tick.y2 - 1), k);
    // Crowded labels are still checked on their own texts and tick, but not at the edges of their
    // reach.
    if (!apart) continue;
    ++checked;
    // The reach is inclusive and holds on the diagonal too; one pixel beyond it on either axis
    // finds no label.
    EXPECT_EQ(LabelAt(editing, c, b.text.x1 - kGrabReach, b.text.y1 - kGrabReach), k);
    EXPECT_EQ(LabelAt(editing, c, b.text.x2 + kGrabReach, b.text.y1), k);
    EXPECT_EQ(LabelAt(editing, c, b.text.x1 - kGrabReach - 1, b.text.y1), 0);
    EXPECT_EQ(LabelAt(editing, c, b.text.x1, b.text.y2 + kGrabReach + 1), 0);
  }
  // Without this the edge checks could all be skipped and the test would still pass.
  EXPECT_GE(checked, 4);
  // Label 5's texts laid over label 4's: the later drawn wins, unless 4 is selected.
  const DateLabelBoxes four =
      DateLabelAt(4, editing.marks.x[4], editing.marks.y[4], c.x[4], c.y[4]);
  // The difference of the marks cancels label 5's own position and puts it on mark 4, so the pixel
  // below lies in the texts of both and distance cannot decide.
  c.x[5] = static_cast<std::int16_t>(editing.marks.x[4] - editing.marks.x[5]);
  c.y[5] = static_cast<std::int16_t>(editing.marks.y[4] - editing.marks.y[5]);
  const int x = (four.text.x1 + four.text.x2) / 2;
  const int y = (four.text.y1 + four.text.y2) / 2;
  EXPECT_EQ(LabelAt(editing, c, x, y), 5);
  editing.selected = 4;
  EXPECT_EQ(LabelAt(editing, c, x, y), 4);
}

TEST(LabelTitle, NamesTheSelectedLabelAndItsOffsets) {
  LabelEditing editing = TenMarks(1);
  LabelCorrections c;
  c.x[3] = 5;
  c.y[3] = -12;
  c.x[13] = -300;
  char title[128];
  // With no label selected the title is passed on unchanged, although some offsets are not zero.
  LabelEditingTitle(editing, c, "traseu - VENUS 2024", title, sizeof title);
  EXPECT_STREQ(title, "traseu - VENUS 2024");
  editing.selected = 3;
  LabelEditingTitle(editing, c, "traseu - VENUS 2024", title, sizeof title);
  EXPECT_STREQ(title, "traseu - VENUS 2024 - eticheta 3 (1. 3): x=5 y=-12");
  editing.selected = 13;
  LabelEditingTitle(editing, c, "traseu - 2024", title, sizeof title);
  EXPECT_STREQ(title, "traseu - 2024 - eticheta 13 (31.): x=-300 y=0");
  char shortTitle[12];
  LabelEditingTitle(editing, c, "traseu - 2024", shortTitle, sizeof shortTitle);
  // Twelve bytes hold eleven characters and the closing zero, so a title too long is cut short and
  // still ends properly.
  EXPECT_STREQ(shortTitle, "traseu - 20");
}

}  // namespace
}  // namespace traseu
