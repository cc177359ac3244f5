/*
 * Reads values out of SVG text by plain string search, with no XML parsing, so it depends on the
 * exact spelling and spacing the writer uses. Group cuts out one layer's body, and the readers for
 * circles, paths and texts take that body. Each finds its elements by offset through Elements,
 * then pulls values from the tag at that offset through Attribute. Nothing is kept between calls.
 */
#include "almanac/svg_reading.h"

#include <sstream>

namespace traseu::test {

namespace {

// Each element <tag ...> of text, by its offset.
std::vector<std::size_t> Elements(const std::string& text, const std::string& tag) {
  std::vector<std::size_t> at;
  // The trailing space keeps a longer tag name from matching, and means that a tag without
  // attributes is not found.
  const std::string open = "<" + tag + " ";
  for (std::size_t i = text.find(open); i != std::string::npos; i = text.find(open, i + 1))
    at.push_back(i);
  return at;
}

// A missing attribute comes back as "", on which std::stod throws std::invalid_argument, so it
// fails the calling test instead of reading as 0.
double Number(const std::string& text, std::size_t element, const std::string& name) {
  return std::stod(Attribute(text, element, name));
}

}  // namespace

std::string Attribute(const std::string& text, std::size_t element, const std::string& name) {
  const std::size_t end = text.find('>', element);
  // The leading space makes the name match whole: "x" must not be found inside cx="5".
  const std::string key = " " + name + "=\"";
  const std::size_t at = text.find(key, element);
  // The search runs on past this tag, so a hit beyond its end belongs to a later element.
  if (at == std::string::npos || at > end) return "";
  const std::size_t from = at + key.size();
  return text.substr(from, text.find('"', from) - from);
}

std::string Group(const std::string& svg, const std::string& id) {
  // The class must equal the id, so a group whose class lists two names is not found.
  const std::string open = "<g id=\"" + id + "\" class=\"" + id + "\">";
  const std::size_t start = svg.find(open);
  if (start == std::string::npos) return "";
  const std::size_t end = svg.find("</g>", start);
  return svg.substr(start + open.size(), end - start - open.size());
}

std::vector<Rect> ClipRects(const std::string& svg) {
  std::vector<Rect> rects;
  const std::size_t from = svg.find("<clipPath");
  if (from == std::string::npos) return rects;
  const std::string clip = svg.substr(from, svg.find("</clipPath>", from) - from);
  for (std::size_t e : Elements(clip, "rect"))
    rects.push_back({Number(clip, e, "x"), Number(clip, e, "y"), Number(clip, e, "width"),
                     Number(clip, e, "height")});
  return rects;
}

std::vector<std::string> ClipPathIds(const std::string& svg) {
  std::vector<std::string> ids;
  for (std::size_t e : Elements(svg, "clipPath")) ids.push_back(Attribute(svg, e, "id"));
  return ids;
}

std::vector<Circle> Circles(const std::string& group) {
  std::vector<Circle> circles;
  for (std::size_t e : Elements(group, "circle"))
    circles.push_back({Number(group, e, "cx"), Number(group, e, "cy"), Number(group, e, "r")});
  return circles;
}

std::vector<std::vector<Xy>> PathPoints(const std::string& group) {
  std::vector<std::vector<Xy>> paths;
  for (std::size_t e : Elements(group, "path")) {
    std::string d = Attribute(group, e, "d");
    std::vector<Xy> points;
    // Each step: a letter, then its numbers; the last two are where it ends.
    std::vector<double> v;
    auto flush = [&] {
      if (v.size() >= 2) points.push_back({v[v.size() - 2], v[v.size() - 1]});
      v.clear();
    };
    // With each letter made a comma, "M20 12L80 12" splits into "", "20 12" and "80 12"; the empty
    // first step adds no point. A curve's six numbers must be parted by spaces, to stay in one
    // step.
    for (char& ch : d) {
      if (ch == 'M' || ch == 'L' || ch == 'C') ch = ',';
    }
    std::istringstream steps(d);
    for (std::string step; std::getline(steps, step, ',');) {
      std::istringstream in(step);
      for (double n; in >> n;) v.push_back(n);
      flush();
    }
    paths.push_back(points);
  }
  return paths;
}

std::vector<std::vector<std::vector<Xy>>> Subpaths(const std::string& group) {
  std::vector<std::vector<std::vector<Xy>>> paths;
  for (std::size_t e : Elements(group, "path")) {
    const std::string d = Attribute(group, e, "d");
    std::vector<std::vector<Xy>> subpaths;
    std::string token;
    // One turn past the end acts as a closing 'M', so the last point is stored too.
    for (std::size_t i = 0; i <= d.size(); ++i) {
      const char ch = i < d.size() ? d[i] : 'M';
      if (ch != 'M' && ch != 'L') {
        token += ch;
        continue;
      }
      // The pending point goes in before a move opens the next subpath: "M1 2L3 4M5 6" gives
      // (1,2), (3,4) and then (5,6) alone.
      if (!token.empty() && !subpaths.empty()) {
        std::istringstream in(token);
        Xy p{};
        in >> p.x >> p.y;
        subpaths.back().push_back(p);
      }
      if (ch == 'M' && i < d.size()) subpaths.emplace_back();
      token.clear();
    }
    paths.push_back(subpaths);
  }
  return paths;
}

std::vector<Text> Texts(const std::string& group) {
  std::vector<Text> texts;
  for (std::size_t e : Elements(group, "text")) {
    Text t;
    t.x = Number(group, e, "x");
    t.y = Number(group, e, "y");
    t.size = Number(group, e, "font-size");
    t.italic = Attribute(group, e, "font-style") == "italic";
    const std::size_t from = group.find('>', e) + 1;
    // References such as &amp; are left unresolved.
    t.text = group.substr(from, group.find("</text>", from) - from);
    texts.push_back(t);
  }
  return texts;
}

}  // namespace traseu::test
