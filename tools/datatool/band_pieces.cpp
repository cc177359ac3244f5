#include "band_pieces.h"

#include <algorithm>
#include <cmath>

namespace traseu::data {

namespace {

struct Cut {
  double t = 0;         // along the segment, 0 at its first end, 1 at its second
  bool atSeam = false;  // a crossing of 0h or 12h
  double seam = 0;      // the right ascension crossed, a multiple of 12 (unwrapped)
  bool atClip = false;  // a crossing of +-38
  double clip = 0;
};

// A right ascension difference wrapped to -12..12 hours: figure segments take the short way.
double Wrapped(double hours) { return hours - 24.0 * std::nearbyint(hours / 24.0); }

// The position of a cut point on the strip that gets it.
SkyPoint OnStrip(double alpha, double delta, bool upperStrip) {
  double a = alpha - 24.0 * std::floor(alpha / 24.0);  // 0 <= a < 24
  if (upperStrip) {
    if (a < 6.0) a += 24.0;  // 0h seen from the upper strip is its left edge, 24h
    a = std::clamp(a, kUpperSeamAlpha, 24.0);
  } else {
    a = std::clamp(a, 0.0, 12.0);
  }
  return SkyPoint{a, delta};
}

}  // namespace

void CutForBand(const FigureGraph& figure, FigureGraph& upper, FigureGraph& lower) {
  upper = FigureGraph{};
  lower = FigureGraph{};
  for (const auto& [i, j] : figure.segments) {
    const SkyPoint& a = figure.vertices[i];
    const SkyPoint& b = figure.vertices[j];
    const double alphaA = a.alpha;
    const double alphaB = a.alpha + Wrapped(b.alpha - a.alpha);  // unwrapped next to alphaA
    const auto alphaAt = [&](double t) { return alphaA + t * (alphaB - alphaA); };
    const auto deltaAt = [&](double t) { return a.delta + t * (b.delta - a.delta); };

    // Clip at +-38: the part of the segment with |delta| <= 38.
    Cut first{0.0};
    Cut last{1.0};
    bool outside = false;
    for (const double bound : {kBandClipDelta, -kBandClipDelta}) {
      const auto beyond = [&](double d) { return bound > 0 ? d > bound : d < bound; };
      const bool aBeyond = beyond(a.delta);
      const bool bBeyond = beyond(b.delta);
      if (aBeyond && bBeyond) outside = true;
      if (aBeyond == bBeyond) continue;
      const double t = (bound - a.delta) / (b.delta - a.delta);
      Cut& end = aBeyond ? first : last;
      if (aBeyond ? t > end.t : t < end.t) end = Cut{t, false, 0.0, true, bound};
    }
    if (outside || !(first.t < last.t)) continue;

    // Split where the part crosses a multiple of 12h.
    std::vector<Cut> cuts{first};
    const double from = alphaAt(first.t);
    const double to = alphaAt(last.t);
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    for (double seam = 12.0 * std::floor(low / 12.0) + 12.0; seam < high; seam += 12.0) {
      if (seam <= low) continue;
      cuts.push_back(Cut{(seam - alphaA) / (alphaB - alphaA), true, seam, false, 0.0});
    }
    cuts.push_back(last);
    std::sort(cuts.begin(), cuts.end(), [](const Cut& p, const Cut& q) { return p.t < q.t; });

    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
      const Cut& p = cuts[k];
      const Cut& q = cuts[k + 1];
      if (!(p.t < q.t)) continue;
      const double middle = alphaAt(0.5 * (p.t + q.t));
      const bool upperStrip = middle - 24.0 * std::floor(middle / 24.0) >= 12.0;
      const auto pointAt = [&](const Cut& cut) {
        if (cut.t == 0.0 && !cut.atClip) return OnStrip(a.alpha, a.delta, upperStrip);
        if (cut.t == 1.0 && !cut.atClip) return OnStrip(b.alpha, b.delta, upperStrip);
        const double alpha = cut.atSeam ? cut.seam : alphaAt(cut.t);
        const double delta = cut.atClip ? cut.clip : deltaAt(cut.t);
        return OnStrip(alpha, delta, upperStrip);
      };
      AddSegment(upperStrip ? upper : lower, pointAt(p), pointAt(q));
    }
  }
}

}  // namespace traseu::data
