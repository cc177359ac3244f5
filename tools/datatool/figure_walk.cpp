#include "figure_walk.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <limits>
#include <set>

#include "base/failure.h"

namespace traseu::data {

namespace {

constexpr int kMaxOddVertices = 20;

// Costs are compared as points * kPointWeight + lifted ends, so that at an equal number of
// points the walk with fewer pen lifts wins.
constexpr int kPointWeight = 64;
constexpr int kInfinite = std::numeric_limits<int>::max() / 4;

struct Edge {
  int a = 0;
  int b = 0;
  bool lift = false;  // a pen lift between two ends, not a segment
};

// Breadth-first hop distances and parents from one vertex over the segments.
void Distances(const std::vector<std::vector<std::pair<int, int>>>& adjacent, int from,
               std::vector<int>& distance, std::vector<int>& parent) {
  distance.assign(adjacent.size(), -1);
  parent.assign(adjacent.size(), -1);
  std::vector<int> queue{from};
  distance[from] = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int v = queue[head];
    for (const auto& [w, edge] : adjacent[v]) {
      (void)edge;
      if (distance[w] < 0) {
        distance[w] = distance[v] + 1;
        parent[w] = v;
        queue.push_back(w);
      }
    }
  }
}

// The cheapest way to treat the odd vertices of one connected part: each is either paired with
// another by a retraced path (costing its hop count in points) or left as the end of a stroke
// (the first two free, the walk's own ends, every further one a point). State: the odd vertices
// still to treat (a bit mask) and how many ends are taken already, 0, 1 or 2 and more.
struct OddPlan {
  int n = 0;
  std::vector<std::vector<int>> hops;  // between odd vertices
  std::vector<int> memo;

  int Cost(unsigned mask, int ends) {
    if (mask == 0) return ends == 1 ? kInfinite : 0;
    int& slot = memo[mask * 3 + static_cast<unsigned>(ends)];
    if (slot >= 0) return slot;
    const int i = __builtin_ctz(mask);
    const unsigned rest = mask & ~(1u << i);
    int best = kInfinite;
    const int endCost = ends < 2 ? 0 : kPointWeight + 1;
    best = std::min(best, endCost + Cost(rest, std::min(ends + 1, 2)));
    for (int j = i + 1; j < n; ++j) {
      if (!(rest & (1u << j))) continue;
      best = std::min(best, hops[i][j] * kPointWeight + Cost(rest & ~(1u << j), ends));
    }
    return slot = best;
  }

  // Replays the choices of Cost: the pairs to retrace and the stroke ends, in order.
  void Choose(unsigned mask, int ends, std::vector<std::pair<int, int>>& pairs,
              std::vector<int>& strokeEnds) {
    while (mask != 0) {
      const int target = Cost(mask, ends);
      const int i = __builtin_ctz(mask);
      const unsigned rest = mask & ~(1u << i);
      const int endCost = ends < 2 ? 0 : kPointWeight + 1;
      if (endCost + Cost(rest, std::min(ends + 1, 2)) == target) {
        strokeEnds.push_back(i);
        mask = rest;
        ends = std::min(ends + 1, 2);
        continue;
      }
      for (int j = i + 1; j < n; ++j) {
        if ((rest & (1u << j)) &&
            hops[i][j] * kPointWeight + Cost(rest & ~(1u << j), ends) == target) {
          pairs.emplace_back(i, j);
          mask = rest & ~(1u << j);
          break;
        }
      }
    }
  }
};

// Hierholzer's walk over the edges from start; appends the vertices to walk, with kPenUp before
// a vertex reached over a lift.
void EulerWalk(int vertexCount, const std::vector<Edge>& edges, int start, std::vector<int>& walk) {
  std::vector<std::vector<int>> incident(static_cast<std::size_t>(vertexCount));
  for (std::size_t e = 0; e < edges.size(); ++e) {
    incident[edges[e].a].push_back(static_cast<int>(e));
    incident[edges[e].b].push_back(static_cast<int>(e));
  }
  std::vector<bool> used(edges.size(), false);
  std::vector<std::size_t> next(static_cast<std::size_t>(vertexCount), 0);
  std::vector<std::pair<int, int>> stack{{start, -1}};  // vertex, edge that reached it
  std::vector<std::pair<int, int>> done;
  while (!stack.empty()) {
    const int v = stack.back().first;
    auto& k = next[v];
    while (k < incident[v].size() && used[incident[v][k]]) ++k;
    if (k == incident[v].size()) {
      done.push_back(stack.back());
      stack.pop_back();
      continue;
    }
    const int e = incident[v][k];
    used[e] = true;
    stack.emplace_back(edges[e].a == v ? edges[e].b : edges[e].a, e);
  }
  std::reverse(done.begin(), done.end());
  for (const auto& [vertex, edge] : done) {
    if (edge >= 0 && edges[edge].lift) walk.push_back(kPenUp);
    walk.push_back(vertex);
  }
}

}  // namespace

double Separation(const SkyPoint& a, const SkyPoint& b) {
  return eraSeps(a.alpha * 15.0 * ERFA_DD2R, a.delta * ERFA_DD2R, b.alpha * 15.0 * ERFA_DD2R,
                 b.delta * ERFA_DD2R) *
         ERFA_DR2D;
}

double FigureLength(const FigureGraph& graph) {
  double length = 0;
  for (const auto& [a, b] : graph.segments) {
    length += Separation(graph.vertices[a], graph.vertices[b]);
  }
  return length;
}

int AddVertex(FigureGraph& graph, const SkyPoint& point) {
  for (std::size_t i = 0; i < graph.vertices.size(); ++i) {
    if (graph.vertices[i].alpha == point.alpha && graph.vertices[i].delta == point.delta) {
      return static_cast<int>(i);
    }
  }
  graph.vertices.push_back(point);
  return static_cast<int>(graph.vertices.size()) - 1;
}

void AddSegment(FigureGraph& graph, const SkyPoint& a, const SkyPoint& b) {
  const int i = AddVertex(graph, a);
  const int j = AddVertex(graph, b);
  if (i == j) return;
  for (const auto& [p, q] : graph.segments) {
    if ((p == i && q == j) || (p == j && q == i)) return;
  }
  graph.segments.emplace_back(i, j);
}

std::vector<int> Degrees(const FigureGraph& graph) {
  std::vector<int> degree(graph.vertices.size(), 0);
  for (const auto& [a, b] : graph.segments) {
    ++degree[a];
    ++degree[b];
  }
  return degree;
}

void WalkFigure(const FigureGraph& graph, std::vector<int>& walk) {
  walk.clear();
  const int vertexCount = static_cast<int>(graph.vertices.size());
  std::vector<std::vector<std::pair<int, int>>> adjacent(graph.vertices.size());
  for (std::size_t e = 0; e < graph.segments.size(); ++e) {
    const auto [a, b] = graph.segments[e];
    adjacent[a].emplace_back(b, static_cast<int>(e));
    adjacent[b].emplace_back(a, static_cast<int>(e));
  }
  std::vector<int> part(graph.vertices.size(), -1);
  for (int root = 0; root < vertexCount; ++root) {
    if (part[root] >= 0 || adjacent[root].empty()) continue;
    // The connected part of root, in the order the search finds it.
    std::vector<int> members{root};
    part[root] = root;
    for (std::size_t head = 0; head < members.size(); ++head) {
      for (const auto& [w, edge] : adjacent[members[head]]) {
        (void)edge;
        if (part[w] < 0) {
          part[w] = root;
          members.push_back(w);
        }
      }
    }
    std::sort(members.begin(), members.end());
    std::vector<int> odd;
    for (int v : members) {
      if (adjacent[v].size() % 2 == 1) odd.push_back(v);
    }
    if (static_cast<int>(odd.size()) > kMaxOddVertices) {
      throw Failure("figura are prea multe varfuri de grad impar (" + std::to_string(odd.size()) +
                    ")");
    }
    OddPlan plan;
    plan.n = static_cast<int>(odd.size());
    std::vector<std::vector<int>> parents(odd.size());
    plan.hops.assign(odd.size(), std::vector<int>(odd.size(), 0));
    for (std::size_t i = 0; i < odd.size(); ++i) {
      std::vector<int> distance;
      Distances(adjacent, odd[i], distance, parents[i]);
      for (std::size_t j = 0; j < odd.size(); ++j) plan.hops[i][j] = distance[odd[j]];
    }
    plan.memo.assign((std::size_t{1} << odd.size()) * 3, -1);
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> strokeEnds;
    plan.Choose((1u << odd.size()) - 1, 0, pairs, strokeEnds);

    std::vector<Edge> edges;
    for (const auto& [a, b] : graph.segments) {
      if (part[a] == root) edges.push_back({a, b, false});
    }
    for (const auto& [i, j] : pairs) {  // the retraced path from odd[j] back to odd[i]
      for (int v = odd[j]; v != odd[i]; v = parents[i][v]) {
        edges.push_back({v, parents[i][v], false});
      }
    }
    // Ends beyond the first two are joined in twos by lifts; the walk runs from the first end
    // to the second.
    for (std::size_t k = 2; k + 1 < strokeEnds.size(); k += 2) {
      edges.push_back({odd[strokeEnds[k]], odd[strokeEnds[k + 1]], true});
    }
    if (!walk.empty()) walk.push_back(kPenUp);
    EulerWalk(vertexCount, edges, strokeEnds.empty() ? root : odd[strokeEnds[0]], walk);
  }
}

SkyPoint NamePoint(const FigureGraph& graph, const std::vector<int>& walk) {
  double alpha = 0;
  double delta = 0;
  int count = 0;
  for (std::size_t k = 0; k < walk.size(); ++k) {
    if (walk[k] == kPenUp || (k > 0 && walk[k - 1] == kPenUp)) continue;
    alpha += graph.vertices[static_cast<std::size_t>(walk[k])].alpha;
    delta += graph.vertices[static_cast<std::size_t>(walk[k])].delta;
    ++count;
  }
  return count == 0 ? SkyPoint{} : SkyPoint{alpha / count, delta / count};
}

WalkCounts CountWalk(const std::vector<int>& walk) {
  WalkCounts counts;
  std::set<std::pair<int, int>> drawn;
  for (std::size_t k = 0; k < walk.size(); ++k) {
    if (walk[k] == kPenUp) {
      ++counts.penUps;
      continue;
    }
    if (k == 0 || walk[k - 1] == kPenUp) continue;
    const int a = std::min(walk[k - 1], walk[k]);
    const int b = std::max(walk[k - 1], walk[k]);
    if (!drawn.insert({a, b}).second) ++counts.retraced;
  }
  return counts;
}

}  // namespace traseu::data
