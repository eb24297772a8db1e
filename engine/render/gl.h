#pragma once
// The GL entry points, through libepoxy. Only engine/render sources include this, and never
// together with EGL's headers (the two disagree on shared Khronos types).

#include <epoxy/gl.h>
