/*
 * Turns a finished page into SVG text by appending to one string, front to back, and hands that
 * string to the output file in one go. PageSvg writes the root element, the clip region and the
 * paper, then walks the layers in number order and passes the items of each to Item, which picks
 * the markup by the item's kind. The small helpers append to the same string, so the order of
 * calls is the order of the markup and, since SVG paints in document order, of the painting.
 */
#include "almanac/svg_writer.h"

#include <string>

#include "almanac/page_render.h"
#include "almanac/page_stack.h"
#include "almanac/svg_number.h"
#include "almanac/text_family.h"
#include "base/output_file.h"

namespace traseu::almanac {

// The names stand in the order of Layer's values, because the value itself is the index; a layer
// added or moved there needs the same change here. A name too few would compile and leave a null
// pointer at the end of the table. The index is not range-checked.
const char* LayerName(Layer layer) {
  static constexpr const char* kNames[kLayerCount] = {
      "milky-way", "grid",   "boundaries", "figures",     "stars", "names",
      "starnames", "track",  "events",     "labels",      "frame", "scales",
      "locator",   "titles", "key",        "events-table"};
  return kNames[static_cast<int>(layer)];
}

namespace {

void Number(std::string& out, double v) { AppendDecimal3(out, v); }

std::string Hex(const Colour& c) {
  std::string text;
  AppendHexColour(text, c);
  return text;
}

// Works byte by byte, which suits UTF-8: the bytes of a multi-byte character are never equal to
// these ASCII ones. The apostrophe can pass as it is because the attributes written here are
// enclosed in double quotes.
void Escaped(std::string& out, const std::string& text) {
  for (char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += ch;
    }
  }
}

void Point2(std::string& out, const Point& p) {
  Number(out, p.x);
  out += ' ';
  Number(out, p.y);
}

// A halo as a paper-coloured stroke twice its width, painted under the fill.
void Halo(std::string& out, const PageItem& item, const char* more) {
  if (item.haloWidth <= 0) return;
  out += " stroke=\"" + Hex(item.haloColour) + "\" stroke-width=\"";
  // A stroke is centred on the outline, so its inner half disappears under the fill. A halo of 0.3
  // mm therefore needs a stroke of 0.6 mm to show 0.3 mm outside the shape.
  Number(out, 2 * item.haloWidth);
  out += "\"";
  out += more;
  out += " paint-order=\"stroke\"";
}

// The item's class attribute, " class=\"near-sun\"", or nothing.
std::string ClassOf(const PageItem& item) {
  if (item.svgClass.empty()) return "";
  std::string out = " class=\"";
  Escaped(out, item.svgClass);
  return out + "\"";
}

void Item(std::string& out, const PageItem& item) {
  // The class after the element's own attributes, with the clip.
  const std::string clip = ClassOf(item) + (item.clipToSky ? " clip-path=\"url(#sky)\"" : "");
  switch (item.kind) {
    case PageItem::Kind::Disc:
      out += "<circle cx=\"";
      Number(out, item.centre.x);
      out += "\" cy=\"";
      Number(out, item.centre.y);
      out += "\" r=\"";
      Number(out, item.diameter / 2);
      out += "\" fill=\"" + Hex(item.colour) + "\"";
      Halo(out, item, "");
      out += clip;
      out += "/>\n";
      break;
    case PageItem::Kind::Path:
      out += "<path d=\"";
      for (const PathStep& step : item.steps) {
        switch (step.kind) {
          case PathStep::Kind::Move:
            out += "M";
            Point2(out, step.c[0]);
            break;
          case PathStep::Kind::Line:
            out += "L";
            Point2(out, step.c[0]);
            break;
          case PathStep::Kind::Curve:
            out += "C";
            Point2(out, step.c[0]);
            out += ' ';
            Point2(out, step.c[1]);
            out += ' ';
            Point2(out, step.c[2]);
            break;
        }
      }
      // A filled path has no stroke, so its line width and dashes are ignored. With the even-odd
      // rule a contour inside another one leaves a hole, whichever way the two are drawn.
      if (item.fill) {
        out += "\" fill=\"" + Hex(item.colour) + "\" fill-rule=\"evenodd\" stroke=\"none\"";
        out += clip;
        out += "/>\n";
        break;
      }
      out += "\" fill=\"none\" stroke=\"" + Hex(item.colour) + "\" stroke-width=\"";
      Number(out, item.lineWidth);
      // The stroke-width value is still open here, and each of the three branches begins with the
      // quote that closes it. A dash list wins over the single dash length, which serves as both
      // mark and gap: 2 gives "2.000 2.000". Only the single-length form keeps SVG's default butt
      // caps; round caps would lengthen its marks at both ends.
      if (!item.dashes.empty()) {
        out += "\" stroke-dasharray=\"";
        for (std::size_t i = 0; i < item.dashes.size(); ++i) {
          if (i > 0) out += ' ';
          Number(out, item.dashes[i]);
        }
        out += "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
      } else if (item.dash > 0) {
        out += "\" stroke-dasharray=\"";
        Number(out, item.dash);
        out += ' ';
        Number(out, item.dash);
        out += "\"";
      } else {
        out += "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
      }
      out += clip;
      out += "/>\n";
      break;
    case PageItem::Kind::Text:
      out += "<text x=\"";
      Number(out, item.origin.x);
      out += "\" y=\"";
      Number(out, item.origin.y);
      out += "\" font-size=\"";
      // Sizes are held in points, but a user unit of this document is a millimetre, so the size is
      // converted like any other length.
      Number(out, item.size * kMmPerPoint);
      out += "\"";
      if (item.weight == TextWeight::Bold) out += " font-weight=\"bold\"";
      if (item.slant == TextSlant::Italic) out += " font-style=\"italic\"";
      out += " fill=\"" + Hex(item.colour) + "\"";
      Halo(out, item, " stroke-linejoin=\"round\"");
      out += clip;
      out += ">";
      Escaped(out, item.text);
      out += "</text>\n";
      break;
  }
}

}  // namespace

std::string PageSvg(const Page& page) {
  // The recursion ends only if StackedPage gives a page with nothing following it.
  if (!page.following.empty()) return PageSvg(StackedPage(page));
  std::string out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" ";
  // The paper as printed; a turned sheet goes onto it in one group turned a quarter.
  const double paperWidth = page.turned ? page.height : page.width;
  // Width and height in mm equal the viewBox's numbers, which is what makes one user unit one
  // millimetre.
  const double paperHeight = page.turned ? page.width : page.height;
  out += "width=\"";
  Number(out, paperWidth);
  out += "mm\" height=\"";
  Number(out, paperHeight);
  out += "mm\" viewBox=\"0 0 ";
  Number(out, paperWidth);
  out += ' ';
  Number(out, paperHeight);
  out += "\" font-family=\"";
  out += kTextFamily;
  out += "\">\n<defs><clipPath id=\"sky\">";
  // The clip region is the union of these rectangles. With no rectangle it is empty, and items
  // clipped to it do not show at all.
  for (const Box& b : page.sky) {
    out += "<rect x=\"";
    Number(out, b.left);
    out += "\" y=\"";
    Number(out, b.top);
    out += "\" width=\"";
    Number(out, b.Width());
    out += "\" height=\"";
    Number(out, b.Height());
    out += "\"/>";
  }
  out += "</clipPath></defs>\n<rect id=\"paper\" width=\"100%\" height=\"100%\" fill=\"" +
         Hex(page.paper) + "\"/>\n";
  if (page.turned) {
    // Maps a page point (x, y) to (y, width - x) on the paper. For a page 297 wide and 210 high,
    // (0, 0) lands at (0, 297), the paper's lower left corner, and (297, 210) at (210, 0), the
    // upper right.
    out += "<g id=\"turned\" transform=\"translate(0 ";
    Number(out, page.width);
    out += ") rotate(-90)\">\n";
  }
  // Every layer gets its group, even an empty one. The items are scanned once per layer, so they
  // need not be sorted by layer; within a layer they keep their order.
  for (int layer = 0; layer < kLayerCount; ++layer) {
    const char* name = LayerName(static_cast<Layer>(layer));
    out += std::string("<g id=\"") + name + "\" class=\"" + name + "\">\n";
    // A run of items of one group of their own stands in a group inside the layer's.
    const std::string* open = nullptr;
    for (const PageItem& item : page.items) {
      if (static_cast<int>(item.layer) != layer) continue;
      // Groups in the order a, a, b, none give one group for both a's, one for b, and the last
      // item directly in the layer. Items of other layers are skipped before this test, so they
      // don't break a run.
      if (open != nullptr && *open != item.group) {
        out += "</g>\n";
        open = nullptr;
      }
      if (open == nullptr && !item.group.empty()) {
        out += "<g id=\"";
        Escaped(out, item.group);
        out += std::string("\" class=\"") + name + " ";
        Escaped(out, item.group);
        out += "\">\n";
        open = &item.group;
      }
      Item(out, item);
    }
    if (open != nullptr) out += "</g>\n";
    out += "</g>\n";
  }
  if (page.turned) out += "</g>\n";
  out += "</svg>\n";
  return out;
}

void WritePageSvg(const Page& page, const char* path) {
  // The text is complete before the output is begun, so an exception while composing comes before
  // any work on the file.
  const std::string text = PageSvg(page);
  WriteOutputWhole(path, kCannotWritePage, [&](OutputFile& file) {
    return WriteToOutputFile(&file, reinterpret_cast<const unsigned char*>(text.data()),
                             static_cast<unsigned int>(text.size()));
  });
}

}  // namespace traseu::almanac
