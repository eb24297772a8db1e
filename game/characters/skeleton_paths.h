#pragma once
// Where a character's bones are, for what hangs on them (hit effects, props). The root bone is
// that of the first skeleton below the character.

#include <string>

namespace engine {
class Object;
}

// The root bone of the first skeleton on or below `character`, or null.
engine::Object* RootBone(const engine::Object& character);
// The slash path of `bone` below `character` ("Model/root"), as Object::find takes it; the
// character's own name and those above it are left out. Empty when `bone` is not below it.
std::string PathBelow(const engine::Object& character, const engine::Object& bone);
