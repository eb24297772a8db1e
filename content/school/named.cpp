/*
 * Gathers doors, marks, props and prop children into one list and searches it by exact name. Each
 * find_named call rebuilds the list, and the first match wins, so a door hides a later mark or
 * prop of the same name.
 */
#include "content/school/named.h"

#include "content/school/doors.h"
#include "content/school/marks.h"
#include "content/school/props.h"

namespace content::school {

std::vector<Named> named_objects() {
  std::vector<Named> out;
  const auto all_doors = doors();
  for (std::size_t i = 0; i < all_doors.size(); ++i) {
    out.push_back({all_doors[i].name, NamedKind::Door, i, closed_position(all_doors[i])});
  }
  const auto all_marks = marks();
  for (std::size_t i = 0; i < all_marks.size(); ++i) {
    out.push_back({all_marks[i].name, NamedKind::Mark, i, all_marks[i].position});
  }
  const auto all_props = props();
  for (std::size_t i = 0; i < all_props.size(); ++i) {
    out.push_back({all_props[i].name, NamedKind::Prop, i, all_props[i].position});
  }
  for (std::size_t i = 0; i < all_props.size(); ++i) {
    // The parent stands unrotated, so a child's world position is the parent's plus its local.
    for (const PropChild& child : all_props[i].children) {
      // The index is the parent's: "Chair 1" gets 0, the index of "Chairs", and x 41.09 - 2.22 =
      // 38.87.
      out.push_back({child.name, NamedKind::PropChild, i, all_props[i].position + child.local});
    }
  }
  return out;
}

std::optional<Named> find_named(std::string_view name) {
  for (const Named& n : named_objects()) {
    if (n.name == name) return n;
  }
  return std::nullopt;
}

}  // namespace content::school
