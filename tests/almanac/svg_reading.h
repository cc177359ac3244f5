#pragma once
#include <string>
#include <vector>

namespace traseu::test {

// Reading back the almanac's SVG, as its writer lays it out: one <g id="NAME" class="NAME"> a
// layer (groups never nested), the clip paths in <defs>, numbers in millimetres.

// The body of the group with that id; empty when there is none.
std::string Group(const std::string& svg, const std::string& id);

struct Rect {
  double x, y, w, h;
};
// The rectangles of the first clip path.
std::vector<Rect> ClipRects(const std::string& svg);
// The ids of the clip paths, in order.
std::vector<std::string> ClipPathIds(const std::string& svg);

struct Circle {
  double x, y, r;
};
std::vector<Circle> Circles(const std::string& group);

struct Xy {
  double x, y;
};
// The points each path of a group passes through (every move, line end and curve end), one list
// a path; a fill's subpaths run on in its list.
std::vector<std::vector<Xy>> PathPoints(const std::string& group);
// The same split at every move: for each path its subpaths (of moves and lines only, as the
// writer gives fills, boundaries and figures), each the list of its points.
std::vector<std::vector<std::vector<Xy>>> Subpaths(const std::string& group);

// A <text> element: its origin, size (mm), whether italic, and its characters as written.
struct Text {
  double x = 0, y = 0, size = 0;
  bool italic = false;
  std::string text;
};
std::vector<Text> Texts(const std::string& group);

// The value of attribute name in the element that starts at the given offset of text ("" when
// the element has none).
std::string Attribute(const std::string& text, std::size_t element, const std::string& name);

}  // namespace traseu::test
