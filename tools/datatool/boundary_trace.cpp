#include "boundary_trace.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

#include "base/failure.h"

namespace traseu::data {

namespace {

// A point of the B1875 frame: right ascension and declination in degrees.
struct Frame1875 {
  double alpha = 0;
  double delta = 0;
};

double Wrapped(double degrees) { return degrees - 360.0 * std::nearbyint(degrees / 360.0); }

// ERFA takes its matrices as non-const arrays; these functions only read matrix.
Frame1875 ToFrame(double matrix[3][3], const SkyPoint& point) {
  double v[3];
  eraS2c(point.alpha * 15.0 * ERFA_DD2R, point.delta * ERFA_DD2R, v);
  eraRxp(matrix, v, v);
  double theta = 0, phi = 0;
  eraC2s(v, &theta, &phi);
  return {eraAnp(theta) * ERFA_DR2D, phi * ERFA_DR2D};
}

SkyPoint FromFrame(double matrix[3][3], const Frame1875& point) {
  double v[3];
  eraS2c(point.alpha * ERFA_DD2R, point.delta * ERFA_DD2R, v);
  eraTrxp(matrix, v, v);
  double theta = 0, phi = 0;
  eraC2s(v, &theta, &phi);
  double alpha = eraAnp(theta) * ERFA_DR2D / 15.0;
  if (alpha >= 24.0) alpha -= 24.0;
  return {alpha, phi * ERFA_DR2D};
}

enum class Line { kMeridian, kParallel, kNone };

// The line of the edge a - b and how far its ends lie from it, degrees.
Line LineOf(const Frame1875& a, const Frame1875& b, double& offset) {
  const double alongDelta = std::fabs(b.delta - a.delta);
  const double alongAlpha =
      std::fabs(Wrapped(b.alpha - a.alpha)) * std::cos(0.5 * (a.delta + b.delta) * ERFA_DD2R);
  offset = std::min(alongDelta, alongAlpha);
  if (alongDelta < kOnLineTolerance && alongAlpha < kOnLineTolerance) return Line::kNone;
  if (alongDelta < kOnLineTolerance) return Line::kParallel;
  if (alongAlpha < kOnLineTolerance) return Line::kMeridian;
  return Line::kNone;
}

std::string PlaceText(const SkyPoint& point) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6fh %+.6f", point.alpha, point.delta);
  return text;
}

}  // namespace

void BoundaryFrame(double matrix[3][3]) {
  double jd1 = 0, jd2 = 0;
  eraEpb2jd(kBoundaryEpoch, &jd1, &jd2);
  eraPmat06(jd1, jd2, matrix);
}

BoundaryTrace TraceBorder(const SourceBorder& border, TraceCounts& counts) {
  double matrix[3][3];
  BoundaryFrame(matrix);
  const std::vector<SkyPoint>& source = border.points;
  std::vector<Frame1875> frame;
  for (const SkyPoint& point : source) frame.push_back(ToFrame(matrix, point));

  BoundaryTrace trace{border.first, border.second, {source.front()}};
  const std::string label = border.first + "-" + border.second;
  // Adds the points between corners a and b, b itself last: span is the change of right
  // ascension (degrees, signed) along a parallel, 0 along a meridian.
  const auto follow = [&](std::size_t a, std::size_t b, bool parallel, double span) {
    const Frame1875& p = frame[a];
    const Frame1875& q = frame[b];
    const double dAlpha = parallel ? span : Wrapped(q.alpha - p.alpha);
    const double length = parallel ? std::fabs(span) : std::fabs(q.delta - p.delta);
    // A length within the tolerance (on the sky) over whole steps takes the whole steps: the
    // 18.00001 degrees of a meridian from +34d30' to +52d30' are 18 steps, the 135.0018 degrees
    // of right ascension of the parallel +88 from 23h to 8h are 135.
    const double slack =
        parallel ? kOnLineTolerance / std::cos(p.delta * ERFA_DD2R) : kOnLineTolerance;
    const int steps = std::max(1, static_cast<int>(std::ceil((length - slack) / kBoundaryStep)));
    for (int k = 1; k < steps; ++k) {
      const double t = static_cast<double>(k) / steps;
      trace.points.push_back(
          FromFrame(matrix, {p.alpha + t * dAlpha, p.delta + t * (q.delta - p.delta)}));
    }
    counts.added += steps - 1;
    trace.points.push_back(source[b]);
  };

  std::size_t k = 0;
  while (k + 1 < source.size()) {
    double offset = 0;
    const Line line = LineOf(frame[k], frame[k + 1], offset);
    if (line != Line::kNone) {
      counts.worstOffset = std::max(counts.worstOffset, offset);
      if (line == Line::kParallel) {
        ++counts.parallels;
        follow(k, k + 1, true, Wrapped(frame[k + 1].alpha - frame[k].alpha));
      } else {
        ++counts.meridians;
        follow(k, k + 1, false, 0.0);
      }
      ++k;
      continue;
    }
    if (std::fabs(frame[k + 1].delta - frame[k].delta) < kOnLineTolerance) {
      throw Failure("granita " + label + ": latura de lungime 0 la " + PlaceText(source[k]));
    }
    // A run of edges on no line, from corner k to corner j.
    std::size_t j = k + 1;
    double span = Wrapped(frame[j].alpha - frame[k].alpha);
    while (j + 1 < source.size() && LineOf(frame[j], frame[j + 1], offset) == Line::kNone &&
           std::fabs(frame[j].delta - frame[k].delta) >= kOnLineTolerance) {
      span += Wrapped(frame[j + 1].alpha - frame[j].alpha);
      ++j;
    }
    if (std::fabs(frame[j].delta - frame[k].delta) >= kOnLineTolerance) {
      throw Failure("granita " + label + ": latura de la " + PlaceText(source[k]) + " la " +
                    PlaceText(source[k + 1]) +
                    " nu merge nici pe un meridian, nici pe o paralela a echinoctiului B1875");
    }
    ++counts.rebuilt;
    counts.strayPoints += static_cast<int>(j - k - 1);
    follow(k, j, true, span);
    k = j;
  }
  return trace;
}

std::vector<BoundaryTrace> TraceBorders(const std::vector<SourceBorder>& borders,
                                        TraceCounts& counts) {
  std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> edges;
  std::vector<BoundaryTrace> traces;
  for (const SourceBorder& border : borders) {
    for (std::size_t k = 0; k + 1 < border.points.size(); ++k) {
      auto a = std::make_pair(border.points[k].alpha, border.points[k].delta);
      auto b = std::make_pair(border.points[k + 1].alpha, border.points[k + 1].delta);
      if (b < a) std::swap(a, b);
      if (!edges.insert({a, b}).second) {
        throw Failure("granita " + border.first + "-" + border.second + ": latura de la " +
                      PlaceText(border.points[k]) + " la " + PlaceText(border.points[k + 1]) +
                      " apare a doua oara");
      }
    }
    traces.push_back(TraceBorder(border, counts));
  }
  return traces;
}

}  // namespace traseu::data
