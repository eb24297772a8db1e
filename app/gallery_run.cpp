/*
 * Builds the school and a separate studio floor in one world, then moves a single camera from view
 * to view and saves a PNG of each. The steps for floors, rooms, cast and shop share one Gallery
 * and end in its shoot(). Rows of models all use the same spot in the studio, so each is destroyed
 * before the next is made. The portrait sheet is put together pixel by pixel, without the camera.
 * A failed save only raises a count, so the remaining pictures are still made and the count
 * decides the exit code.
 */
#include "app/gallery_run.h"

#include <map>
#include <string>
#include <vector>

#include "app/offscreen_run.h"
#include "content/animation/humanoid_controller.h"
#include "content/animation/rigs.h"
#include "content/cast/animals.h"
#include "content/cast/mutant.h"
#include "content/cast/student.h"
#include "content/content.h"
#include "content/heroine/heroine.h"
#include "content/icons/icons.h"
#include "content/school/school.h"
#include "content/school/scene.h"
#include "content/shop_items/shop_items.h"
#include "engine/anim/animator.h"
#include "engine/anim/animation_system.h"
#include "engine/core/log.h"
#include "engine/render/render.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"

namespace app {

namespace {

using engine::Vec3;

// The cast stands on a floor of its own far east of the school, out of its shadow.
constexpr Vec3 kStudio{400, 0, 0};

// What the steps share. It holds references to the locals and arguments of run_gallery, so it must
// not outlive that call.
struct Gallery {
  engine::World& world;
  OffscreenView& view;
  const std::filesystem::path& folder;
  engine::Object& eye;
  int failures = 0;

  // Runs one whole frame after moving the camera, because the statistics and the saved picture are
  // those of the last frame drawn. Each shot also moves the world on by 1/60 s, so animations
  // advance from picture to picture. `name` becomes part of a path and should have gone through
  // file_name() if it can hold a slash.
  void shoot(const std::string& name, Vec3 from, Vec3 at, float fov = 55) {
    eye.transform().set_position(from);
    eye.transform().look_at(at);
    eye.get<engine::Camera>()->field_of_view = fov;
    world.frame(1.0 / 60.0);
    const engine::RenderStats& drawn = world.system<engine::RenderSystem>()->stats();
    engine::log_info(name, ": ", drawn.triangles, " triangles in ", drawn.draw_calls, " draw calls");
    if (!view.save(folder / (name + ".png"))) ++failures;
  }
};

// Replaces just spaces and slashes: "A/B 1" becomes "A_B_1". Names that differ only in these
// characters would share a file.
std::string file_name(std::string_view text) {
  std::string out;
  for (char c : text) out += (c == ' ' || c == '/') ? '_' : c;
  return out;
}

// Works from the bottom up, hiding whatever would cover the floor being shot. The roof comes back
// last, which leaves the school whole for the views that follow. Both names must exist in the
// school, as the results of find() are dereferenced at once.
void floors(Gallery& g, engine::Object& school) {
  engine::Object& upper = *school.find("Upper Floor");
  engine::Object& roof = *school.find("Roof");
  roof.set_active(false);
  upper.set_active(false);
  g.shoot("floor_ground", {18, 75, 12}, {18, 0, 16.5f});
  upper.set_active(true);
  g.shoot("floor_upper", {18, 78, 12}, {18, 4, 16.5f});
  roof.set_active(true);
  g.shoot("school_outside", {-40, 30, -45}, {15, 2, 15});
}

// Each room seen from a corner of its largest area, above head height, looking across it (the
// largest area, because the corridors bend round the yard).
void rooms(Gallery& g) {
  using namespace content::school;
  auto size = [](const Rect& r) { return (r.x1 - r.x0) * (r.z1 - r.z0); };
  std::map<std::string_view, const Area*> largest;
  // Pointers into areas() stay in the map after this loop, so areas() has to hand out lasting
  // storage, not a temporary.
  for (const Area& a : areas()) {
    if (a.kind != AreaKind::Floor) continue;
    // A room met for the first time gets a null entry here, and the reference writes the choice
    // back into the map. On a tie the earlier area stays.
    const Area*& best = largest[a.room];
    if (!best || size(a.rect) > size(best->rect)) best = &a;
  }
  for (const auto& [room, a] : largest) {
    const Rect& r = a->rect;
    // For an area from (0, 0) to (10, 6) on a floor at height 4, the eye is at (1, 6.6, 1) and
    // looks at (5, 4.5, 3).
    const Vec3 from{r.x0 + 1.0f, a->floor_y + 2.6f, r.z0 + 1.0f};
    const Vec3 centre{(r.x0 + r.x1) / 2, a->floor_y + 0.5f, (r.z0 + r.z1) / 2};
    g.shoot("room_" + file_name(room), from, centre, 70);
  }
}

// A row of templates in the studio facing the camera, shot, then cleared away.
void line_up(Gallery& g, const std::string& name, const std::vector<std::string>& paths, float spacing,
             float lift = 0) {
  std::vector<engine::Object*> made;
  // Five paths 1.4 apart give half = 2.8, so the row runs from x = +2.8 to -2.8 around the
  // studio's centre. The size is unsigned, so the row needs at least one path.
  const float half = (paths.size() - 1) * spacing / 2;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    engine::Object& o = g.world.instantiate(paths[i]);
    // The camera looks back along -z, so its right is -x: the row reads left to right.
    o.transform().set_position(kStudio + Vec3(half - i * spacing, lift, 0));
    made.push_back(&o);
  }
  // A wider row moves the camera back: half = 2.8 gives 6.22, and a single model gives 3.
  const float distance = half * 1.15f + 3;
  g.shoot(name, kStudio + Vec3(0, 1.6f, distance), kStudio + Vec3(0, 0.9f, 0), 40);
  for (engine::Object* o : made) g.world.destroy(*o);
}

// The result must match a template's path exactly: enemy("DJ-RB", 2, "Cat") gives
// "Enemy/DJ-RB/Preset 2/Muscle Cat".
std::string enemy(std::string_view kind, int preset, std::string_view animal) {
  return "Enemy/" + std::string(kind) + "/Preset " + std::to_string(preset) + "/Muscle " + std::string(animal);
}

void cast(Gallery& g) {
  // The first seven animals fill one row and the rest go to the second, so that neither picture
  // gets too wide.
  std::vector<std::string> first, second;
  for (const auto& a : content::cast::animals())
    (first.size() < 7 ? first : second).push_back(enemy("DJ-TSH", 1, a.name));
  line_up(g, "enemies_animals_1", first, 1.3f);
  line_up(g, "enemies_animals_2", second, 1.3f);
  for (std::string_view kind : content::cast::mutant_kinds()) {
    std::vector<std::string> presets;
    // Odd presets get the bear and even ones the dog, so neighbours in the row differ in more than
    // their preset.
    for (int p = 1; p <= 4; ++p) presets.push_back(enemy(kind, p, p % 2 ? "Bear" : "Dog"));
    line_up(g, "enemies_kind_" + file_name(kind), presets, 1.3f);
  }
  line_up(g, "enemies_bosses", {enemy("DJ-RB", 2, "Cat"), "Enemy/Jinpei", "EnemyChild/Bear02",
                                "EnemyChild/Bunny11", "EnemyChild/Cat06"}, 1.4f);
  std::vector<std::string> first_allies, other_allies;
  for (const auto& s : content::cast::students())
    (first_allies.size() < 6 ? first_allies : other_allies).push_back("Ally/" + std::string(s.name));
  line_up(g, "allies_1", first_allies, 0.9f);
  line_up(g, "allies_2", other_allies, 0.9f);
  // The lift of 0.9 puts the props at the height the camera aims at.
  line_up(g, "props", {"Props/boxing", "Props/weird", "Props/dagger"}, 0.5f, 0.9f);
  line_up(g, "point", {"Point"}, 1);
}

// The heroine's looks, standing idle in the studio: without her body and Player, so the
// gallery needs no physics.
engine::Object& heroine_at(engine::World& world, Vec3 position) {
  // The caller has to destroy the returned root when its picture is done.
  engine::Object& root = world.create("Heroine");
  content::build_rig(world, root, content::RigFamily::kStudent);
  content::heroine::dress_heroine(world, root);
  root.add<engine::Animator>().set_controller(content::humanoid_controller());
  root.transform().set_position(position);
  return root;
}

// What an item's Equip puts on her: a sword in place of whatever the holder held, or a material.
void wear(engine::World& world, engine::Object& heroine, const content::shop_items::ShopItem& item) {
  using content::shop_items::ShopList;
  const ShopList list = content::shop_items::list_of(item.kind);
  if (list == ShopList::kSwords) {
    // The old children go before the new sword is added, so she holds one sword at a time. Swords
    // return early because they have no material to set.
    engine::Object& holder = *heroine.find_descendant("Sword");
    for (const auto& child : holder.children()) world.destroy(*child);
    world.instantiate(content::shop_items::sword_path(item.name), &holder);
    return;
  }
  // One material object is shared by all the parts it is put on: the hair alone, or both shirt and
  // skirt.
  auto material = content::shop_items::look_material(item);
  for (const char* part : list == ShopList::kHair ? std::vector{"Hair"} : std::vector{"Shirt", "Skirt"})
    heroine.find_descendant(part)->get<engine::MeshRenderer>()->material = material;
}

// A row of heroines, one per item of `list`, seen from the front and from behind.
void item_row(Gallery& g, const std::string& name, content::shop_items::ShopList list) {
  std::vector<const content::shop_items::ShopItem*> items;
  for (const auto& item : content::shop_items::shop_items())
    if (content::shop_items::list_of(item.kind) == list) items.push_back(&item);
  constexpr float kSpacing = 0.75f;
  // With five items, half is 1.5 and the camera stands 1.5 * 1.4 + 1.6 = 3.7 away.
  const float half = (items.size() - 1) * kSpacing / 2;
  std::vector<engine::Object*> made;
  for (std::size_t i = 0; i < items.size(); ++i) {
    made.push_back(&heroine_at(g.world, kStudio + Vec3(half - i * kSpacing, 0, 0)));
    wear(g.world, *made.back(), *items[i]);
  }
  const float distance = half * 1.4f + 1.6f;
  g.shoot(name + "_front", kStudio + Vec3(0, 1.2f, distance), kStudio + Vec3(0, 0.75f, 0), 40);
  // From behind, the row reads the other way round: the first item is now on the right.
  g.shoot(name + "_back", kStudio + Vec3(0, 1.2f, -distance), kStudio + Vec3(0, 0.75f, 0), 40);
  for (engine::Object* o : made) g.world.destroy(*o);
}

// The swords alone, standing on their pommels, for a close look.
void sword_rack(Gallery& g) {
  std::vector<engine::Object*> made;
  for (const auto& item : content::shop_items::shop_items()) {
    if (content::shop_items::list_of(item.kind) != content::shop_items::ShopList::kSwords) continue;
    engine::Object& sword = g.world.instantiate(content::shop_items::sword_path(item.name));
    // Places follow the number of swords made so far, x = 0.5, 0.25, 0 and so on, so items of
    // other lists leave no gaps.
    sword.transform().set_position(kStudio + Vec3(0.5f - made.size() * 0.25f, 0.12f, 0));
    // Blade up, flat towards the camera.
    sword.transform().set_rotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)) *
                                   glm::angleAxis(glm::radians(-90.0f), Vec3(1, 0, 0)));
    made.push_back(&sword);
  }
  g.shoot("shop_swords_close", kStudio + Vec3(0, 0.5f, 1.5f), kStudio + Vec3(0, 0.42f, 0), 40);
  for (engine::Object* o : made) g.world.destroy(*o);
}

void shop(Gallery& g) {
  // The sword templates must be registered before item_row and sword_rack instantiate them by
  // path.
  content::shop_items::register_swords(g.world.templates());
  engine::Object& heroine = heroine_at(g.world, kStudio);
  g.shoot("heroine_front", kStudio + Vec3(0.4f, 1.1f, 2.4f), kStudio + Vec3(0, 0.7f, 0), 40);
  g.shoot("heroine_back", kStudio + Vec3(-0.4f, 1.1f, -2.4f), kStudio + Vec3(0, 0.7f, 0), 40);
  // The rows stand in the same place, so she has to go first.
  g.world.destroy(heroine);
  item_row(g, "shop_swords", content::shop_items::ShopList::kSwords);
  sword_rack(g);
  item_row(g, "shop_outfits", content::shop_items::ShopList::kOutfits);
  item_row(g, "shop_hair", content::shop_items::ShopList::kHair);
}

bool icon_sheet(const std::filesystem::path& folder) {
  const auto names = content::icons::icon_names();
  const int size = content::icons::kPortraitSize, columns = 7;
  // Rounds up, so a last row that is only partly filled still gets its space: 14 names make 2
  // rows, 15 make 3.
  const int rows = static_cast<int>((names.size() + columns - 1) / columns);
  // Filled with the same grey that goes behind the portraits, so that unused cells match the rest.
  engine::Image sheet(columns * size, rows * size, engine::pack_color({0.2f, 0.2f, 0.25f, 1}));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const engine::Image portrait = content::icons::draw_portrait(names[i]);
    engine::Image on_grey(size, size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // The portrait's alpha sets the mix: 0 shows the grey, 1 the portrait. The result is
        // opaque.
        const engine::Vec4 p = portrait.pixel(x, y);
        on_grey.set_pixel(x, y, {glm::mix(engine::Vec3(0.2f, 0.2f, 0.25f), engine::Vec3(p), p.w), 1});
      }
    // Fills row by row: portrait 9 lands in column 2 of row 1, both counted from 0.
    sheet.blit(on_grey, static_cast<int>(i % columns) * size, static_cast<int>(i / columns) * size);
  }
  return engine::write_png(folder / "icons.png", sheet);
}

// What the whole school costs to draw, once batched.
void log_school_size(const engine::Object& school) {
  std::vector<engine::MeshRenderer*> renderers;
  school.get_all_in_children(renderers);
  std::size_t triangles = 0, drawn = 0;
  for (const engine::MeshRenderer* r : renderers) {
    // Renderers that are switched off are not drawn, so they would inflate the totals.
    if (!r->active_and_enabled()) continue;
    triangles += r->mesh->triangle_count();
    ++drawn;
  }
  engine::log_info("the school: ", triangles, " triangles in ", drawn, " mesh renderers");
}

// Gives the rows something to stand on at height 0.
void studio_floor(engine::World& world) {
  engine::Object& floor = world.create("Studio");
  floor.transform().set_position(kStudio);
  auto material = std::make_shared<engine::Material>();
  material->set_color("_Color", engine::hex_color(0xd9d2c4));
  floor.add<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(engine::make_plane({40, 40})), material);
}

}  // namespace

int run_gallery(const std::filesystem::path& folder, int width, int height) {
  std::filesystem::create_directories(folder);
  engine::PrefStore prefs;
  // Locals are destroyed in reverse order, so the animation system and the preferences outlive the
  // world that refers to them.
  engine::AnimationSystem animation;
  engine::World world(prefs);
  world.add_system(animation);
  content::register_all(world);
  // The view is created before the school and the studio, so drawing is in place when their
  // objects appear.
  OffscreenView view(world, width, height);
  engine::Object& school = content::school::build_school(world);
  log_school_size(school);
  studio_floor(world);
  engine::Object& eye = world.create("Gallery Camera");
  auto& camera = eye.add<engine::Camera>();
  // No fog, since some views look at the school from 75 units up and it would dull them.
  camera.fog.strength = 0;
  // Far enough for the views from above, yet from x = -40 the studio at x = 400 is cut off and
  // stays out of the school's outside picture.
  camera.far_clip = 300;

  Gallery g{world, view, folder, eye};
  floors(g, school);
  rooms(g);
  cast(g);
  shop(g);
  if (!icon_sheet(folder)) ++g.failures;
  engine::log_info("gallery of ", folder.string(), " done");
  return g.failures ? 1 : 0;
}

}  // namespace app
