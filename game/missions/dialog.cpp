/*
 * Picks the text of a story line by the current language and fetches the speaker's icon from the
 * world's templates. GetLogo passes its path to LoadTexture, which builds the template briefly
 * just to reach the texture on its material.
 */
#include "game/missions/dialog.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/flow/game_controller.h"

Dialog::Dialog(std::string name, std::string logoName, std::string russian, std::string english)
    : name(std::move(name)),
      logoName(std::move(logoName)),
      russian(std::move(russian)),
      english(std::move(english)) {}

std::string Dialog::GetPhrase() const {
  const GameController* game = GameController::Instance();
  return !game || game->lang == "English" ? english : russian;
}

std::shared_ptr<engine::Texture> Dialog::GetLogo(engine::World& world) const {
  return LoadTexture(world, GetLogoPath());
}

std::shared_ptr<engine::Texture> LoadTexture(engine::World& world, const std::string& path) {
  // Checked first, so an unknown path is logged and gives null before any holder is created.
  if (!world.templates().has(path)) {
    engine::log_error("no picture at ", path);
    return nullptr;
  }
  // Built under an inactive holder, its renderer never joins the drawing.
  engine::Object& holder = world.create("Loading " + path);
  // Must come before instantiate, or the renderer would be built under an active parent.
  holder.set_active(false);
  const engine::Object& built = world.instantiate(path, &holder);
  std::shared_ptr<engine::Texture> texture;
  if (const auto* renderer = built.get_in_children<engine::MeshRenderer>();
      renderer && renderer->material)
    texture = renderer->material->get_texture("_MainTex");
  world.destroy(holder);
  // The shared pointer keeps the texture alive after the holder and its material are gone.
  return texture;
}
