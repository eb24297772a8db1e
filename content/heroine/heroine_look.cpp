// The heroine's looks: low-poly parts on the bones of the student rig, painted by vertex.
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "content/heroine/heroine.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace content::heroine {
namespace {

using engine::Mat4;
using engine::Mesh;
using engine::Vec3;

constexpr std::uint32_t kSkin = 0xffd9c2, kHair = 0xff6fae, kHairDark = 0xe04f94;
constexpr std::uint32_t kShirt = 0xf7f7fb, kNavy = 0x24305e, kRibbon = 0xe8374f;
constexpr std::uint32_t kSock = 0xfafafa, kShoe = 0x7a2b35, kEye = 0x3a2a4a, kBlush = 0xff9fb0;
constexpr std::uint32_t kSteel = 0xdfe8f2, kGold = 0xf2c14e, kGrip = 0x5a3a6e;

// The scale is applied first and the move after it, so p is not stretched by s.
Mat4 At(Vec3 p, Vec3 s = Vec3(1)) {
  return glm::scale(glm::translate(Mat4(1), p), s);
}

// Works on its own copy. Parts are painted before they are appended, so one mesh can hold several
// colours.
Mesh Painted(Mesh m, std::uint32_t colour) {
  engine::paint(m, engine::hex_color(colour));
  return m;
}

// Hangs finished meshes on the bones of one character. The colours are in the vertices, so a
// single material serves all the parts.
struct Parts {
  engine::World& world;
  engine::Object& character;
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();

  // Hangs `mesh` on the bone `bone` as an object named `name`.
  void Hang(const char* bone, const char* name, Mesh mesh) const {
    // A rig without this bone goes without the part; nothing is reported.
    engine::Object* b = character.find_descendant(bone);
    if (!b) return;
    mesh.changed();
    engine::Object& part = world.create(name, b);
    part.add<engine::MeshRenderer>(std::make_shared<const Mesh>(engine::faceted(mesh)), material);
  }
};

// The face is centred on the origin. The eyes' centres lie about 0.146 from it, just inside the
// 0.15 sphere, so only their flattened fronts show. The blush spots sit equally deep.
Mesh Head() {
  Mesh m = Painted(engine::make_sphere(0.15f, 14, 10), kSkin);
  engine::append(m, Painted(engine::make_sphere(0.022f, 6, 4), kEye),
                 At({-0.055f, 0.01f, 0.135f}, {1, 1.4f, 0.6f}));
  engine::append(m, Painted(engine::make_sphere(0.022f, 6, 4), kEye),
                 At({0.055f, 0.01f, 0.135f}, {1, 1.4f, 0.6f}));
  engine::append(m, Painted(engine::make_sphere(0.025f, 6, 4), kBlush),
                 At({-0.09f, -0.035f, 0.11f}, {1, 0.5f, 0.5f}));
  engine::append(m, Painted(engine::make_sphere(0.025f, 6, 4), kBlush),
                 At({0.09f, -0.035f, 0.11f}, {1, 0.5f, 0.5f}));
  return m;
}

// Shares the head's centre with a radius of 0.165 against 0.15, so it clears the skin by 0.015.
Mesh Hair() {
  Mesh m = Painted(engine::make_sphere(0.165f, 14, 10), kHair);
  // Drawn over the top and back of the head; the fringe leaves the face clear.
  Mesh hair = m;
  // Front vertices below 0.07 are pushed back, the further the lower they are: at height 0 to a
  // depth of 0.025, at -0.1 to -0.025. That uncovers the eyes at 0.135.
  for (auto& v : hair.vertices)
    if (v.position.z > 0.06f && v.position.y < 0.07f)
      v.position.z = 0.06f - (0.07f - v.position.y) * 0.5f;
  engine::append(hair, Painted(engine::make_capsule(0.06f, 0.36f, 8, 3), kHair),
                 At({-0.19f, -0.08f, -0.03f}));
  engine::append(hair, Painted(engine::make_capsule(0.06f, 0.36f, 8, 3), kHair),
                 At({0.19f, -0.08f, -0.03f}));
  engine::append(hair, Painted(engine::make_sphere(0.045f, 8, 6), kHairDark),
                 At({-0.16f, 0.08f, -0.02f}));
  engine::append(hair, Painted(engine::make_sphere(0.045f, 8, 6), kHairDark),
                 At({0.16f, 0.08f, -0.02f}));
  return hair;
}

Mesh Shirt() {
  Mesh m = Painted(engine::make_rounded_box({0.25f, 0.3f, 0.16f}, 0.06f), kShirt);
  // The sailor collar: a square flap on the back, a stripe round the shoulders.
  engine::append(m, Painted(engine::make_box({0.22f, 0.13f, 0.02f}), kNavy),
                 At({0, 0.075f, -0.085f}));
  // The white stripe reaches back to -0.1075 and the navy flap to -0.095, so the stripe stands
  // clear of it.
  engine::append(m, Painted(engine::make_box({0.2f, 0.015f, 0.025f}), kShirt),
                 At({0, 0.03f, -0.095f}));
  engine::append(m, Painted(engine::make_box({0.26f, 0.04f, 0.17f}), kNavy), At({0, 0.14f, 0}));
  engine::append(m, Painted(engine::make_cone(0.05f, 0.07f, 6), kRibbon),
                 At({0, 0.07f, 0.09f}, {1, -1, 0.5f}));
  engine::append(m, Painted(engine::make_sphere(0.03f, 6, 4), kRibbon), At({0, 0.09f, 0.09f}));
  return m;
}

Mesh Skirt() {
  Mesh m = Painted(engine::make_cone(0.23f, 0.34f, 12), kNavy);
  // Cut the cone's tip off: a pleated skirt flares from the waist.
  for (auto& v : m.vertices) v.position.y = std::min(v.position.y, 0.05f);
  return m;
}

// A capsule hung from its joint: dropped by half its length less the radius, so the round top sits
// at the joint. A sleeve 0.23 long with radius 0.045 drops by 0.07.
Mesh Limb(float radius, float length, std::uint32_t colour) {
  Mesh m = Painted(engine::make_capsule(radius, length, 8, 3), colour);
  for (auto& v : m.vertices) v.position.y -= length / 2 - radius;
  return m;
}

Mesh Shoe() {
  Mesh m = Painted(engine::make_rounded_box({0.09f, 0.06f, 0.15f}, 0.025f), kShoe);
  for (auto& v : m.vertices) v.position += Vec3(0, -0.02f, 0.03f);
  return m;
}

// Built around the grip, with the blade along z. The blade's 0.62 is moved by 0.36 to run from
// 0.05 to 0.67, starting inside the guard, which spans 0.025 to 0.055, so no gap shows.
Mesh Sword() {
  Mesh m = Painted(engine::make_box({0.02f, 0.05f, 0.62f}), kSteel);
  for (auto& v : m.vertices) v.position.z += 0.36f;
  engine::append(m, Painted(engine::make_box({0.04f, 0.14f, 0.03f}), kGold), At({0, 0, 0.04f}));
  // The cylinder stands along y; it is turned onto z first and then moved, as the rightmost matrix
  // acts first.
  engine::append(m, Painted(engine::make_cylinder(0.017f, 0.11f, 6), kGrip),
                 At({0, 0, -0.02f}) * glm::rotate(Mat4(1), glm::radians(90.0f), {1, 0, 0}));
  engine::append(m, Painted(engine::make_sphere(0.025f, 6, 4), kGold), At({0, 0, -0.08f}));
  return m;
}

}  // namespace

void dress_heroine(engine::World& world, engine::Object& character) {
  const Parts parts{world, character};
  // Face and hair are raised by the same 0.1 from the head bone; unequal amounts would shift the
  // hair against the face.
  parts.Hang("Head_M", "Face", [] {
    Mesh m = Head();
    for (auto& v : m.vertices) v.position.y += 0.1f;
    return m;
  }());
  parts.Hang("Head_M", "Hair", [] {
    Mesh m = Hair();
    for (auto& v : m.vertices) v.position.y += 0.1f;
    return m;
  }());
  parts.Hang("Neck_M", "Neck", Limb(0.035f, 0.09f, kSkin));
  parts.Hang("Spine1_M", "Shirt", Shirt());
  parts.Hang("Root_M", "Skirt", Skirt());
  for (const char* side : {"_L", "_R"}) {
    const std::string s = side;
    parts.Hang(("Shoulder" + s).c_str(), "Sleeve", Limb(0.045f, 0.23f, kShirt));
    parts.Hang(("Elbow" + s).c_str(), "Forearm", Limb(0.035f, 0.2f, kSkin));
    parts.Hang(("Wrist" + s).c_str(), "Hand", Painted(engine::make_sphere(0.04f, 8, 6), kSkin));
    parts.Hang(("Hip" + s).c_str(), "Thigh", Limb(0.055f, 0.32f, kSkin));
    parts.Hang(("Knee" + s).c_str(), "Sock", Limb(0.048f, 0.3f, kSock));
    parts.Hang(("Ankle" + s).c_str(), "Shoe", Shoe());
  }
  // The sword holder: items swap what hangs below it.
  engine::Object* wrist = character.find_descendant("Wrist_R");
  if (!wrist) return;
  engine::Object& holder = world.create("Sword", wrist);
  // About 0.036 from the wrist, which is inside the hand's ball of radius 0.04, so the grip sits
  // in the hand.
  holder.transform().set_local_position({0, -0.03f, 0.02f});
  engine::Object& blade = world.create("Blade", &holder);
  blade.add<engine::MeshRenderer>(std::make_shared<const Mesh>(engine::faceted(Sword())),
                                  parts.material);
}

}  // namespace content::heroine
