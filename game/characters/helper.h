#pragma once
// The camera anchors of every non-player humanoid: close-up poses in the humanoid's own frame
// that dialog steps fly the camera to, by index.

#include <array>

#include "engine/core/math.h"

struct PosRot {
  engine::Vec3 position;  // [Units: m]
  engine::Vec3 rotation;  // [Units: degrees] Euler angles
};

struct Helper {
  static constexpr int CAMERA_ANCHOR_COUNT = 11;
  static constexpr std::array<PosRot, CAMERA_ANCHOR_COUNT> cameraPosRot{{
      {{0, 1.16f, 0.63f}, {-4, 178, 0}},
      {{-0.1f, 1.23f, 0.33f}, {-6.32f, 164, 0}},
      {{0.22f, 1.14f, 0.45f}, {-17, -150, 0}},
      {{-0.16f, 1.11f, 0.7f}, {-4, 164, 0}},
      {{-0.126f, 0.72f, 0.41f}, {-16.32f, 164, 0}},
      {{-0.3f, 0.67f, 0.31f}, {-30.32f, 150, 4}},
      {{-0.1f, 1.53f, 0.57f}, {-1.3f, 166, 0}},
      {{0.05f, 1.32f, 0.78f}, {-13, 179, -0.16f}},
      {{0.34f, 2, 0.78f}, {0, -155, 0}},
      {{-0.06f, 1.8f, 0.61f}, {-19, 166, 2}},
      {{0.5f, 1.18f, 0.415f}, {-4.7f, -126, 0}},
  }};
};
