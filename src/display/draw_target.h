#pragma once
#include "display/canvas.h"
#include "display/graphics_state.h"
#include "display/record.h"

namespace traseu {

// Where the graphics operations draw: the canvas they light and the record they append to.
// Both always point somewhere.
struct DrawTarget {
  Canvas* canvas;
  GraphicsRecord* record;
};

// The one program-wide target: the program-wide canvas and record, except while a
// DrawingInto lives.
extern DrawTarget drawTarget;

// A canvas, record and graphics settings of one's own, for drawing parts of a chart alone and
// reading back what they light, away from the program-wide canvas and record (which the window
// shows and the vector exports replay). Its record is always kept.
struct ScratchCanvas {
  Canvas canvas;
  GraphicsRecord record;
  GraphicsState state;
};

// Gives scratch the size of the program-wide canvas, all black, its record empty and kept, its
// settings as InitGraph leaves them. Allocates.
void StartScratch(ScratchCanvas& scratch);

// While it lives, every graphics operation (and GetMaxX, GetMaxY) works on scratch: its pixels,
// its record and its settings (colour, line style, fill, text size, position for LineTo); at
// its end the target and the settings drawn with before come back, and the settings scratch
// was left with stay in scratch for the next DrawingInto on it. The program-wide canvas, record
// and settings are not touched meanwhile. May nest; inside one on the same scratch it changes
// nothing.
class DrawingInto {
 public:
  explicit DrawingInto(ScratchCanvas& scratch);
  ~DrawingInto();
  DrawingInto(const DrawingInto&) = delete;
  DrawingInto& operator=(const DrawingInto&) = delete;

 private:
  ScratchCanvas& scratch_;
  DrawTarget before_;
  GraphicsState settingsBefore_;
  bool switched_;
};

}  // namespace traseu
