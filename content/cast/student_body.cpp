/*
 * Builds a student's body from coloured primitive pieces, each hung on a bone of the rig.
 * dress_student makes one Tailor, which mixes the materials the look asks for; its methods then
 * choose pieces, colours and sizes by uniform, skirt and width. They share only those materials
 * and the width, and each piece passes through on().
 */
#include "content/cast/student_body.h"

#include "content/cast/parts.h"

namespace content::cast {

namespace {

using engine::Vec3;
using Mat = std::shared_ptr<engine::Material>;

// The order of the fields matters: dress_student fills the first two by position, and the
// materials and width after them are initialised from look. Both are references, so a Tailor must
// not outlive its arguments.
struct Tailor {
  const Character& c;
  const StudentLook& look;
  Mat skin = paint(look.skin);
  Mat cloth = paint(look.cloth);
  Mat accent = paint(look.accent);
  Mat white = paint(0xf4f4f0);
  Mat dark = paint(0x22222a);
  // Broadens trunk, hips, upper arms and legs, while neck, forearms, hands and shoes stay one
  // size: at 1.25 the chest is 0.3875 wide.
  float w = look.width;

  void on(HumanoidBone b, Piece p, const Mat& m, Vec3 at, Vec3 size, Vec3 euler = Vec3(0)) {
    add_piece(c.world, c.holder(b), p, m, at, size, euler);
  }
  // Sailor blouses are white with a coloured collar; jackets are the cloth colour.
  const Mat& top() const { return look.uniform == Uniform::kSailor ? white : cloth; }

  void torso() {
    on(kSpine1, Piece::kRounded, top(), {0, 0.05f, 0}, {0.25f * w, 0.14f, 0.16f});
    on(kSpine2, Piece::kRounded, top(), {0, 0.06f, 0}, {0.27f * w, 0.14f, 0.17f});
    on(kChest, Piece::kRounded, top(), {0, 0.07f, 0}, {0.31f * w, 0.18f, 0.18f});
    on(kNeck, Piece::kCylinder, skin, {0, 0.03f, 0}, {0.08f, 0.08f, 0.08f});
    switch (look.uniform) {
      case Uniform::kSailor:
        on(kChest, Piece::kBox, cloth, {0, 0.13f, -0.06f}, {0.3f * w, 0.1f, 0.1f});
        on(kChest, Piece::kBox, cloth, {0, 0.14f, 0.07f}, {0.18f, 0.04f, 0.06f}, {-20, 0, 0});
        on(kChest, Piece::kCone, accent, {0, 0.08f, 0.095f}, {0.09f, 0.08f, 0.03f}, {180, 0, 0});
        break;
      case Uniform::kBlazer:
        on(kChest, Piece::kBox, white, {0, 0.1f, 0.085f}, {0.09f, 0.12f, 0.02f});
        // Further forward than the blouse panel, 0.095 against 0.085, or the tie would sink into
        // it.
        on(kChest, Piece::kBox, accent, {0, 0.07f, 0.095f}, {0.03f, 0.12f, 0.01f});
        on(kSpine2, Piece::kBox, accent, {0.07f * w, 0.09f, 0.088f}, {0.04f, 0.03f, 0.01f});
        break;
      case Uniform::kGakuran:
        on(kChest, Piece::kCylinder, cloth, {0, 0.17f, 0}, {0.14f, 0.06f, 0.14f});
        // Four buttons over two bones: 0 and 1 sit on the chest at heights 0.1 and 0.04, 2 and 3
        // at the same heights on the spine bone.
        for (int i = 0; i < 4; ++i) on(i < 2 ? kChest : kSpine2, Piece::kBall, accent, {0, 0.1f - (i % 2) * 0.06f, 0.09f}, Vec3(0.02f));
        break;
      case Uniform::kTracksuit:
        for (float x : {-0.1f, 0.1f}) on(kChest, Piece::kBox, accent, {x * w, 0.06f, 0.09f}, {0.015f, 0.16f, 0.01f});
        on(kChest, Piece::kCylinder, accent, {0, 0.16f, 0}, {0.13f, 0.04f, 0.13f});
        break;
      case Uniform::kSuit:
        // The open jacket shows the blouse; the lanyard hangs from the neck to the staff card.
        on(kChest, Piece::kBox, white, {0, 0.1f, 0.082f}, {0.12f, 0.16f, 0.02f});
        // x is both the side and the sign of the tilt, so the lapels mirror each other: 12 degrees
        // on one side, -12 on the other.
        for (float x : {-1.f, 1.f})
          on(kChest, Piece::kBox, cloth, {x * 0.07f * w, 0.1f, 0.09f}, {0.035f, 0.17f, 0.015f}, {0, 0, x * 12});
        for (float x : {-1.f, 1.f})
          on(kChest, Piece::kBox, accent, {x * 0.03f, 0.08f, 0.096f}, {0.012f, 0.15f, 0.006f}, {0, 0, x * -10});
        on(kSpine2, Piece::kBox, white, {0, 0.1f, 0.1f}, {0.06f, 0.08f, 0.01f});
        on(kSpine2, Piece::kBox, accent, {0, 0.125f, 0.106f}, {0.05f, 0.015f, 0.004f});
        break;
    }
  }
  void hips() {
    const Mat& below = look.skirt ? cloth : (look.uniform == Uniform::kTracksuit ? cloth : dark);
    // Tested before the plain skirt, since a suit can have skirt set too and would otherwise get
    // the flared cone.
    if (look.skirt && look.uniform == Uniform::kSuit) {
      // A straight skirt: it goes on down the thighs (leg below).
      on(kHips, Piece::kRounded, cloth, {0, -0.02f, 0}, {0.27f * w, 0.18f, 0.18f});
    } else if (look.skirt) {
      // A tall cone whose tip hides in the waist: only its flared lower half shows.
      on(kHips, Piece::kCone, look.uniform == Uniform::kSailor ? cloth : accent, {0, 0.04f, 0}, {0.4f * w, 0.5f, 0.3f});
    } else {
      on(kHips, Piece::kRounded, below, {0, 0.0f, 0}, {0.25f * w, 0.14f, 0.16f});
    }
  }
  void arm(HumanoidBone upper, HumanoidBone fore, HumanoidBone hand) {
    const Mat& sleeve = top();
    on(upper, Piece::kRounded, sleeve, {0, -0.1f, 0}, {0.09f * w, 0.24f, 0.09f * w});
    // Sailor sleeves stop at the elbow, so the forearm is bare and its band is cloth; other
    // uniforms show a white cuff.
    on(fore, Piece::kRounded, look.uniform == Uniform::kSailor ? skin : sleeve, {0, -0.09f, 0}, {0.075f, 0.2f, 0.075f});
    on(fore, Piece::kCylinder, look.uniform == Uniform::kSailor ? cloth : white, {0, -0.17f, 0}, {0.08f, 0.03f, 0.08f});
    on(hand, Piece::kBall, skin, {0, -0.04f, 0}, {0.07f, 0.09f, 0.05f});
  }
  void leg(HumanoidBone thigh, HumanoidBone calf, HumanoidBone foot) {
    const bool suit = look.uniform == Uniform::kSuit;
    const Mat& trousers = look.uniform == Uniform::kTracksuit ? cloth : dark;
    // The suit is asked first: its thighs carry on the straight skirt in cloth, where another
    // skirt leaves them bare.
    on(thigh, Piece::kRounded, suit ? cloth : look.skirt ? skin : trousers, {0, -0.15f, 0}, {0.11f * w, 0.32f, 0.12f * w});
    // Below the straight skirt's hem, the knees and stockings show.
    const Mat& stocking = suit ? skin : look.uniform == Uniform::kSailor ? white : dark;
    on(calf, Piece::kRounded, look.skirt ? stocking : trousers,
       {0, -0.14f, 0}, {0.09f * w, 0.3f, 0.1f * w});
    const Mat shoe = look.uniform == Uniform::kTracksuit ? white : paint(suit ? 0x1a1a20 : 0x4a2e22);
    on(foot, Piece::kRounded, shoe, {0, -0.015f, 0.035f},
       {0.09f, 0.06f, 0.19f});
  }
};

}  // namespace

// Nothing here removes earlier pieces, so a second call on the same character would add a second
// set.
void dress_student(const Character& character, const StudentLook& look) {
  Tailor t{character, look};
  t.torso();
  t.hips();
  t.arm(kUpperArmL, kForearmL, kHandL);
  t.arm(kUpperArmR, kForearmR, kHandR);
  t.leg(kThighL, kCalfL, kFootL);
  t.leg(kThighR, kCalfR, kFootR);
}

}  // namespace content::cast
