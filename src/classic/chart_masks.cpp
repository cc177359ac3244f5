/*
 * Draws pieces of a chart one at a time into a scratch canvas and turns the lit pixels into
 * per-pixel masks. DrawChartMasks comes first: it sizes the masks, numbers the areas the frame
 * separates and marks the scale. DrawSkyMasks then flags names, figure lines and bright stars on
 * masks of that size. The scratch is cleared between pieces, since a lit pixel does not tell which
 * piece lit it. SkyAt, PartAt and ScaleAt read the results with bounds checks.
 */
#include "classic/chart_masks.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "classic/current_point.h"
#include "classic/field_scale.h"
#include "classic/figures.h"
#include "classic/frame.h"
#include "classic/stars.h"
#include "display/canvas.h"
#include "display/draw_target.h"
#include "display/font.h"
#include "display/graphics.h"
#include "display/record.h"
#include "sky/bright_stars.h"
#include "sky/star_record.h"

namespace traseu {

namespace {

constexpr int kLit = 15;  // the scratch drawing colour: never black, whatever the settings say

// Row-major index; callers check the bounds first. Both factors are widened before the
// multiplication, so it is not done in int.
std::size_t IndexOf(int width, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

// Numbers the 4-connected parts of the pixels not lit in frame; parts that touch the canvas
// edge all get 1. stack is work room for the fill.
void NumberParts(const Canvas& frame, ChartMasks& masks, std::vector<Pixel>& stack) {
  const int w = masks.width;
  const int h = masks.height;
  std::vector<std::int16_t>& part = masks.part;
  // -1: not yet numbered.
  for (std::size_t i = 0; i < part.size(); ++i) {
    // Colour 0 is the only unlit value. frame must hold at least as many pixels as part.
    part[i] = frame.pixels[i] != 0 ? 0 : -1;
  }
  // Flood fill with an explicit stack, so a large area cannot exhaust the call stack.
  auto fill = [&](int sx, int sy, std::int16_t number) {
    stack.clear();
    stack.push_back({sx, sy});
    part[IndexOf(w, sx, sy)] = number;
    while (!stack.empty()) {
      const Pixel p = stack.back();
      stack.pop_back();
      const Pixel next[4] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
      for (const Pixel& n : next) {
        if (n.x < 0 || n.y < 0 || n.x >= w || n.y >= h) continue;
        std::int16_t& at = part[IndexOf(w, n.x, n.y)];
        if (at != -1) continue;
        // Numbered when pushed, not when popped, so no pixel enters the stack twice.
        at = number;
        stack.push_back(n);
      }
    }
  };
  // The edges are filled before the inner scan, so whatever is still -1 afterwards is enclosed by
  // the frame.
  for (int x = 0; x < w; ++x) {
    if (part[IndexOf(w, x, 0)] == -1) fill(x, 0, 1);
    if (part[IndexOf(w, x, h - 1)] == -1) fill(x, h - 1, 1);
  }
  for (int y = 0; y < h; ++y) {
    if (part[IndexOf(w, 0, y)] == -1) fill(0, y, 1);
    if (part[IndexOf(w, w - 1, y)] == -1) fill(w - 1, y, 1);
  }
  std::int16_t next = 2;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // A frame drawn as a grid could enclose more parts than 16 bits count; they share the
      // last number, which only makes the test of leaving one's part weaker there.
      if (part[IndexOf(w, x, y)] == -1) fill(x, y, next);
      // Moves on only when this pixel carries the current number, that is, right after a fill used
      // it: the first enclosed part gets 2, the next one 3. At 32767 it stops.
      if (next < 32767 && part[IndexOf(w, x, y)] == next) ++next;
    }
  }
}

// Marks the box of every text in the scratch record and every lit pixel of the scratch canvas
// in the scale mask.
void MarkScale(const ScratchCanvas& scratch, ChartMasks& masks) {
  const int w = masks.width;
  const int h = masks.height;
  for (std::size_t i = 0; i < masks.scale.size(); ++i) {
    masks.scale[i] = scratch.canvas.pixels[i] != 0 ? 1 : 0;
  }
  char text[256];
  for (const RecordOp& op : scratch.record.ops) {
    if (op.kind != RecordKind::Text) continue;
    // The recorded text is copied out by offset and count and terminated here; beyond 255
    // characters it is cut.
    const std::size_t n = op.count < sizeof text - 1 ? op.count : sizeof text - 1;
    for (std::size_t i = 0; i < n; ++i) text[i] = scratch.record.text[op.first + i];
    text[n] = '\0';
    const TextBox box = TextExtent(text, op.size);
    if (box.width == 0) continue;
    // The whole box is marked, gaps between letters included. With y1 = 10, top = 2 and height =
    // 8, rows 12 to 17 are marked.
    for (int y = op.y1 + box.top; y < op.y1 + box.height; ++y) {
      for (int x = op.x1; x < op.x1 + box.width; ++x) {
        if (x >= 0 && y >= 0 && x < w && y < h) masks.scale[IndexOf(w, x, y)] = 1;
      }
    }
  }
}

// Blacking out each pixel as it is taken means a later call with an overlapping box does not
// return it again. A box wholly off the canvas yields nothing.
void TakeLit(Canvas& from, int x1, int y1, int x2, int y2, std::vector<Pixel>& pixels) {
  if (x1 < 0) x1 = 0;
  if (y1 < 0) y1 = 0;
  if (x2 > from.width - 1) x2 = from.width - 1;
  if (y2 > from.height - 1) y2 = from.height - 1;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      std::uint8_t& p = from.pixels[IndexOf(from.width, x, y)];
      if (p == 0) continue;
      pixels.push_back({x, y});
      p = 0;
    }
  }
}

}  // namespace

void ClearScratch(ScratchCanvas& scratch) {
  scratch.canvas.pixels.assign(scratch.canvas.pixels.size(), 0);
  ClearRecord(scratch.record);
}

void ClearScratch() {
  const std::size_t size =
      static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height);
  // The pixel store is brought to the canvas's size first, because assign below keeps whatever
  // length it finds.
  if (canvas.pixels.size() != size) ResizeCanvas(canvas.width, canvas.height);
  canvas.pixels.assign(canvas.pixels.size(), 0);
  ClearRecord();
}

void DrawChartMasks(const ChartSettings& settings, ScratchCanvas& scratch, ChartMasks& masks) {
  StartScratch(scratch);
  const DrawingInto into(scratch);
  // Only the copy's colour changes: a margin colour of 0 would leave no lit pixels to find.
  ChartSettings lit = settings;
  lit.marginColour = kLit;
  masks.width = scratch.canvas.width;
  masks.height = scratch.canvas.height;
  const std::size_t size =
      static_cast<std::size_t>(masks.width) * static_cast<std::size_t>(masks.height);
  masks.part.assign(size, 0);
  masks.scale.assign(size, 0);
  masks.sky.assign(size, 0);

  SetColor(kLit);
  SetLineStyle(SolidLn, 0, NormWidth);
  DrawFrame(lit);
  std::vector<Pixel> stack;
  NumberParts(scratch.canvas, masks, stack);

  // The frame must be gone before the scale is drawn, or MarkScale would count its lines as scale.
  ClearScratch(scratch);
  if ((settings.layout == Layout::Band)) DrawBandScale(lit);
  if ((settings.layout == Layout::Field)) DrawFieldScale(lit);
  MarkScale(scratch, masks);
  ClearScratch(scratch);
}

namespace {

// Adds flag to masks.sky wherever the scratch canvas is lit, then clears the scratch.
void TakeSky(ScratchCanvas& scratch, ChartMasks& masks, std::uint8_t flag) {
  const std::vector<std::uint8_t>& pixels = scratch.canvas.pixels;
  const std::size_t n = std::min(masks.sky.size(), pixels.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Flags are combined, so a pixel under both a name and a figure line holds 1 | 4 = 5.
    if (pixels[i] != 0) masks.sky[i] = static_cast<std::uint8_t>(masks.sky[i] | flag);
  }
  ClearScratch(scratch);
}

}  // namespace

void DrawSkyMasks(const ChartSettings& settings, const char* catalogue, const char* figures,
                  ScratchCanvas& scratch, ChartMasks& masks) {
  const DrawingInto into(scratch);
  // Sized from part, which is why DrawChartMasks has to run first. If a later step throws, flags
  // already taken stay until the next call resets them here.
  masks.sky.assign(masks.part.size(), 0);
  ChartSettings lit = settings;
  lit.starColour = kLit;
  lit.constellationColour = kLit;
  ClearScratch(scratch);
  if (figures != nullptr) {
    const bool names = AnswerIsYes(settings.namesAnswer);
    const bool lines = AnswerIsYes(settings.figuresAnswer);
    if (names) {
      // Names and lines come from the same call, so each is drawn with the other switched off to
      // give its pixels their own flag.
      std::strcpy(lit.figuresAnswer, "n");
      ResetCurrentPoint();
      DrawConstellations(lit, figures);
      TakeSky(scratch, masks, kSkyName);
    }
    if (lines) {
      // Puts back the answer overwritten for the names pass; without it the lines would stay off.
      std::strcpy(lit.figuresAnswer, settings.figuresAnswer);
      std::strcpy(lit.namesAnswer, "n");
      ResetCurrentPoint();
      DrawConstellations(lit, figures);
      TakeSky(scratch, masks, kSkyLine);
    }
  }
  if (catalogue != nullptr) {
    // The lower limit wins: stars the chart itself leaves out must not block labels, and faint
    // ones it does draw are ignored.
    lit.limitingMagnitude = std::min(settings.limitingMagnitude, kBrightMagnitude);
    ResetCurrentPoint();
    DrawStars(lit, catalogue);
    TakeSky(scratch, masks, kSkyStar);
  }
  ResetCurrentPoint();
  ClearScratch(scratch);
}

std::uint8_t SkyAt(const ChartMasks& masks, int x, int y) {
  // The sky mask may still be empty while width and height are set, hence the extra test.
  if (x < 0 || y < 0 || x >= masks.width || y >= masks.height || masks.sky.empty()) return 0;
  return masks.sky[IndexOf(masks.width, x, y)];
}

int PartAt(const ChartMasks& masks, int x, int y) {
  // -1 cannot be confused with a stored value, as NumberParts leaves every canvas pixel at 0 or
  // above.
  if (x < 0 || y < 0 || x >= masks.width || y >= masks.height) return -1;
  return masks.part[IndexOf(masks.width, x, y)];
}

bool ScaleAt(const ChartMasks& masks, int x, int y) {
  if (x < 0 || y < 0 || x >= masks.width || y >= masks.height) return false;
  return masks.scale[IndexOf(masks.width, x, y)] != 0;
}

void TakeLitPixels(ScratchCanvas& scratch, int x1, int y1, int x2, int y2,
                   std::vector<Pixel>& pixels) {
  TakeLit(scratch.canvas, x1, y1, x2, y2, pixels);
}

void TakeLitPixels(int x1, int y1, int x2, int y2, std::vector<Pixel>& pixels) {
  TakeLit(canvas, x1, y1, x2, y2, pixels);
}

void BoundingBox(const std::vector<Pixel>& pixels, int& x1, int& y1, int& x2, int& y2) {
  // Starts from the first pixel, so an empty list has no valid result. Both ends are inclusive:
  // (3, 7) and (5, 2) give x 3 to 5 and y 2 to 7.
  x1 = x2 = pixels[0].x;
  y1 = y2 = pixels[0].y;
  for (const Pixel& p : pixels) {
    x1 = std::min(x1, p.x);
    x2 = std::max(x2, p.x);
    y1 = std::min(y1, p.y);
    y2 = std::max(y2, p.y);
  }
}

}  // namespace traseu
