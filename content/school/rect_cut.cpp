/*
 * Splits the rectangle along the holes' edges into a grid, drops the covered cells and joins free
 * neighbours within a row. A 10 by 10 square with a hole from 3 to 5 on both axes gives four
 * pieces: one full row on either side and two beside the hole.
 */
#include "content/school/rect_cut.h"

#include <algorithm>

namespace content::school {
namespace {

// Sorted, distinct cell borders along one axis, clipped to [lo, hi].
std::vector<float> borders(float lo, float hi, std::span<const Rect> holes, bool along_x) {
  std::vector<float> out{lo, hi};
  for (const Rect& h : holes) {
    const float ends[2] = {along_x ? h.x0 : h.z0, along_x ? h.x1 : h.z1};
    for (float v : ends) {
      if (v > lo && v < hi) out.push_back(v);
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace

std::vector<Rect> cut_out(const Rect& whole, std::span<const Rect> holes) {
  const std::vector<float> xs = borders(whole.x0, whole.x1, holes, true);
  const std::vector<float> zs = borders(whole.z0, whole.z1, holes, false);
  std::vector<Rect> out;
  for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
    // Cells of one row are merged while they stay uncovered.
    std::size_t i = 0;
    while (i + 1 < xs.size()) {
      auto free_cell = [&](std::size_t k) {
        // No hole edge crosses a cell, so its centre speaks for the whole cell.
        const float cx = (xs[k] + xs[k + 1]) / 2;
        const float cz = (zs[j] + zs[j + 1]) / 2;
        return std::none_of(holes.begin(), holes.end(),
                            [&](const Rect& h) { return h.contains(cx, cz); });
      };
      if (!free_cell(i)) {
        ++i;
        continue;
      }
      std::size_t k = i;
      while (k + 1 < xs.size() && free_cell(k)) ++k;
      out.push_back({xs[i], zs[j], xs[k], zs[j + 1]});
      // k has moved past i, since cell i was free, so the loop always advances.
      i = k;
    }
  }
  return out;
}

}  // namespace content::school
