/*
 * Describes each kind of furniture as a few boxes, cylinders and spheres, and turns those parts
 * into world primitives. The part arrays feed the kKinds table, which furniture_kind searches by
 * name. To stand a piece in the world, its kind's parts go to placed_parts with a position, whose
 * height standing_y can supply, and a yaw. Unknown names and yaws off the quarter turn are thrown
 * as DataError, so a mistake in the data stops the build of the scene instead of misplacing a
 * piece.
 */
#include <cmath>
#include <glm/vec2.hpp>
#include <string>

#include "content/school/furniture.h"
#include "content/school/rooms.h"
#include "engine/core/data_error.h"

namespace content::school {
namespace {

constexpr Shape B = Shape::Box;
constexpr Shape C = Shape::Cylinder;
constexpr Shape S = Shape::Sphere;

// Each part is a shape, its centre, its full size and a material, so a part spans its centre plus
// and minus half its size. Here the legs run from 0 to 0.7 and the top from 0.695 to 0.725: the
// small overlap leaves no gap between them.
const Part kStudentDesk[] = {
    {B, {0, 0.71f, 0}, {0.62f, 0.03f, 0.46f}, "desk wood"},
    {B, {-0.27f, 0.35f, 0}, {0.04f, 0.7f, 0.4f}, "desk metal"},
    {B, {0.27f, 0.35f, 0}, {0.04f, 0.7f, 0.4f}, "desk metal"},
    {B, {0, 0.6f, 0}, {0.5f, 0.03f, 0.36f}, "desk metal"},
};
// The back rest is at negative z because a kind's front faces +z.
const Part kStudentChair[] = {
    {B, {0, 0.42f, 0}, {0.4f, 0.03f, 0.4f}, "chair seat"},
    {B, {0, 0.7f, -0.19f}, {0.38f, 0.28f, 0.02f}, "chair seat"},
    {B, {-0.18f, 0.21f, 0}, {0.02f, 0.42f, 0.36f}, "desk metal"},
    {B, {0.18f, 0.21f, 0}, {0.02f, 0.42f, 0.36f}, "desk metal"},
};
// The body is set back by 0.05, so it is flush with the top behind (z -0.35) and leaves an
// overhang of 0.1 in front.
const Part kTeacherDesk[] = {
    {B, {0, 0.74f, 0}, {1.4f, 0.04f, 0.7f}, "desk wood"},
    {B, {0, 0.36f, -0.05f}, {1.36f, 0.72f, 0.6f}, "desk metal"},
};
// The board's back lies at z = 0, so this kind is placed on the wall's face itself. Lockers and
// cabinets have their origin under their middle and must stand half their depth away from the
// wall.
const Part kBlackboard[] = {
    {B, {0, 1.55f, 0.02f}, {3.6f, 1.2f, 0.04f}, "blackboard"},
    {B, {0, 0.93f, 0.06f}, {3.6f, 0.03f, 0.08f}, "chalk tray"},
};
const Part kLockers[] = {{B, {0, 0.9f, 0}, {1.8f, 1.8f, 0.45f}, "locker"}};
const Part kLowCabinet[] = {{B, {0, 0.5f, 0}, {1.8f, 1.0f, 0.45f}, "locker"}};
const Part kShoeLockers[] = {{B, {0, 0.75f, 0}, {1.8f, 1.5f, 0.4f}, "shoe locker"}};
// The bench top ends at 0.9, and the tap and both flasks start there: 1.0 - 0.1 and 0.98 - 0.08. A
// change to the top's height has to move all three.
const Part kLabBench[] = {
    {B, {0, 0.88f, 0}, {2.4f, 0.04f, 1.0f}, "lab bench"},
    {B, {0, 0.43f, 0}, {2.3f, 0.86f, 0.9f}, "lab cabinet"},
    {C, {0, 1.0f, 0}, {0.05f, 0.2f, 0.05f}, "steel"},
    {S, {0.6f, 0.98f, 0.2f}, {0.14f, 0.16f, 0.14f}, "flask"},
    {S, {-0.7f, 0.98f, -0.2f}, {0.12f, 0.16f, 0.12f}, "flask"},
};
const Part kLabStool[] = {
    {C, {0, 0.3f, 0}, {0.08f, 0.6f, 0.08f}, "desk metal"},
    {C, {0, 0.61f, 0}, {0.34f, 0.04f, 0.34f}, "chair seat"},
};
const Part kWallCounter[] = {
    {B, {0, 0.88f, 0}, {2.4f, 0.04f, 0.6f}, "lab bench"},
    {B, {0, 0.43f, 0}, {2.4f, 0.86f, 0.58f}, "lab cabinet"},
};
// The glass spans z 0.40 to 0.42, so it lies on the front face of the body, which ends at 0.4.
const Part kFumeHood[] = {
    {B, {0, 1.2f, 0}, {1.5f, 2.4f, 0.8f}, "lab cabinet"},
    {B, {0, 1.3f, 0.41f}, {1.3f, 0.7f, 0.02f}, "glass"},
};
const Part kComputerDesk[] = {
    {B, {0, 0.72f, 0}, {1.6f, 0.04f, 0.7f}, "desk wood"},
    {B, {0, 0.35f, -0.05f}, {1.5f, 0.7f, 0.58f}, "desk metal"},
    {B, {-0.4f, 1.0f, -0.15f}, {0.5f, 0.34f, 0.04f}, "monitor"},
    {B, {0.4f, 1.0f, -0.15f}, {0.5f, 0.34f, 0.04f}, "monitor"},
    {B, {0, 0.76f, -0.25f}, {0.2f, 0.04f, 0.16f}, "computer case"},
};
const Part kControlDesk[] = {
    {B, {0, 0.5f, 0}, {0.9f, 1.0f, 0.5f}, "reactor steel"},
    {B, {0, 1.25f, -0.1f}, {0.6f, 0.45f, 0.05f}, "monitor"},
    {C, {0.3f, 1.03f, 0.1f}, {0.12f, 0.06f, 0.12f}, "warning stripe"},
};
// The books end at z 0.185 and the shelf at 0.175, so they stand out 1 cm in front; flush or
// deeper they would be hidden inside the solid shelf box.
const Part kBookshelf[] = {
    {B, {0, 1.0f, 0}, {1.2f, 2.0f, 0.35f}, "bookshelf"},
    {B, {0, 1.1f, 0.05f}, {1.1f, 1.6f, 0.27f}, "books"},
};
const Part kSofa[] = {
    {B, {0, 0.22f, 0}, {2.0f, 0.44f, 0.8f}, "leather"},
    {B, {0, 0.62f, -0.32f}, {2.0f, 0.5f, 0.16f}, "leather"},
};
const Part kCoffeeTable[] = {{B, {0, 0.22f, 0}, {1.2f, 0.44f, 0.6f}, "dark wood"}};
const Part kOfficeDesk[] = {
    {B, {0, 0.76f, 0}, {1.8f, 0.05f, 0.85f}, "dark wood"},
    {B, {0, 0.37f, -0.05f}, {1.7f, 0.74f, 0.7f}, "dark wood"},
};
const Part kOfficeChair[] = {
    {C, {0, 0.22f, 0}, {0.08f, 0.44f, 0.08f}, "steel"},
    {B, {0, 0.47f, 0}, {0.5f, 0.08f, 0.5f}, "leather"},
    {B, {0, 0.82f, -0.22f}, {0.5f, 0.6f, 0.08f}, "leather"},
};
const Part kStaffDesk[] = {
    {B, {0, 0.72f, 0}, {1.2f, 0.04f, 0.7f}, "staff desk"},
    {B, {0, 0.35f, -0.05f}, {1.1f, 0.7f, 0.58f}, "desk metal"},
    {B, {0.3f, 0.8f, -0.2f}, {0.35f, 0.12f, 0.25f}, "paper"},
};
// The front panel is 0.96 wide to fit between the inner faces of the side walls at -0.48 and 0.48,
// and runs from 0.1 to 1.9, leaving a gap at the floor. The panels close all four sides, so nobody
// can walk in.
const Part kCubicle[] = {
    {B, {-0.5f, 1.0f, 0}, {0.04f, 2.0f, 1.5f}, "cubicle"},
    {B, {0.5f, 1.0f, 0}, {0.04f, 2.0f, 1.5f}, "cubicle"},
    {B, {0, 1.0f, -0.73f}, {1.0f, 2.0f, 0.04f}, "cubicle"},
    {B, {0, 1.0f, 0.73f}, {0.96f, 1.8f, 0.04f}, "cubicle"},
    {B, {0, 0.2f, -0.4f}, {0.4f, 0.4f, 0.55f}, "porcelain"},
};
const Part kSinkCounter[] = {
    {B, {0, 0.43f, 0}, {2.4f, 0.86f, 0.55f}, "porcelain"},
    {B, {0, 1.5f, -0.26f}, {2.2f, 0.8f, 0.02f}, "glass"},
};
const Part kUrinal[] = {{B, {0, 0.65f, 0}, {0.4f, 0.6f, 0.35f}, "porcelain"}};
// The rim's centre is at 3.05 m, the standard basketball height, and it lies in front of the board
// on the +z side; the post stands behind at z -0.5.
const Part kHoop[] = {
    {C, {0, 1.6f, -0.5f}, {0.15f, 3.2f, 0.15f}, "desk metal"},
    {B, {0, 3.3f, 0}, {1.8f, 1.05f, 0.05f}, "backboard"},
    {C, {0, 3.05f, 0.3f}, {0.46f, 0.03f, 0.46f}, "hoop"},
};
const Part kGymBench[] = {{B, {0, 0.2f, 0}, {3.0f, 0.4f, 0.3f}, "gym bench"}};
const Part kGymMats[] = {{B, {0, 0.25f, 0}, {2.0f, 0.5f, 1.2f}, "gym mat"}};
const Part kVaultingBox[] = {
    {B, {0, 0.5f, 0}, {1.5f, 1.0f, 0.9f}, "gym bench"},
    {B, {0, 1.02f, 0}, {1.5f, 0.05f, 0.9f}, "leather"},
};
const Part kMetalShelf[] = {
    {B, {0, 1.1f, 0}, {2.0f, 2.2f, 0.5f}, "shelf metal"},
    {B, {-0.5f, 1.5f, 0}, {0.6f, 0.4f, 0.4f}, "sack"},
};
const Part kSacks[] = {{B, {0, 0.3f, 0}, {1.2f, 0.6f, 0.8f}, "sack"}};
// The three drums stack without gaps: 0 to 0.4, 0.4 to 1.8 and 1.8 to 2.2. The pipe beside them
// makes the piece reach further towards +x (0.875) than towards -x (0.7).
const Part kApparatus[] = {
    {C, {0, 0.2f, 0}, {1.4f, 0.4f, 1.4f}, "reactor steel"},
    {C, {0, 1.1f, 0}, {1.0f, 1.4f, 1.0f}, "flask"},
    {C, {0, 2.0f, 0}, {1.2f, 0.4f, 1.2f}, "reactor steel"},
    {C, {0.8f, 1.0f, 0}, {0.15f, 2.0f, 0.15f}, "steel"},
};
const Part kCafeteriaTable[] = {
    {B, {0, 0.74f, 0}, {2.4f, 0.04f, 0.9f}, "table top"},
    {B, {0, 0.36f, 0}, {2.2f, 0.72f, 0.1f}, "desk metal"},
};
const Part kKitchenCounter[] = {{B, {0, 0.45f, 0}, {2.4f, 0.9f, 0.7f}, "steel"}};
// Shares the kitchen counter's height of 0.9 and depth of 0.7, so the tops run level when the two
// stand in a row.
const Part kStove[] = {{B, {0, 0.45f, 0}, {1.2f, 0.9f, 0.7f}, "stove"}};
const Part kFridge[] = {{B, {0, 1.0f, 0}, {0.9f, 2.0f, 0.75f}, "steel"}};
const Part kServingCounter[] = {{B, {0, 0.5f, 0}, {3.0f, 1.0f, 0.6f}, "steel"}};
// The curtain hangs on the +x side only, so the yaw also chooses which side is screened: 180
// degrees moves it to -x.
const Part kNurseBed[] = {
    {B, {0, 0.3f, 0}, {0.95f, 0.6f, 2.0f}, "desk metal"},
    {B, {0, 0.66f, 0}, {0.9f, 0.12f, 1.95f}, "bed sheet"},
    {B, {0.6f, 1.1f, 0}, {0.02f, 1.8f, 2.0f}, "curtain"},
};
const Part kPlant[] = {
    {C, {0, 0.25f, 0}, {0.45f, 0.5f, 0.45f}, "pot"},
    {S, {0, 0.95f, 0}, {0.8f, 0.9f, 0.8f}, "plant"},
};
// The papers start at z 0.045, just in front of the board's face at 0.04, so the surfaces never
// coincide and flicker.
const Part kNoticeBoard[] = {
    {B, {0, 1.5f, 0.02f}, {1.8f, 1.0f, 0.04f}, "notice board"},
    {B, {-0.3f, 1.55f, 0.05f}, {0.5f, 0.6f, 0.01f}, "paper"},
    {B, {0.45f, 1.4f, 0.05f}, {0.4f, 0.5f, 0.01f}, "paper"},
};
const Part kPiano[] = {
    {B, {0, 0.7f, 0}, {1.5f, 0.3f, 1.6f}, "piano"},
    {B, {0, 0.3f, 0}, {0.2f, 0.6f, 0.2f}, "piano"},
};
const Part kAudienceChair[] = {
    {B, {0, 0.45f, 0}, {0.5f, 0.08f, 0.5f}, "audience chair"},
    {B, {0, 0.75f, -0.23f}, {0.5f, 0.6f, 0.06f}, "audience chair"},
};
const Part kStageCurtain[] = {{B, {0, 2.2f, 0}, {3.0f, 4.4f, 0.1f}, "stage curtain"}};
const Part kTree[] = {
    {C, {0, 1.2f, 0}, {0.4f, 2.4f, 0.4f}, "bark"},
    {S, {0, 3.2f, 0}, {2.8f, 2.6f, 2.8f}, "tree"},
};
// The track pieces are 2 cm thick with their underside on the ground: the side runs 30 m along z,
// the end 40 m along x.
const Part kTrackSide[] = {{B, {0, 0.01f, 0}, {1.2f, 0.02f, 30.0f}, "track"}};
const Part kTrackEnd[] = {{B, {0, 0.01f, 0}, {40.0f, 0.02f, 1.2f}, "track"}};

// The flag says whether the kind blocks. Besides the seats and track pieces, the stage curtain
// does not, so people can pass through it. Names must match a placement's kind exactly and stay
// unique, since the first match wins.
const FurnitureKind kKinds[] = {
    {"student desk", true, kStudentDesk},
    {"student chair", false, kStudentChair},
    {"teacher desk", true, kTeacherDesk},
    {"blackboard", true, kBlackboard},
    {"lockers", true, kLockers},
    {"low cabinet", true, kLowCabinet},
    {"shoe lockers", true, kShoeLockers},
    {"lab bench", true, kLabBench},
    {"lab stool", false, kLabStool},
    {"wall counter", true, kWallCounter},
    {"fume hood", true, kFumeHood},
    {"computer desk", true, kComputerDesk},
    {"control desk", true, kControlDesk},
    {"bookshelf", true, kBookshelf},
    {"sofa", true, kSofa},
    {"coffee table", true, kCoffeeTable},
    {"office desk", true, kOfficeDesk},
    {"office chair", false, kOfficeChair},
    {"staff desk", true, kStaffDesk},
    {"cubicle", true, kCubicle},
    {"sink counter", true, kSinkCounter},
    {"urinal", true, kUrinal},
    {"basketball hoop", true, kHoop},
    {"gym bench", true, kGymBench},
    {"gym mats", true, kGymMats},
    {"vaulting box", true, kVaultingBox},
    {"metal shelf", true, kMetalShelf},
    {"sacks", true, kSacks},
    {"apparatus", true, kApparatus},
    {"cafeteria table", true, kCafeteriaTable},
    {"kitchen counter", true, kKitchenCounter},
    {"stove", true, kStove},
    {"fridge", true, kFridge},
    {"serving counter", true, kServingCounter},
    {"nurse bed", true, kNurseBed},
    {"potted plant", true, kPlant},
    {"notice board", true, kNoticeBoard},
    {"piano", true, kPiano},
    {"audience chair", false, kAudienceChair},
    {"stage curtain", false, kStageCurtain},
    {"tree", true, kTree},
    {"track side", false, kTrackSide},
    {"track end", false, kTrackEnd},
};

// (x, z) of a local point turned by a yaw that is a multiple of 90 degrees.
glm::vec2 turn(float x, float z, int quarter) {
  // The mask brings any whole number of quarters into 0 to 3, negative ones too: -1 becomes 3, so
  // -90 degrees acts as 270. One quarter takes the front (0, 1) to (1, 0), which is +x.
  switch (quarter & 3) {
    case 1:
      return {z, -x};
    case 2:
      return {-x, -z};
    case 3:
      return {-z, x};
    default:
      return {x, z};
  }
}

}  // namespace

std::span<const FurnitureKind> furniture_kinds() {
  return kKinds;
}

const FurnitureKind& furniture_kind(std::string_view name) {
  for (const FurnitureKind& kind : kKinds) {
    if (kind.name == name) return kind;
  }
  throw engine::DataError("no furniture kind '" + std::string(name) + "'");
}

// Where areas overlap, the first one listed in areas() decides the height. A point in no floor
// area falls back to the level's own floor, or to kOutsideY outdoors.
float standing_y(Level level, float x, float z) {
  for (const Area& area : areas()) {
    if (area.level == level && area.kind == AreaKind::Floor && area.rect.contains(x, z)) {
      return area.floor_y;
    }
  }
  return level == Level::Outside ? kOutsideY : floor_y(level);
}

std::vector<Primitive> placed_parts(std::span<const Part> parts, glm::vec3 position, float yaw) {
  const float quarters = yaw / 90.0f;
  const int quarter = int(std::lround(quarters));
  // Allows for float rounding only: 1e-4 of a quarter is about 0.009 degrees. A yaw of 45 gives
  // 0.5 quarters and throws, because the boxes made below stay aligned to the world's axes and
  // cannot show a slanted piece.
  if (std::abs(quarters - float(quarter)) > 1e-4f) {
    throw engine::DataError("a solid piece must stand at a quarter turn");
  }
  std::vector<Primitive> out;
  out.reserve(parts.size());
  for (const Part& part : parts) {
    const glm::vec2 c = turn(part.centre.x, part.centre.z, quarter);
    // An odd number of quarters swaps width and depth, since the box itself is not rotated: a 1.2
    // by 0.7 desk at 90 degrees becomes 0.7 by 1.2.
    const glm::vec2 s =
        (quarter & 1) ? glm::vec2(part.size.z, part.size.x) : glm::vec2(part.size.x, part.size.z);
    // The position is the kind's origin on the floor, so part heights add to it directly. The
    // second component of c holds z, not height.
    const glm::vec3 centre = position + glm::vec3(c.x, part.centre.y, c.y);
    out.push_back({part.shape, box_at(centre, {s.x, part.size.y, s.y}), part.material});
  }
  return out;
}

}  // namespace content::school
