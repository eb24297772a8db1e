#pragma once
// The menu scene (0) and the game scene (1).

namespace engine {
class Scenes;
}

namespace content {

void register_scenes(engine::Scenes& scenes);

}  // namespace content
