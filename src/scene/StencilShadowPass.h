#pragma once
#include <cstddef>

struct ShadowVolume;

// Counts one object's shadow volumes into the stencil buffer, depth-pass:
// with colour and depth writes off, near walls (GL back faces, as the
// builders wind them) in front of the visible surface count one way and far
// walls the other, leaving a non-zero count where the surface lies inside a
// volume. With GL_EXT_stencil_two_side the volumes are drawn once, otherwise
// twice with opposite culling. Afterwards the stencil test is off and
// colour and depth writes are back on.
void RenderVolumesToStencil(const ShadowVolume* volumes, size_t count);

// Two-sided counting leaves its switch on; a one-sided count made after it
// would otherwise use the back-face state it left for back faces.
void UseOneSidedStencil();
