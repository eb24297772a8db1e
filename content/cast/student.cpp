/*
 * Makes a student from a StudentLook: the shared character first, then the clothes from
 * dress_student, then a Face that models features and hair on the head bone. Face only adds
 * pieces, so features and hairdo do not depend on each other's order. What matters is depth: small
 * parts are placed to break the surface of the skull by a few millimetres, so resizing the skull
 * means moving them too.
 */
#include "content/cast/student.h"

#include "content/cast/character.h"
#include "content/cast/parts.h"
#include "content/cast/student_body.h"
#include "engine/scene/world.h"

namespace content::cast {

namespace {

using engine::Vec3;
using Mat = std::shared_ptr<engine::Material>;

struct Face {
  engine::World& world;
  engine::Object& head;
  const StudentLook& look;
  // Made from `look`, which must therefore stay declared above it. Brows and hair share this one
  // material.
  Mat hair = paint(look.hair_colour);

  void piece(Piece p, const Mat& m, Vec3 at, Vec3 size, Vec3 euler = Vec3(0)) {
    add_piece(world, head, p, m, at, size, euler);
  }
  void pair(Piece p, const Mat& m, Vec3 at, Vec3 size, Vec3 euler = Vec3(0)) {
    add_pair(world, head, p, m, at, size, euler);
  }
  void features() {
    piece(Piece::kBall, paint(look.skin), {0, 0.12f, 0.01f}, {0.27f, 0.29f, 0.26f});
    // Big eyes with a highlight, a small mouth and a blush: the students read as people.
    pair(Piece::kBall, paint(look.eyes), {0.06f, 0.11f, 0.125f}, {0.055f, 0.07f, 0.02f});
    // Its front reaches z 0.141 against the eye's 0.135, so it stays visible. Being a pair, the
    // highlights mirror each other and sit towards the nose on both eyes.
    pair(Piece::kBall, paint(0xffffff), {0.052f, 0.125f, 0.136f}, {0.02f, 0.02f, 0.01f});
    pair(Piece::kBall, paint(0xf2a0a0), {0.085f, 0.07f, 0.115f}, {0.04f, 0.02f, 0.01f});
    piece(Piece::kBox, paint(0xa8484a), {0, 0.045f, 0.13f}, {0.035f, 0.01f, 0.01f});
    // The tilt is mirrored as well: -6 degrees on one brow becomes 6 on the other.
    pair(Piece::kBox, hair, {0.06f, 0.16f, 0.125f}, {0.055f, 0.012f, 0.01f}, {0, 0, -6});
    if (look.glasses) {
      const Mat frame = paint(0x2a2a30);
      // Turned 90 degrees to face forward, so the y size of 0.2 becomes the depth of the frame and
      // x and z its width and height.
      pair(Piece::kRing, frame, {0.06f, 0.11f, 0.14f}, {0.09f, 0.2f, 0.09f}, {90, 0, 0});
      piece(Piece::kBox, frame, {0, 0.115f, 0.142f}, {0.04f, 0.008f, 0.008f});
    }
  }
  void hairdo() {
    // Larger than the skull but set further back: on top it reaches y 0.30 over the skull's 0.265,
    // while at eye height its front is near z 0.12 behind the skull's 0.14, which leaves the face
    // free.
    piece(Piece::kBall, hair, {0, 0.165f, -0.012f}, {0.3f, 0.27f, 0.29f});
    piece(Piece::kBox, hair, {0, 0.21f, 0.1f}, {0.24f, 0.08f, 0.07f}, {20, 0, 0});  // the fringe
    // The cap and fringe above belong to every style; a case only adds to them. A new Hair value
    // without a case would show just those two.
    switch (look.hair) {
      case Hair::kLong:
        piece(Piece::kRounded, hair, {0, 0.0f, -0.08f}, {0.3f, 0.42f, 0.1f});
        pair(Piece::kRounded, hair, {0.13f, 0.04f, 0.0f}, {0.05f, 0.3f, 0.14f});
        break;
      case Hair::kPonytail:
        piece(Piece::kBall, hair, {0, 0.2f, -0.16f}, Vec3(0.08f));
        // Tipped almost upside down, so the thick end meets the knot and the point hangs down the
        // back.
        piece(Piece::kCone, hair, {0, 0.04f, -0.2f}, {0.1f, 0.3f, 0.08f}, {-160, 0, 0});
        break;
      case Hair::kTwinTails:
        pair(Piece::kBall, paint(look.accent), {0.15f, 0.22f, -0.04f}, Vec3(0.05f));
        // Upside down like the ponytail; the mirrored tail gets -165, so both lean the same way
        // relative to the head's middle.
        pair(Piece::kCone, hair, {0.19f, 0.06f, -0.05f}, {0.1f, 0.32f, 0.09f}, {0, 0, 165});
        break;
      case Hair::kBob:
        piece(Piece::kRounded, hair, {0, 0.09f, -0.06f}, {0.32f, 0.22f, 0.24f});
        break;
      case Hair::kShort:
        piece(Piece::kBall, hair, {0, 0.2f, 0}, {0.29f, 0.18f, 0.28f});
        break;
      case Hair::kSpiky:
        // Spikes fan out from a roll of 30 degrees at the first to -30 at the last. Odd ones stand
        // 0.04 further forward and pitch 10 degrees instead of -15, which breaks up the row.
        for (int i = 0; i < 5; ++i)
          piece(Piece::kCone, hair, {-0.1f + i * 0.05f, 0.3f, -0.02f + (i % 2) * 0.04f}, {0.07f, 0.14f, 0.07f},
                {-15 + (i % 2) * 25.f, 0, 30 - i * 15.f});
        break;
      case Hair::kBun:
        piece(Piece::kBall, hair, {0, 0.31f, -0.06f}, Vec3(0.12f));
        piece(Piece::kRing, paint(look.accent), {0, 0.27f, -0.05f}, {0.1f, 0.2f, 0.1f}, {-25, 0, 0});
        break;
    }
  }
};

}  // namespace

engine::Object& build_student(engine::World& world, engine::Object* parent, std::string name,
                              const StudentLook& look) {
  const Character c = make_character(world, parent, std::move(name), RigFamily::kStudent, look.scale);
  dress_student(c, look);
  // The holder carries the student's scale, so the face is written once at the rig's own size.
  Face face{world, c.holder(kHead), look};
  face.features();
  face.hairdo();
  return c.root;
}

}  // namespace content::cast
