/*
 * Fills the world's template table with builders and, separately, lists the paths they are stored
 * under. Mutants and students draw both sides from the same tables; one-offs, gear and icons bring
 * path lists of their own, which must be kept in step with their register functions. No object is
 * made during registration.
 */
#include "content/cast/cast.h"

#include "content/cast/gear.h"
#include "content/cast/mutant.h"
#include "content/cast/one_offs.h"
#include "content/cast/student.h"
#include "content/icons/icons.h"
#include "engine/scene/world.h"

namespace content::cast {

namespace {

std::string enemy_path(std::string_view kind, int preset, std::string_view animal) {
  return "Enemy/" + std::string(kind) + "/Preset " + std::to_string(preset) + "/Muscle " +
         std::string(animal);
}

template <class F>
void for_each_enemy(F&& f) {
  for (std::string_view kind : mutant_kinds())
    for (int preset = 1; preset <= 4; ++preset)
      for (const Animal& a : animals()) f(kind, preset, a);
}

// Without a slash, npos + 1 wraps to 0 and the whole string comes back. "Enemy/SH-MK/Preset
// 2/Muscle Bear" gives "Muscle Bear".
std::string leaf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

void register_cast(engine::World& world) {
  engine::Templates& t = world.templates();
  for_each_enemy([&](std::string_view kind, int preset, const Animal& a) {
    const std::string path = enemy_path(kind, preset, a.name);
    // Worked out at registration, so a kind that outfit() does not know throws here and not at the
    // first spawn.
    const Outfit o = outfit(kind, preset);
    // The builder outlives this call: outfit and name are held by value, while `a` refers into the
    // animals() table, which must live as long as the templates.
    t.add(path, [&a, o, name = leaf(path)](engine::World& w, engine::Object* parent) -> engine::Object& {
      return build_mutant(w, parent, name, a, o);
    });
  });
  for (const StudentLook& s : students())
    t.add("Ally/" + std::string(s.name), [&s](engine::World& w, engine::Object* parent) -> engine::Object& {
      return build_student(w, parent, std::string(s.name), s);
    });
  register_one_offs(t);
  register_gear(t);
  icons::register_icons(t);
}

std::vector<std::string> humanoid_paths() {
  std::vector<std::string> paths;
  for_each_enemy([&](std::string_view kind, int preset, const Animal& a) {
    paths.push_back(enemy_path(kind, preset, a.name));
  });
  for (const StudentLook& s : students()) paths.push_back("Ally/" + std::string(s.name));
  for (std::string_view p : one_off_paths()) paths.emplace_back(p);
  return paths;
}

std::vector<std::string> template_paths() {
  std::vector<std::string> paths = humanoid_paths();
  for (std::string_view p : gear_paths()) paths.emplace_back(p);
  for (std::string_view name : icons::icon_names()) paths.push_back("Icon/" + std::string(name));
  return paths;
}

}  // namespace content::cast
