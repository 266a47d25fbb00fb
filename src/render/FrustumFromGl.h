#pragma once

class Frustum;

// Rebuilds the frustum's planes from the projection and modelview matrices
// that OpenGL currently holds. The plane arithmetic stays in the GL-free
// Frustum; this only reads the two matrices.
void ExtractFrustum(Frustum& frustum);
