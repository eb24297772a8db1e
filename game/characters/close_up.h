#pragma once
// How a dialog close-up frames its speaker. A camera anchor gives the side, the height and the
// direction of the shot; standing at the anchor itself can put the lens a hand's width from a
// face, so the camera stands back along the anchor's own line of sight as far as the figure's
// head and shoulders need to fit the picture: the head above the dialog panel, the shoulders
// inside the picture, and the face at least a part of the figure's height away.
//
// Costs: measuring a figure walks its head's renderers once; the pull back is a pass over the
// points. Done once per dialog line.

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

// What the picture must hold, and where the dialog panel covers it.
struct ShotFrame {
  float fieldOfView = 55;      // [Units: degrees] [Limit: 1 to 179] vertical, of the camera
  float aspect = 4.0f / 3;     // [Limit: > 0] the narrowest screen the shot must fit
  float margin = 0.05f;        // [Limit: 0 to 0.25] of the picture kept free at its edges
  float panelTop = 0.32f;      // [Limit: 0 to 0.5] of the picture's height under the panel
  float faceDistance = 0.6f;   // [Limit: >= 0] the least distance from the face, in figure heights
};

// A figure's points in world coordinates, as a close-up sees them.
struct FramedFigure {
  std::vector<engine::Vec3> head;  // corners of the head's pieces from the chin up: above the panel
  std::vector<engine::Vec3> body;  // the shoulders and what hangs below the chin: in the picture
  engine::Vec3 face{0};  // the middle of the head
  float height = 0;      // [Units: m] the head's top above the figure's feet
};

// Where a camera stands and how it is turned.
struct ShotPose {
  engine::Vec3 position{0};
  engine::Quat rotation{1, 0, 0, 0};
};

// The head bone of `figure` ("head" or "Head_M"), or null.
const engine::Object* HeadBone(const engine::Object& figure);

// Measures `figure` from its head bone ("head" or "Head_M"), the pieces drawn below it and its
// upper arms; false when it has no head bone or nothing drawn on it.
bool MeasureFigure(const engine::Object& figure, FramedFigure& out);

// [Units: m] [Limit: >= 0] How far behind `eye` the camera must step back along its forward for
// `figure` to fit `frame`; 0 when it fits already.
float PullBackToFrame(const ShotPose& eye, const FramedFigure& figure, const ShotFrame& frame);

// `eye` carried round the vertical through `centre` by `degrees`, turning with it: the same
// height and the same look down or up, from another side.
ShotPose SwingAround(const ShotPose& eye, engine::Vec3 centre, float degrees);
