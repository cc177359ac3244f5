#pragma once
#include <string>
#include <vector>

namespace traseu::almanac {

// The almanac page as a list of drawing items in millimetres, origin at the top left corner of
// the paper, y downwards. The PDF, PNG and SVG are all drawn from one Page.

struct Point {
  double x = 0;
  double y = 0;
};

// An upright rectangle, millimetres.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
};

// What an item is, for the SVG's groups and for the measurements; in drawing order.
// The page's layers in painting order, each an SVG group of its name.
enum class Layer {
  MilkyWay,
  Grid,
  Boundaries,
  Figures,
  Stars,
  Names,
  StarNames,
  Track,
  Events,
  Labels,
  Frame,
  Scales,
  Locator,
  Titles,
  Key,
  EventsTable,
};
constexpr int kLayerCount = 16;

// "grid", "figures", ... as the SVG groups are named.
const char* LayerName(Layer layer);

// One step of a path: move to, line to, or a cubic Bezier curve (two control points, then the
// end point in c[2]).
struct PathStep {
  enum class Kind { Move, Line, Curve } kind = Kind::Move;
  Point c[3];
};

enum class TextWeight { Normal, Bold };
// Upright, or italic (a star's Latin Bayer letter).
enum class TextSlant { Upright, Italic };

struct PageItem {
  enum class Kind { Disc, Path, Text } kind = Kind::Disc;
  Layer layer = Layer::Grid;
  bool clipToSky = false;  // drawn only inside the frame's rectangles
  Colour colour;           // the disc's or text's fill, the path's stroke
  bool bright = false;     // a star disc that names and labels must keep off
  // Disc: centre and diameter; a halo of haloWidth around it in haloColour (none when 0).
  Point centre;
  double diameter = 0;
  // Path: its steps, stroked at lineWidth, dashed when dash > 0 (dash and gap of that length,
  // square ends). A pattern in dashes instead (when not empty) alternates on and off lengths,
  // mm, from an on one, each on length with round ends that reach half the width beyond it, so
  // that an on length of 0 is a round dot. With fill, filled in colour instead (even-odd: a
  // point inside an odd number of its closed subpaths is painted) and not stroked.
  std::vector<PathStep> steps;
  double lineWidth = 0;
  double dash = 0;
  std::vector<double> dashes;
  bool fill = false;
  // Text: one line in the text face at size points, its left end at origin.x, its baseline at
  // origin.y; box holds its logical extents on the page (ascent to descent, advance width).
  std::string text;
  double size = 0;
  TextWeight weight = TextWeight::Normal;
  TextSlant slant = TextSlant::Upright;
  Point origin;
  Box box;
  // Disc and text: a paper-coloured border this wide (mm) around the ink; none when 0.
  double haloWidth = 0;
  Colour haloColour;
  // The class of the item's element in the SVG ("near-sun"); none when empty.
  std::string svgClass;
  // The SVG group of its own inside its layer's group ("track-3": <g id="track-3"
  // class="track track-3">), for items that belong together; empty: none. The items of one
  // group follow each other in the page's order.
  std::string group;
};

struct Page {
  double width = 0;  // mm, the sheet as drawn
  double height = 0;
  // The sheet turned a quarter counter-clockwise onto paper height by width mm (PageLayout).
  bool turned = false;
  Colour paper;
  std::vector<Box> sky;         // the frame's rectangles (one for a field, two strips for the band)
  std::vector<PageItem> items;  // in drawing order
  // Pages printed after this one in the PDF (the year's events table, when the chart leaves no
  // room for it); the SVG carries them below this one (StackedPage), the PNG leaves them out.
  std::vector<Page> following;
};

// Points to millimetres.
constexpr double kMmPerPoint = 25.4 / 72;

}  // namespace traseu::almanac
