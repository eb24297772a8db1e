#pragma once
// The students: small, big-headed figures on the student rig, each a person of their own by
// hair (style and colour), uniform, build and a detail or two. Allies are students, and their
// teacher in a suit on the same rig; the small mutants ("EnemyChild/...") are children of the same rig with an animal's head.

#include <span>
#include <string>
#include <string_view>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace content::cast {

enum class Hair { kLong, kPonytail, kTwinTails, kBob, kShort, kSpiky, kBun };
// kSuit is a teacher's: a jacket over a white blouse, a lanyard with a staff card, a pencil skirt.
enum class Uniform { kSailor, kBlazer, kGakuran, kTracksuit, kSuit };

struct StudentLook {
  std::string_view name;
  Hair hair;
  std::uint32_t hair_colour, skin, eyes;  // 0xRRGGBB
  Uniform uniform;
  std::uint32_t cloth, accent;  // the uniform's main colour and its tie, ribbon or trim
  bool skirt;
  float scale;  // [Limit: 0.7 to 1.3] height against the rig
  float width;  // [Limit: 0.8 to 1.4] how broad the body is
  bool glasses;
};

// Every ally the missions create, by the name in "Ally/" + name.
std::span<const StudentLook> students();
// Throws engine::DataError for a name that is not a student.
const StudentLook& student(std::string_view name);

engine::Object& build_student(engine::World& world, engine::Object* parent, std::string name,
                              const StudentLook& look);

}  // namespace content::cast
