#pragma once
// A student's body below the head: torso, uniform, arms and legs on the student rig.

#include "content/cast/character.h"
#include "content/cast/student.h"

namespace content::cast {

void dress_student(const Character& character, const StudentLook& look);

}  // namespace content::cast
