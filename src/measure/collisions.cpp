/*
 * Measures how far the inks of a laid-out page run into each other. Items or layers are drawn
 * separately into small rasters of one region, and the pixels that both cover are counted.
 * MeasureCollisions flattens the page once, then takes each placed text against the later texts,
 * the track, the bright stars, the frame and the events' marks; a second pass takes the texts of
 * titles and keys against the furniture around them. The counters tell how many texts or pairs are
 * affected, worstOverlap how large the largest single overlap is.
 */
#include "measure/collisions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "almanac/page_geometry.h"
#include "almanac/page_render.h"
#include "almanac/page_stack.h"

namespace traseu::almanac {

namespace {

// A coverage raster of one region of the page.
struct Mask {
  Box region;
  int width = 0;
  int height = 0;
  double perMm = 1;
  std::vector<unsigned char> a;
  // The bytes lie row by row. Ink starts at a value of 96, so fainter edge pixels do not count;
  // Common uses the same threshold and the two must stay equal.
  bool On(int x, int y) const { return a[static_cast<std::size_t>(y) * width + x] >= 96; }
};

// Sizes are rounded up so that the raster covers the whole region: 10.2 mm at 8 pixels per mm
// gives 82 pixels. An empty region still gets one pixel.
Mask Render(const FlatPage& flat, const Box& region, double perMm, const RenderFilter& filter) {
  Mask m;
  m.region = region;
  m.perMm = perMm;
  m.width = std::max(1, static_cast<int>(std::ceil(region.Width() * perMm)));
  m.height = std::max(1, static_cast<int>(std::ceil(region.Height() * perMm)));
  m.a = Rasterise(flat, filter, region.left, region.top, perMm, m.width, m.height);
  return m;
}

// Compares pixels by index alone, so both masks must come from the same region and the same perMm;
// b is read up to the size of a.
int Common(const Mask& a, const Mask& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.a.size(); ++i) n += (a.a[i] >= 96 && b.a[i] >= 96) ? 1 : 0;
  return n;
}

bool IsPlacedText(const PageItem& item) {
  return item.kind == PageItem::Kind::Text &&
         (item.layer == Layer::Names || item.layer == Layer::Labels ||
          item.layer == Layer::StarNames || item.layer == Layer::Events);
}

// An event's symbol or leader: the ink of the events' layer that is no text.
bool IsEventInk(const PageItem& item) {
  return item.layer == Layer::Events && item.kind != PageItem::Kind::Text;
}

bool IsFurniture(const PageItem& item) {
  return item.layer == Layer::Titles || item.layer == Layer::Key || item.layer == Layer::Scales;
}

// The box an item's ink lies in: a text's box, a disc with its halo, a path's points grown by
// its width.
Box Bounds(const PageItem& item) {
  switch (item.kind) {
    case PageItem::Kind::Text:
      return Grow(item.box, item.haloWidth);
    case PageItem::Kind::Disc:
      return Grow({item.centre.x, item.centre.y, item.centre.x, item.centre.y},
                  item.diameter / 2 + item.haloWidth);
    case PageItem::Kind::Path:
      break;
  }
  // Starts inverted, so the first point sets all four sides.
  Box b{1e300, 1e300, -1e300, -1e300};
  for (const PathStep& step : item.steps) {
    for (const Point& p : step.c) {
      // A Curve step widens the box by every point in c, any other step by c[0] alone.
      if (&p != &step.c[0] && step.kind != PathStep::Kind::Curve) break;
      b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x),
           std::max(b.bottom, p.y)};
    }
  }
  return Grow(b, item.lineWidth);
}

// Halos and paper are switched off so that they do not count as ink of the item.
RenderFilter Only(int item) {
  RenderFilter f;
  f.onlyItem = item;
  f.halos = false;
  f.paper = false;
  return f;
}

RenderFilter Layers(std::initializer_list<Layer> layers) {
  RenderFilter f;
  // Cleared first, so that the layers listed are the only ones switched on.
  for (bool& on : f.layers) on = false;
  for (Layer l : layers) f.layers[static_cast<int>(l)] = true;
  f.halos = false;
  f.paper = false;
  return f;
}

}  // namespace

Collisions MeasureCollisions(const Page& page, double pxPerMm) {
  Collisions c;
  FlatPage flat;
  Flatten(page, flat);
  // The area of one pixel in square millimetres, 1/64 at 8 pixels per mm; it turns pixel counts
  // into worstOverlap.
  const double pixel = 1 / (pxPerMm * pxPerMm);
  std::vector<int> texts;
  std::vector<int> eventInk;
  for (std::size_t i = 0; i < page.items.size(); ++i) {
    if (IsPlacedText(page.items[i])) texts.push_back(static_cast<int>(i));
    if (IsEventInk(page.items[i])) eventInk.push_back(static_cast<int>(i));
  }
  c.texts = static_cast<int>(texts.size());
  RenderFilter bright = Layers({Layer::Stars});
  bright.brightOnly = true;
  for (std::size_t n = 0; n < texts.size(); ++n) {
    const PageItem& item = page.items[static_cast<std::size_t>(texts[n])];
    // Every raster compared with this text is drawn over this same region, as Common needs.
    const Box region = Grow(item.box, 0.5);
    const Mask ink = Render(flat, region, pxPerMm, Only(texts[n]));
    // Starting after n takes each pair of texts once.
    for (std::size_t m = n + 1; m < texts.size(); ++m) {
      const PageItem& other = page.items[static_cast<std::size_t>(texts[m])];
      const Box near = Grow(other.box, 0.5);
      // A cheap test on the boxes first, since each comparison that follows costs a rendering.
      if (near.left > region.right || near.right < region.left || near.top > region.bottom ||
          near.bottom < region.top)
        continue;
      const int common = Common(ink, Render(flat, region, pxPerMm, Only(texts[m])));
      if (common > 0) ++c.textPairs;
      c.worstOverlap = std::max(c.worstOverlap, common * pixel);
    }
    const int track = Common(ink, Render(flat, region, pxPerMm, Layers({Layer::Track})));
    if (track > 0) ++c.overTrack;
    const int stars = Common(ink, Render(flat, region, pxPerMm, bright));
    if (stars > 0) ++c.overBrightStars;
    int frame = Common(ink, Render(flat, region, pxPerMm, Layers({Layer::Frame})));
    // Ink outside every rectangle of the frame crosses it too.
    for (int y = 0; y < ink.height; ++y) {
      for (int x = 0; x < ink.width; ++x) {
        if (!ink.On(x, y)) continue;
        // The pixel's centre in page millimetres: pixel 3 at 8 pixels per mm, in a region starting
        // at 20, lies at 20.4375. A centre exactly on a rectangle's edge counts as outside.
        const double px = region.left + (x + 0.5) / pxPerMm;
        const double py = region.top + (y + 0.5) / pxPerMm;
        bool inside = false;
        for (const Box& b : page.sky)
          inside = inside || (px > b.left && px < b.right && py > b.top && py < b.bottom);
        if (!inside) ++frame;
      }
    }
    if (frame > 0) ++c.crossingFrame;
    int marks = 0;
    for (int e : eventInk) {
      const PageItem& mark = page.items[static_cast<std::size_t>(e)];
      if (!Overlap(Grow(ItemExtent(mark), 0.1), region)) continue;
      // The paper disc under a symbol is no ink.
      if (mark.kind == PageItem::Kind::Disc && mark.colour.r == page.paper.r &&
          mark.colour.g == page.paper.g && mark.colour.b == page.paper.b)
        continue;
      // Marks are drawn one at a time, which lets the paper discs be passed over; ink under two
      // marks adds to the sum twice.
      marks += Common(ink, Render(flat, region, pxPerMm, Only(e)));
    }
    if (marks > 0) ++c.overEventMarks;
    c.worstOverlap =
        std::max({c.worstOverlap, track * pixel, stars * pixel, frame * pixel, marks * pixel});
  }
  // The titles and keys: each of their texts against every other item around it.
  for (std::size_t i = 0; i < page.items.size(); ++i) {
    const PageItem& item = page.items[i];
    if (item.kind != PageItem::Kind::Text ||
        (item.layer != Layer::Titles && item.layer != Layer::Key))
      continue;
    ++c.furnitureTexts;
    const Box region = Grow(item.box, 0.5);
    const Mask ink = Render(flat, region, pxPerMm, Only(static_cast<int>(i)));
    int touching = 0;
    for (std::size_t j = 0; j < page.items.size(); ++j) {
      // Bounds stands in for the item's box here, as the neighbour may be a disc or a path. Since
      // j runs over all the items, two title texts that touch each raise furnitureTouching, unlike
      // the pairs above.
      if (j == i || !IsFurniture(page.items[j]) || !Overlap(Bounds(page.items[j]), region))
        continue;
      touching += Common(ink, Render(flat, region, pxPerMm, Only(static_cast<int>(j))));
    }
    if (touching > 0) ++c.furnitureTouching;
    c.worstOverlap = std::max(c.worstOverlap, touching * pixel);
  }
  return c;
}

}  // namespace traseu::almanac
