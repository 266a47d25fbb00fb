#pragma once
#include <cstddef>

struct ShadowVolume;

// A volume's triangles in world coordinates, sent as one vertex array
// each. Texturing is switched off (and left off); no colour, matrix or
// other state is touched, so the stencil pass and the visible display each
// set their own.

// The walls.
void DrawVolume(const ShadowVolume& volume);
// The walls a depth-pass count needs: the outline's, or the full walls
// when the outline could not be built.
void DrawCountedWalls(const ShadowVolume& volume);
// count volumes' walls in order.
void DrawVolumes(const ShadowVolume* volumes, size_t count);
// The near cap (the casting faces, turned inward) and the far cap.
void DrawNearCap(const ShadowVolume& volume);
void DrawFarCap(const ShadowVolume& volume);
