#pragma once

namespace traseu {

// The graphics operations the chart calls, drawing into the canvas of the drawing target and
// appending each operation to its record: the program-wide canvas and the record for the vector
// exports, unless a DrawingInto (display/draw_target.h) points them at a scratch canvas.
// Coordinates are pixels, origin top left, y downwards; anything off the canvas is clipped
// without error, for any int coordinates. A colour outside 0..15 is taken modulo 16 into 0..15
// (-1 gives 15).

enum LineStyle { SolidLn = 0, DottedLn = 1 };
enum { NormWidth = 1, SolidFill = 1, SmallFont = 2, HorizDir = 0 };

// Opens the graphics screen: clears the canvas to black, solid style, normal thickness,
// colour 15, current position (0, 0), fill solid 15, text size 4. driver 0 means detect; mode
// comes back as 0. The path ("bgi") is accepted and not used: nothing is loaded from it.
// Opens the window that shows the canvas when a display is there (OpenWindow); without one the
// canvas is drawn off-screen all the same.
void InitGraph(int& driver, int& mode, const char* path);

// Starts the graphics screen afresh as InitGraph does (the canvas black, the record empty, every
// setting as InitGraph leaves it) while it stays open: the window stays as it is and shows the
// canvas again at the next PresentCanvas. For a chart drawn again in the same window.
void RestartGraph();

// Ends the graphics screen and closes its window (the canvas keeps its pixels for export).
void CloseGraph();

// Largest x and y of the target's canvas (639 and 479 at 640 by 480).
int GetMaxX();
int GetMaxY();

void SetColor(int colour);

// style SolidLn or DottedLn; pattern and thickness are accepted as the chart passes them (0, 1).
// The dotted pattern lights a pixel when its coordinate along the line's major axis is even, so
// a segment drawn twice or backwards lights the same pixels.
void SetLineStyle(int style, unsigned pattern, int thickness);

// Draws from (x1, y1) to (x2, y2), both end points included, the same pixels whichever end
// comes first, in the current colour and line style.
void Line(int x1, int y1, int x2, int y2);

// Current position for LineTo; LineTo draws a Line from it and moves it.
void MoveTo(int x, int y);
void LineTo(int x, int y);

// The outline: four Lines through the corners.
void Rectangle(int x1, int y1, int x2, int y2);

// One pixel in the given colour (not the current colour).
void PutPixel(int x, int y, int colour);

void SetFillStyle(int pattern, int colour);

// Fills the 4-connected region around (x, y) with the fill colour, up to pixels of the border
// colour; only the border colour stops it. A seed on a border pixel or off the canvas fills
// nothing.
void FloodFill(int x, int y, int border);

// font SmallFont, direction HorizDir, size 4 (digits about 7 pixels high) or 5 (a quarter
// larger).
void SetTextStyle(int font, int direction, int size);

// Writes text in the stroked font, current colour; (x, y) is the top left corner of its box.
void OutTextXY(int x, int y, const char* text);

}  // namespace traseu
