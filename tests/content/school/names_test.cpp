/*
 * Checks that the names used to find doors, props, rooms, materials and furniture kinds resolve in
 * the school's tables. Names are compared letter for letter, so renaming an object in the layout
 * fails here. Objects are counted through the common list of named objects, and a lookup then
 * leads from a name to its kind and its index in the matching table. Two props are also examined
 * more closely, for their children and their glow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>
#include <map>
#include <string>

#include "content/school/school.h"

namespace {

using namespace content::school;

// Every scene object the missions and room setups find by name, letter for letter.
const char* const kStoryNames[] = {
    "doorKitchen1", "doorKitchen2", "DoorKitchenInside",
    "doorComp",     "doorChemical", "doorChemic",
    "doorClass1-3", "doorClass1-4", "doorSportL",
    "doorSportR",   "DoorAnchor",   "doorClass2-1",
    "DoorDirector", "doorClass2-4", "doorConcert1",
    "doorConcert2", "door01_WOMEN", "door01_MEN",
    "doorTeachers", "M4P1",         "M4P2",
    "M5P1",         "M6P1",         "M7P1",
    "M9P1",         "M9P2",         "M9P3",
    "M9P4",         "M10P1",        "M11P1",
    "M11P2",        "M11P3",        "M11P4",
    "M13P1",        "M14P1",        "Chairs",
    "Pills",        "M9Bio",        "M11Bio1",
};

TEST(SchoolNames, EveryNameTheStoryFindsExistsExactlyOnce) {
  std::map<std::string, int> count;
  for (const Named& n : named_objects()) ++count[std::string(n.name)];
  // Indexing the map with an absent name creates a zero, so a missing object is reported as 0 and
  // a duplicate as 2.
  for (const char* name : kStoryNames) EXPECT_EQ(count[name], 1) << name;
}

TEST(SchoolNames, NoTwoObjectsShareAName) {
  std::map<std::string, int> count;
  // The count is raised inside the check, so the second object with a name fails with 2 and prints
  // that name.
  for (const Named& n : named_objects()) EXPECT_EQ(++count[std::string(n.name)], 1) << n.name;
}

TEST(SchoolNames, LookupFindsADoorAndMissesANameWithAnotherCase) {
  const auto door = find_named("DoorDirector");
  ASSERT_TRUE(door.has_value());
  EXPECT_EQ(door->kind, NamedKind::Door);
  // The index refers to the table that matches the kind, so it fits doors() only after the kind
  // has been checked.
  EXPECT_EQ(doors()[door->index].name, "DoorDirector");
  // Only the case of the first letter differs, and that is enough to miss.
  EXPECT_FALSE(find_named("doorDirector").has_value());
  EXPECT_FALSE(find_named("").has_value());
}

TEST(SchoolNames, TheChairsHaveChairChildren) {
  const auto chairs = std::find_if(props().begin(), props().end(),
                                   [](const Prop& p) { return p.name == "Chairs"; });
  ASSERT_NE(chairs, props().end());
  // With no children the loop below would check nothing and still pass.
  ASSERT_FALSE(chairs->children.empty());
  for (const PropChild& child : chairs->children) {
    EXPECT_EQ(child.kind, "student chair");
    // Children can also be found by name from the top level, with a kind of their own.
    EXPECT_EQ(find_named(child.name)->kind, NamedKind::PropChild);
  }
  EXPECT_EQ(chairs->yaw, 0.0f) << "the chairs slide along the parent's x, which must be the room's";
}

TEST(SchoolNames, TheReactorsGlowInTheMaterialTheMissionsChange) {
  const auto material_of = [](std::string_view prop, std::size_t index) {
    const auto p =
        std::find_if(props().begin(), props().end(), [&](const Prop& q) { return q.name == prop; });
    const auto names = prop_materials(*p);
    // An index past the prop's materials gives an empty result instead of a read outside the list.
    // An unknown material name must come back empty as well, and both are caught by the assert
    // below.
    return index < names.size() ? find_material(names[index]) : std::nullopt;
  };
  const auto nine = material_of("M9Bio", 0);
  // This prop is judged by its second material, the other by its first.
  const auto eleven = material_of("M11Bio1", 1);
  ASSERT_TRUE(nine && eleven);
  EXPECT_GT(nine->emission.y, 0.0f);
  // The last reactor's liquid is red while it runs and blue once switched off (the glow the
  // mission sets then), in full light.
  const auto seen = [&](glm::vec3 glow) { return glm::clamp(eleven->colour + glow, 0.0f, 1.0f); };
  // The glow is added to the colour and clamped to 0..1. When off, about -3 on red and green
  // pushes both to 0 and blue gets nothing added, so the colour's own blue must exceed 0.9. While
  // running, the emission must therefore pull blue down by more than 0.6 to stay under 0.3.
  const glm::vec3 running = seen(eleven->emission), off = seen({-3.2784f, -3.132f, 0});
  EXPECT_GT(running.r, 0.9f);
  EXPECT_LT(glm::max(running.g, running.b), 0.3f);
  EXPECT_GT(off.b, 0.9f);
  EXPECT_LT(glm::max(off.r, off.g), 0.1f);
}

TEST(SchoolNames, EveryMaterialAndKindNamedIsDefined) {
  for (const Solid& s : solids()) {
    EXPECT_TRUE(find_material(s.primitive.material)) << s.primitive.material;
  }
  for (const Prop& p : props()) {
    for (const Part& part : p.parts) EXPECT_TRUE(find_material(part.material)) << part.material;
    // An unknown kind throws, so resolving without an exception is the whole check.
    for (const PropChild& c : p.children) EXPECT_NO_THROW(furniture_kind(c.kind));
  }
}

}  // namespace

namespace {

TEST(SchoolNames, EveryRoomTheStoryNamesIsThere) {
  const char* const rooms[] = {
      "computer lab",  "chemistry room",     "classroom 1-3", "classroom 1-4",    "classroom 2-1",
      "classroom 2-4", "principal's office", "staff room",    "concert hall",     "gym",
      "kitchen",       "cafeteria",          "storage room",  "women's restroom", "men's restroom",
      "corridor 1",    "corridor 2",
  };
  for (const char* room : rooms) {
    const bool found = std::any_of(areas().begin(), areas().end(), [&](const Area& a) {
      // An area of another kind with the same name does not count; the room needs a floor.
      return a.room == room && a.kind == AreaKind::Floor;
    });
    EXPECT_TRUE(found) << room;
  }
}

}  // namespace
