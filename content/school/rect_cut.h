#pragma once
// Cutting rectangles out of a rectangle, for the yard around the building and the low roofs.

#include <span>
#include <vector>

#include "content/school/shapes.h"

namespace content::school {

// Rectangles that together cover `whole` less every one of `holes`, without overlapping.
std::vector<Rect> cut_out(const Rect& whole, std::span<const Rect> holes);

}  // namespace content::school
