/*
 * Entering the state climbs from the animator's object to the nearest Player and starts a routine
 * on her, which waits and then sets the slash effect's local pose.
 */
#include "game/characters/slash_controller.h"

#include "engine/anim/animator.h"
#include "engine/scene/object.h"
#include "game/characters/player.h"

void SlashController::on_enter(engine::Animator& animator, std::string_view) {
  for (engine::Object* o = &animator.object(); o; o = o->parent())
    if (Player* player = o->get<Player>()) {
      routine = player->start_routine(Place(*player, *this), "slash placement");
      return;
    }
}

engine::Routine SlashController::Place(Player& player, SlashController values) {
  co_await engine::wait_seconds(values.duration);
  const int id = values.slashID;
  // Checked after the wait, against the list as it is by then; an id outside it moves nothing.
  if (id < 0 || id >= int(player.swordSplashs.size())) co_return;
  engine::ParticleSystem* slash = player.swordSplashs[id].get();
  if (!slash) co_return;
  engine::Transform& t = slash->object().transform();
  t.set_local_euler_angles(values.rotation);
  t.set_local_position(values.position);
  t.set_local_scale(values.scale);
}
