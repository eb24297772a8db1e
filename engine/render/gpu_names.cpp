/*
 * Deletes the GL objects a resource holds, by kind, while their renderer is alive, and in every
 * case returns the record to empty.
 */
#include "engine/render/gpu_names.h"

#include "engine/render/gl.h"

namespace engine {

void GpuNames::release() {
  if (kind != Kind::kNone && made && made->alive) {
    switch (kind) {
      case Kind::kMesh:
        glDeleteVertexArrays(1, &names[0]);
        glDeleteBuffers(2, &names[1]);
        break;
      case Kind::kTexture:
        glDeleteTextures(1, &names[0]);
        break;
      case Kind::kTarget:
        glDeleteFramebuffers(1, &names[0]);
        glDeleteRenderbuffers(1, &names[1]);
        break;
      case Kind::kNone:
        break;
    }
  }
  // Cleared even when nothing was deleted, so a repeated release finds kNone and does nothing.
  kind = Kind::kNone;
  made.reset();
  names[0] = names[1] = names[2] = 0;
  revision = 0;
}

}  // namespace engine
