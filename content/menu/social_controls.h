#pragma once
// The menu's controls for passing the game on: Share (to the clipboard, with a short notice
// that says so), Rate (the store page) and Feedback (a mail to the makers), in a column in the
// menu's top right corner.
//
//   Menu/Social/{Share Button, Rate Button, Feedback Button}
//   Menu/Share Notice

namespace engine {
class Object;
class World;
}  // namespace engine

namespace content {

void build_social_controls(engine::World& world, engine::Object& menu);

}  // namespace content
