#pragma once
#include <utility>
#include <vector>

#include "demodata/SurfaceMesh.h"

// Builds the closed surfaces the demo's models are made of.
class SurfaceBuilder {
public:
    // A surface of revolution about +Z: profile points (radius, z) from the
    // bottom to the top; the first and last radius must be 0 (the poles).
    // The cross-section is an ellipse with the radius scaled by (scaleX,
    // scaleY); u runs once around starting at -X (so +X, the front, is at u
    // 0.5), v from the bottom pole (0) to the top pole (1).
    static SurfaceMesh Lathe(const std::vector<std::pair<float, float>>& profile, int segments, float scaleX = 1.0f,
                             float scaleY = 1.0f);
    // A lathe capsule along -Z from the origin (the joint it hangs from):
    // radius rTop at z 0, rBottom at z -length, rounded ends.
    static SurfaceMesh Capsule(float rTop, float rBottom, float length, int segments, float scaleX = 1.0f,
                               float scaleY = 1.0f);
    // An ellipsoid with the given radii about the origin.
    static SurfaceMesh Ellipsoid(float rx, float ry, float rz, int segments, int rings);
    // A box with its 8 corners shared (closed by index) and each face
    // mapped over the whole texture area.
    static SurfaceMesh Box(Vector3 lo, Vector3 hi);
    // The mesh moved by offset.
    static SurfaceMesh Translated(SurfaceMesh mesh, Vector3 offset);
    // A torus around the tube centre curve (c(t)) with tube radius r: closed,
    // without a texture seam (coordinates run 0..1..0 both ways).
    static SurfaceMesh Tube(const std::vector<Vector3>& centre, const std::vector<Vector3>& normal, float r,
                            int sides);
};
