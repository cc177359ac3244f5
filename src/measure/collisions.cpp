#include "measure/collisions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "almanac/page_geometry.h"
#include "almanac/page_render.h"

namespace traseu::almanac {

namespace {

// A coverage raster of one region of the page.
struct Mask {
  Box region;
  int width = 0;
  int height = 0;
  double perMm = 1;
  std::vector<unsigned char> a;
  bool On(int x, int y) const { return a[static_cast<std::size_t>(y) * width + x] >= 96; }
};

Mask Render(const FlatPage& flat, const Box& region, double perMm, const RenderFilter& filter) {
  Mask m;
  m.region = region;
  m.perMm = perMm;
  m.width = std::max(1, static_cast<int>(std::ceil(region.Width() * perMm)));
  m.height = std::max(1, static_cast<int>(std::ceil(region.Height() * perMm)));
  m.a = Rasterise(flat, filter, region.left, region.top, perMm, m.width, m.height);
  return m;
}

int Common(const Mask& a, const Mask& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.a.size(); ++i) n += (a.a[i] >= 96 && b.a[i] >= 96) ? 1 : 0;
  return n;
}

bool IsPlacedText(const PageItem& item) {
  return item.kind == PageItem::Kind::Text &&
         (item.layer == Layer::Names || item.layer == Layer::Labels ||
          item.layer == Layer::StarNames);
}

RenderFilter Only(int item) {
  RenderFilter f;
  f.onlyItem = item;
  f.halos = false;
  f.paper = false;
  return f;
}

RenderFilter Layers(std::initializer_list<Layer> layers) {
  RenderFilter f;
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
  const double pixel = 1 / (pxPerMm * pxPerMm);
  std::vector<int> texts;
  for (std::size_t i = 0; i < page.items.size(); ++i)
    if (IsPlacedText(page.items[i])) texts.push_back(static_cast<int>(i));
  c.texts = static_cast<int>(texts.size());
  RenderFilter bright = Layers({Layer::Stars});
  bright.brightOnly = true;
  for (std::size_t n = 0; n < texts.size(); ++n) {
    const PageItem& item = page.items[static_cast<std::size_t>(texts[n])];
    const Box region = Grow(item.box, 0.5);
    const Mask ink = Render(flat, region, pxPerMm, Only(texts[n]));
    for (std::size_t m = n + 1; m < texts.size(); ++m) {
      const PageItem& other = page.items[static_cast<std::size_t>(texts[m])];
      const Box near = Grow(other.box, 0.5);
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
        const double px = region.left + (x + 0.5) / pxPerMm;
        const double py = region.top + (y + 0.5) / pxPerMm;
        bool inside = false;
        for (const Box& b : page.sky)
          inside = inside || (px > b.left && px < b.right && py > b.top && py < b.bottom);
        if (!inside) ++frame;
      }
    }
    if (frame > 0) ++c.crossingFrame;
    c.worstOverlap = std::max({c.worstOverlap, track * pixel, stars * pixel, frame * pixel});
  }
  return c;
}

}  // namespace traseu::almanac
