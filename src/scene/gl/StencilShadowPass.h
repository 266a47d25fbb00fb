#pragma once
#include <cstddef>

#include "scene/shadow/StencilMethod.h"

struct ScreenRect;
struct ShadowVolume;

// Counts shadow volumes into the stencil buffer with colour and depth
// writes off, leaving a non-zero count where a visible surface lies inside
// a volume. The builders wind every volume face to look into the volume.
//
// Depth-pass counts the faces in front of the surface: back faces (entered
// walls) one way, front faces (left walls) the other. Depth-fail counts the
// faces behind it, caps included, with the opposite signs; it clamps depth
// instead of clipping at the far plane where GL_ARB_depth_clamp is present,
// and draws the near cap pushed back a little, so that a lit face of the
// caster, on which the cap lies, never counts as inside its own shadow.
//
// With GL_EXT_stencil_two_side each volume is drawn once, otherwise twice
// with opposite culling. Afterwards the stencil test is off and colour and
// depth writes are back on.
void RenderVolumesToStencil(const ShadowVolume* volumes, size_t count, StencilMethod method);

// Two-sided counting leaves its switch on; a one-sided count made after it
// would otherwise use the back-face state it left for back faces.
void UseOneSidedStencil();

// Blends (r, g, b, 0.5) over every pixel whose stencil count is not 0, in
// the window rectangle within (the whole window when null), with the
// matrices, depth test and depth writes left as they were.
void DrawStencilQuad(float r, float g, float b, const ScreenRect* within);
