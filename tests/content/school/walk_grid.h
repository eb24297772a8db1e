#pragma once
// A coarse stand-in for the walk mesh, to audit the layout before the real bake exists: the
// plan is cut into square cells; each cell holds the heights of the walk surfaces above it, and
// a height is blocked where an obstacle (or a closed door's gate) fills the body of someone
// standing there. Neighbouring free heights within a step of each other are joined, and the
// joined groups say who can walk to whom.

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/school/school.h"

namespace school_test {

using namespace content::school;

class WalkGrid {
 public:
  static constexpr float kCell = 0.25f;   // [Units: m]
  static constexpr float kRadius = 0.2f;  // body radius kept clear of obstacles [Units: m]
  static constexpr float kClimb = 0.3f;   // highest step between neighbours [Units: m]
  static constexpr float kBody = 1.8f;    // body height [Units: m]

  WalkGrid() : input_(walk_input()), area_(yard()) {
    nx_ = int(std::ceil((area_.x1 - area_.x0) / kCell));
    nz_ = int(std::ceil((area_.z1 - area_.z0) / kCell));
    cells_.resize(std::size_t(nx_) * std::size_t(nz_));
    for (std::size_t t = 0; t < input_.walkable.size(); t += 3) add_triangle(t);
    for (const Box& b : input_.obstacles) block(b, fixed_);
    link_neighbours();
  }

  // Joins the free heights into groups, with the doors in `open` passable and the rest shut.
  void label(const std::set<std::string>& open) {
    std::vector<char> gated(nodes_.size(), 0);
    for (const Gate& g : input_.gates) {
      if (!open.contains(std::string(g.door))) block(g.box, gated);
    }
    group_.assign(nodes_.size(), -1);
    int next = 0;
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
      if (group_[n] < 0 && free(n, gated)) flood(n, next++, gated);
    }
  }

  // The groups of the free heights within 0.5 m on the plan and 1 m in height of a point.
  std::set<int> groups_near(glm::vec3 p) const {
    std::set<int> out;
    const int r = int(std::ceil(0.5f / kCell));
    const int ci = int((p.x - area_.x0) / kCell);
    const int cj = int((p.z - area_.z0) / kCell);
    for (int j = cj - r; j <= cj + r; ++j) {
      for (int i = ci - r; i <= ci + r; ++i) {
        if (i < 0 || j < 0 || i >= nx_ || j >= nz_) continue;
        const float dx = centre_x(i) - p.x;
        const float dz = centre_z(j) - p.z;
        if (dx * dx + dz * dz > 0.5f * 0.5f) continue;
        for (int n : cells_[index(i, j)]) {
          if (group_[n] >= 0 && std::abs(nodes_[n].y - p.y) <= 1.0f) out.insert(group_[n]);
        }
      }
    }
    return out;
  }

  // Whether a walk joins the two points.
  bool joined(glm::vec3 a, glm::vec3 b) const {
    const std::set<int> ga = groups_near(a);
    const std::set<int> gb = groups_near(b);
    return std::any_of(ga.begin(), ga.end(), [&](int g) { return gb.contains(g); });
  }

 private:
  struct Node {
    float y;
    int i, j;
  };

  std::size_t index(int i, int j) const {
    return std::size_t(j) * std::size_t(nx_) + std::size_t(i);
  }
  float centre_x(int i) const { return area_.x0 + (float(i) + 0.5f) * kCell; }
  float centre_z(int j) const { return area_.z0 + (float(j) + 0.5f) * kCell; }

  void add_triangle(std::size_t t) {
    const glm::vec3 a = input_.vertices[input_.walkable[t]];
    const glm::vec3 b = input_.vertices[input_.walkable[t + 1]];
    const glm::vec3 c = input_.vertices[input_.walkable[t + 2]];
    const int i0 = std::max(0, int((std::min({a.x, b.x, c.x}) - area_.x0) / kCell));
    const int i1 = std::min(nx_ - 1, int((std::max({a.x, b.x, c.x}) - area_.x0) / kCell));
    const int j0 = std::max(0, int((std::min({a.z, b.z, c.z}) - area_.z0) / kCell));
    const int j1 = std::min(nz_ - 1, int((std::max({a.z, b.z, c.z}) - area_.z0) / kCell));
    const float det = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
    for (int j = j0; j <= j1; ++j) {
      for (int i = i0; i <= i1; ++i) {
        const float px = centre_x(i), pz = centre_z(j);
        const float u = ((px - a.x) * (c.z - a.z) - (c.x - a.x) * (pz - a.z)) / det;
        const float v = ((b.x - a.x) * (pz - a.z) - (px - a.x) * (b.z - a.z)) / det;
        if (u < -1e-4f || v < -1e-4f || u + v > 1 + 1e-4f) continue;
        const float y = a.y + u * (b.y - a.y) + v * (c.y - a.y);
        std::vector<int>& cell = cells_[index(i, j)];
        const bool known = std::any_of(cell.begin(), cell.end(),
                                       [&](int n) { return std::abs(nodes_[n].y - y) < 0.05f; });
        if (known) continue;
        cell.push_back(int(nodes_.size()));
        nodes_.push_back({y, i, j});
        fixed_.push_back(0);
      }
    }
  }

  void block(const Box& b, std::vector<char>& marks) {
    marks.resize(nodes_.size(), 0);
    const int i0 = std::max(0, int((b.min.x - kRadius - area_.x0) / kCell));
    const int i1 = std::min(nx_ - 1, int((b.max.x + kRadius - area_.x0) / kCell));
    const int j0 = std::max(0, int((b.min.z - kRadius - area_.z0) / kCell));
    const int j1 = std::min(nz_ - 1, int((b.max.z + kRadius - area_.z0) / kCell));
    for (int j = j0; j <= j1; ++j) {
      for (int i = i0; i <= i1; ++i) {
        const float px = centre_x(i), pz = centre_z(j);
        if (px < b.min.x - kRadius || px > b.max.x + kRadius || pz < b.min.z - kRadius ||
            pz > b.max.z + kRadius)
          continue;
        for (int n : cells_[index(i, j)]) {
          const float y = nodes_[n].y;
          if (b.max.y > y + kClimb && b.min.y < y + kBody) marks[n] = 1;
        }
      }
    }
  }

  bool free(std::size_t n, const std::vector<char>& gated) const { return !fixed_[n] && !gated[n]; }

  // For each height, the height one cell over in each of the four directions within a step.
  void link_neighbours() {
    links_.assign(nodes_.size() * 4, -1);
    const int di[4] = {1, -1, 0, 0};
    const int dj[4] = {0, 0, 1, -1};
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
      for (int k = 0; k < 4; ++k) {
        const int i = nodes_[n].i + di[k], j = nodes_[n].j + dj[k];
        if (i < 0 || j < 0 || i >= nx_ || j >= nz_) continue;
        for (int m : cells_[index(i, j)]) {
          if (std::abs(nodes_[m].y - nodes_[n].y) <= kClimb) links_[n * 4 + std::size_t(k)] = m;
        }
      }
    }
  }

  void flood(std::size_t start, int g, const std::vector<char>& gated) {
    std::vector<std::size_t> todo{start};
    group_[start] = g;
    while (!todo.empty()) {
      const std::size_t at = todo.back();
      todo.pop_back();
      for (int k = 0; k < 4; ++k) {
        const int n = links_[at * 4 + std::size_t(k)];
        if (n < 0 || group_[n] >= 0 || !free(std::size_t(n), gated)) continue;
        group_[n] = g;
        todo.push_back(std::size_t(n));
      }
    }
  }

  WalkInput input_;
  Rect area_;
  int nx_ = 0, nz_ = 0;
  std::vector<std::vector<int>> cells_;
  std::vector<Node> nodes_;
  std::vector<char> fixed_;
  std::vector<int> links_;
  std::vector<int> group_;
};

}  // namespace school_test
