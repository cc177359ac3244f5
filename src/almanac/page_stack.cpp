/*
 * Joins a page and its followers into one tall page by measuring the extent of each follower's
 * items and shifting them below what is already stacked.
 */
#include "almanac/page_stack.h"

#include <algorithm>

#include "almanac/page_geometry.h"

namespace traseu::almanac {

namespace {

// Shifts every position an item may carry, whatever its kind, so the box stays in step with the
// drawing.
void MoveItem(PageItem& item, double dy) {
  item.centre.y += dy;
  item.origin.y += dy;
  item.box = Shift(item.box, {0, dy});
  for (PathStep& step : item.steps) {
    for (Point& p : step.c) p.y += dy;
  }
}

}  // namespace

Box ItemExtent(const PageItem& item) {
  switch (item.kind) {
    case PageItem::Kind::Disc: {
      const double r = item.diameter / 2 + item.haloWidth;
      return {item.centre.x - r, item.centre.y - r, item.centre.x + r, item.centre.y + r};
    }
    case PageItem::Kind::Path: {
      if (item.steps.empty()) return {};
      Box b{1e300, 1e300, -1e300, -1e300};
      for (const PathStep& step : item.steps) {
        // A curve counts all three of its points, other steps only the first, as the rest carry no
        // position.
        const int points = step.kind == PathStep::Kind::Curve ? 3 : 1;
        for (int k = 0; k < points; ++k) {
          b.left = std::min(b.left, step.c[k].x);
          b.top = std::min(b.top, step.c[k].y);
          b.right = std::max(b.right, step.c[k].x);
          b.bottom = std::max(b.bottom, step.c[k].y);
        }
      }
      return Grow(b, item.lineWidth / 2);
    }
    case PageItem::Kind::Text:
      break;
  }
  return Grow(item.box, item.haloWidth);
}

Page StackedPage(const Page& page) {
  Page stacked = page;
  stacked.following.clear();
  for (const Page& next : page.following) {
    // Followers of a follower are stacked into it first.
    const Page flat = StackedPage(next);
    // Without items top would stay at 1e300 and ruin the height.
    if (flat.items.empty()) continue;
    double top = 1e300;
    double bottom = -1e300;
    for (const PageItem& item : flat.items) {
      const Box b = ItemExtent(item);
      top = std::min(top, b.top);
      bottom = std::max(bottom, b.bottom);
    }
    // On a 297 mm page, a follower reaching from 10 to 60 moves by 287 to 297..347, and the height
    // becomes 357.
    const double dy = stacked.height - top;
    for (PageItem item : flat.items) {
      MoveItem(item, dy);
      stacked.items.push_back(std::move(item));
    }
    stacked.height += bottom;
  }
  return stacked;
}

}  // namespace traseu::almanac
