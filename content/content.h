#pragma once
// Everything the game is made of that is data rather than behaviour: the scenes and the object
// templates. Registered once into a world before its first scene loads.

namespace engine {
class World;
}

namespace content {

void register_all(engine::World& world);

}  // namespace content
