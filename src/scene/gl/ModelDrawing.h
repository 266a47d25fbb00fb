#pragma once
#include "scene/math/Vector3.h"

struct ModelPlacement;

// GL steps every model kind takes the same way.

// Pushes the modelview matrix and applies the placement: translation, turn
// about the axis, scale. The caller pops it.
void PushPlacement(const ModelPlacement& placement);
// The twelve edges of the box as lines, in the current colour, unlit.
void DrawBoxLines(Vector3 boxMin, Vector3 boxMax);
