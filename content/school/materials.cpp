/*
 * Holds the fixed table that turns a material name into a base colour, an emission colour and an
 * opacity. Floor areas, ramps and prop parts carry just such a name, and find_material resolves it
 * here, while materials() hands out the whole table. Renaming an entry therefore means changing
 * the places that spell its name, since nothing ties the two together at compile time. Some names,
 * such as "piano" or "tree", are also furniture kinds, but the two sets are separate: the kind
 * "lockers" has no material of that name, which is "locker".
 */
#include "content/school/materials.h"

namespace content::school {
namespace {

// Exactly zero, so a surface using it adds no light and takes none away. Emission is not confined
// to 0 to 1 as the base colour is: the first reactor's green reaches 3.2 and the last one's blue
// goes down to -1.2, so code that handles emission must not clamp it to that range.
constexpr glm::vec3 kNoGlow{0, 0, 0};

// Warm daylight colours: cream plaster, honey wood, pale green boards; the first reactor glows
// green, the last one red.
const Material kMaterials[] = {
    {"facade", {0.93f, 0.86f, 0.74f}, kNoGlow, 1},
    {"plaster", {0.96f, 0.94f, 0.88f}, kNoGlow, 1},
    {"railing", {0.45f, 0.5f, 0.55f}, kNoGlow, 1},
    {"roof", {0.55f, 0.32f, 0.28f}, kNoGlow, 1},
    {"glass", {0.7f, 0.85f, 0.95f}, kNoGlow, 0.35f},
    {"window frame", {0.85f, 0.87f, 0.9f}, kNoGlow, 1},
    {"door", {0.62f, 0.45f, 0.3f}, kNoGlow, 1},
    {"grass", {0.42f, 0.62f, 0.3f}, kNoGlow, 1},
    {"paving", {0.7f, 0.68f, 0.64f}, kNoGlow, 1},
    {"track", {0.72f, 0.36f, 0.27f}, kNoGlow, 1},
    {"corridor tiles", {0.82f, 0.8f, 0.74f}, kNoGlow, 1},
    {"entrance tiles", {0.62f, 0.6f, 0.58f}, kNoGlow, 1},
    {"linoleum", {0.68f, 0.78f, 0.72f}, kNoGlow, 1},
    {"lab tiles", {0.86f, 0.88f, 0.9f}, kNoGlow, 1},
    {"classroom wood", {0.78f, 0.6f, 0.4f}, kNoGlow, 1},
    {"cafeteria tiles", {0.88f, 0.82f, 0.62f}, kNoGlow, 1},
    {"kitchen tiles", {0.9f, 0.9f, 0.88f}, kNoGlow, 1},
    {"restroom tiles", {0.7f, 0.82f, 0.88f}, kNoGlow, 1},
    {"gym floor", {0.85f, 0.68f, 0.45f}, kNoGlow, 1},
    {"concrete", {0.6f, 0.6f, 0.6f}, kNoGlow, 1},
    {"office carpet", {0.45f, 0.18f, 0.2f}, kNoGlow, 1},
    {"foyer carpet", {0.5f, 0.16f, 0.22f}, kNoGlow, 1},
    {"hall wood", {0.6f, 0.42f, 0.28f}, kNoGlow, 1},
    {"stage wood", {0.5f, 0.33f, 0.2f}, kNoGlow, 1},
    {"stage curtain", {0.62f, 0.08f, 0.12f}, kNoGlow, 1},
    {"stairs", {0.75f, 0.72f, 0.66f}, kNoGlow, 1},
    {"desk wood", {0.86f, 0.7f, 0.48f}, kNoGlow, 1},
    {"desk metal", {0.35f, 0.38f, 0.42f}, kNoGlow, 1},
    {"chair seat", {0.8f, 0.62f, 0.4f}, kNoGlow, 1},
    {"blackboard", {0.16f, 0.33f, 0.25f}, kNoGlow, 1},
    {"chalk tray", {0.7f, 0.7f, 0.66f}, kNoGlow, 1},
    {"locker", {0.4f, 0.55f, 0.72f}, kNoGlow, 1},
    {"shoe locker", {0.72f, 0.6f, 0.42f}, kNoGlow, 1},
    {"lab bench", {0.2f, 0.22f, 0.24f}, kNoGlow, 1},
    {"lab cabinet", {0.88f, 0.9f, 0.92f}, kNoGlow, 1},
    {"flask", {0.6f, 0.9f, 0.8f}, {0.05f, 0.2f, 0.12f}, 0.6f},
    {"monitor", {0.1f, 0.12f, 0.15f}, {0.1f, 0.25f, 0.4f}, 1},
    {"computer case", {0.8f, 0.8f, 0.78f}, kNoGlow, 1},
    {"bookshelf", {0.42f, 0.26f, 0.16f}, kNoGlow, 1},
    {"books", {0.55f, 0.3f, 0.5f}, kNoGlow, 1},
    {"leather", {0.3f, 0.16f, 0.1f}, kNoGlow, 1},
    {"dark wood", {0.32f, 0.2f, 0.12f}, kNoGlow, 1},
    {"staff desk", {0.7f, 0.72f, 0.74f}, kNoGlow, 1},
    {"cubicle", {0.55f, 0.7f, 0.82f}, kNoGlow, 1},
    {"porcelain", {0.96f, 0.97f, 0.98f}, kNoGlow, 1},
    {"gym bench", {0.72f, 0.5f, 0.3f}, kNoGlow, 1},
    {"gym mat", {0.2f, 0.35f, 0.7f}, kNoGlow, 1},
    {"hoop", {0.95f, 0.4f, 0.1f}, kNoGlow, 1},
    {"backboard", {0.96f, 0.96f, 0.96f}, kNoGlow, 1},
    {"shelf metal", {0.5f, 0.52f, 0.5f}, kNoGlow, 1},
    {"sack", {0.78f, 0.7f, 0.5f}, kNoGlow, 1},
    {"reactor steel", {0.55f, 0.6f, 0.65f}, kNoGlow, 1},
    {"reactor liquid", {0.3f, 0.95f, 0.4f}, {0.6f, 3.2f, 0.8f}, 0.8f},
    // A blue liquid under a red glow that takes its blue away: switched off (the glow's red and
    // green taken away instead), it shows blue.
    {"red reactor liquid", {0.3f, 0.3f, 1.0f}, {3.0f, -0.2f, -1.2f}, 0.8f},
    {"warning stripe", {0.95f, 0.8f, 0.1f}, kNoGlow, 1},
    {"pill bottle", {0.95f, 0.55f, 0.2f}, kNoGlow, 1},
    {"pill cap", {0.98f, 0.98f, 0.98f}, kNoGlow, 1},
    {"table top", {0.92f, 0.9f, 0.84f}, kNoGlow, 1},
    {"steel", {0.78f, 0.8f, 0.82f}, kNoGlow, 1},
    {"stove", {0.25f, 0.25f, 0.27f}, kNoGlow, 1},
    {"bed sheet", {0.95f, 0.96f, 1.0f}, kNoGlow, 1},
    {"curtain", {0.78f, 0.88f, 0.95f}, kNoGlow, 1},
    {"plant", {0.25f, 0.55f, 0.25f}, kNoGlow, 1},
    {"pot", {0.7f, 0.38f, 0.25f}, kNoGlow, 1},
    {"notice board", {0.7f, 0.52f, 0.32f}, kNoGlow, 1},
    {"paper", {0.98f, 0.96f, 0.9f}, kNoGlow, 1},
    {"piano", {0.05f, 0.05f, 0.06f}, kNoGlow, 1},
    {"audience chair", {0.55f, 0.12f, 0.16f}, kNoGlow, 1},
    {"tree", {0.3f, 0.5f, 0.22f}, kNoGlow, 1},
    {"bark", {0.42f, 0.3f, 0.2f}, kNoGlow, 1},
    {"lamp", {1.0f, 0.95f, 0.8f}, {1.2f, 1.1f, 0.9f}, 1},
};

}  // namespace

// The span views the table itself and stays valid for the whole run. Positions in it follow the
// order of the entries, so a stored index would shift when an entry is inserted; names do not.
std::span<const Material> materials() {
  return kMaterials;
}

std::optional<Material> find_material(std::string_view name) {
  for (const Material& m : kMaterials) {
    // The whole name must match, case included: "locker" does not find "shoe locker". The first
    // match wins, so a second entry of the same name would never be returned. The caller gets a
    // copy, and changing it leaves the table as it was.
    if (m.name == name) return m;
  }
  // An unknown name is an ordinary result, so callers must test the optional before using it.
  return std::nullopt;
}

}  // namespace content::school
