#pragma once
#include <cstddef>

struct ShadowVolume;

// The walls of a volume as plain triangles in world coordinates. Texturing
// is switched off (and left off); no colour, matrix or other state is
// touched, so the stencil pass and the visible display each set their own.
void DrawVolume(const ShadowVolume& volume);
// count volumes in order.
void DrawVolumes(const ShadowVolume* volumes, size_t count);
