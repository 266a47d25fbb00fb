/*
 * Generates closed triangle surfaces with separate position and texture index lists. Lathe is the
 * core: Capsule and Ellipsoid only build a profile for it, and Tube sweeps a ring along a closed
 * curve. Box and Translated make or move meshes directly. Each builder returns a new mesh by
 * value.
 */
#include "demodata/SurfaceBuilder.h"

#include <cmath>

#include "scene/math/Angles.h"

namespace {

// Returns the index of the appended item, which is then used in triangles.
uint32_t Add(std::vector<Vector3>& list, Vector3 v) {
    list.push_back(v);
    return static_cast<uint32_t>(list.size() - 1);
}

uint32_t Add(std::vector<Vector2>& list, Vector2 v) {
    list.push_back(v);
    return static_cast<uint32_t>(list.size() - 1);
}

// 0 at both ends, 1 in the middle: texture coordinates that close a loop
// without a seam.
float Fold(float x) { return 1.0f - std::fabs(2.0f * x - 1.0f); }

} // namespace

// Inner profile points become rings of segments positions each, and the first and last become
// single pole vertices whose radius is ignored. With 4 profile points and 8 segments this makes 2
// + 16 = 18 positions, 2 * 9 + 16 = 34 texture coordinates and 8 * 4 = 32 triangles.
SurfaceMesh SurfaceBuilder::Lathe(const std::vector<std::pair<float, float>>& profile, int segments, float scaleX,
                                  float scaleY) {
    SurfaceMesh mesh;
    const int rings = static_cast<int>(profile.size()) - 2;
    // With fewer than 3 profile points or 3 segments there is no ring to close, and the result is
    // an empty mesh.
    if (rings < 1 || segments < 3) return mesh;
    // Ring k sits at v = (k + 1) / (rings + 1), and the poles sit at 0 and 1.
    const float vStep = 1.0f / static_cast<float>(rings + 1);

    const uint32_t bottom = Add(mesh.positions, Vector3(0, 0, profile.front().second));
    std::vector<uint32_t> ringStart;
    for (int k = 0; k < rings; ++k) {
        const auto [radius, z] = profile[static_cast<size_t>(k) + 1];
        ringStart.push_back(static_cast<uint32_t>(mesh.positions.size()));
        for (int i = 0; i < segments; ++i) {
            // Starting at pi puts i = 0 at -X.
            const double a = kPi + 2.0 * kPi * i / segments;
            mesh.positions.emplace_back(static_cast<float>(radius * scaleX * std::cos(a)),
                                        static_cast<float>(radius * scaleY * std::sin(a)), z);
        }
    }
    const uint32_t top = Add(mesh.positions, Vector3(0, 0, profile.back().second));

    // Texture coordinates: a (segments + 1) grid per ring, one per segment at each pole.
    std::vector<uint32_t> texRing;
    for (int k = 0; k < rings; ++k) {
        texRing.push_back(static_cast<uint32_t>(mesh.texCoords.size()));
        for (int i = 0; i <= segments; ++i)
            mesh.texCoords.emplace_back(static_cast<float>(i) / segments, vStep * static_cast<float>(k + 1));
    }
    // Positions wrap with i % segments so the last segment closes onto the first. Texture columns
    // run to segments, using the extra u = 1 column, so u does not jump back to 0 across the seam.
    auto vertex = [&](int k, int i) { return ringStart[static_cast<size_t>(k)] + static_cast<uint32_t>(i % segments); };
    auto tex = [&](int k, int i) { return texRing[static_cast<size_t>(k)] + static_cast<uint32_t>(i); };

    for (int i = 0; i < segments; ++i) {
        // Each pole triangle gets its own pole texture coordinate at the middle of its segment.
        const float u = (static_cast<float>(i) + 0.5f) / segments;
        const uint32_t tb = Add(mesh.texCoords, Vector2(u, 0.0f));
        mesh.triangles.push_back({{bottom, vertex(0, i + 1), vertex(0, i)}, {tb, tex(0, i + 1), tex(0, i)}});
        for (int k = 0; k + 1 < rings; ++k) {
            mesh.triangles.push_back(
                {{vertex(k, i), vertex(k, i + 1), vertex(k + 1, i)}, {tex(k, i), tex(k, i + 1), tex(k + 1, i)}});
            mesh.triangles.push_back({{vertex(k, i + 1), vertex(k + 1, i + 1), vertex(k + 1, i)},
                                      {tex(k, i + 1), tex(k + 1, i + 1), tex(k + 1, i)}});
        }
        const uint32_t tt = Add(mesh.texCoords, Vector2(u, 1.0f));
        mesh.triangles.push_back({{vertex(rings - 1, i), vertex(rings - 1, i + 1), top},
                                  {tex(rings - 1, i), tex(rings - 1, i + 1), tt}});
    }
    return mesh;
}

SurfaceMesh SurfaceBuilder::Capsule(float rTop, float rBottom, float length, int segments, float scaleX,
                                    float scaleY) {
    // Each rounded end is one 45-degree ring between its pole and its full radius, so the lathe
    // gets four rings.
    const float c = static_cast<float>(std::cos(kPi / 4.0)), s = static_cast<float>(std::sin(kPi / 4.0));
    return Lathe({{0.0f, -length - rBottom},
                  {rBottom * s, -length - rBottom * c},
                  {rBottom, -length},
                  {rTop, 0.0f},
                  {rTop * s, rTop * c},
                  {0.0f, rTop}},
                 segments, scaleX, scaleY);
}

SurfaceMesh SurfaceBuilder::Ellipsoid(float rx, float ry, float rz, int segments, int rings) {
    std::vector<std::pair<float, float>> profile;
    // Makes rings + 2 profile points at angles pi * k / (rings + 1). With rings 4 the step is 36
    // degrees. The unit radius sin(a) is scaled to rx and ry by the lathe, and z runs from -rz to
    // rz.
    for (int k = 0; k <= rings + 1; ++k) {
        const double a = kPi * k / (rings + 1);
        // Both ends are set to exactly 0 to mark the lathe's poles.
        const float radius = k == 0 || k == rings + 1 ? 0.0f : static_cast<float>(std::sin(a));
        profile.emplace_back(radius, static_cast<float>(-rz * std::cos(a)));
    }
    return Lathe(profile, segments, rx, ry);
}

SurfaceMesh SurfaceBuilder::Tube(const std::vector<Vector3>& centre, const std::vector<Vector3>& normal, float r,
                                 int sides) {
    SurfaceMesh mesh;
    const size_t n = centre.size();
    // Fewer than 3 centre points or sides, or a normal list of another length, gives an empty
    // mesh.
    if (n < 3 || normal.size() != n || sides < 3) return mesh;
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = centre[i];
        const Vector3& q = centre[(i + 1) % n];
        const Vector3& o = centre[(i + n - 1) % n];
        // The tangent is the difference of the two neighbours, wrapping at both ends of the closed
        // curve.
        Vector3 t(q.x - o.x, q.y - o.y, q.z - o.z);
        const Vector3& nv = normal[i];
        // binormal = tangent x normal, normalised
        Vector3 b(t.y * nv.z - t.z * nv.y, t.z * nv.x - t.x * nv.z, t.x * nv.y - t.y * nv.x);
        const float bl = std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
        b = Vector3(b.x / bl, b.y / bl, b.z / bl);
        for (int j = 0; j < sides; ++j) {
            const double a = 2.0 * kPi * j / sides;
            const float cs = static_cast<float>(std::cos(a)), sn = static_cast<float>(std::sin(a));
            mesh.positions.emplace_back(p.x + r * (cs * nv.x + sn * b.x), p.y + r * (cs * nv.y + sn * b.y),
                                        p.z + r * (cs * nv.z + sn * b.z));
            // With n = 40, u runs 0 at i = 0, 2 at i = 20, and back towards 0. The value near the
            // end meets the start without a jump, and v folds the same way around the tube.
            mesh.texCoords.emplace_back(2.0f * Fold(static_cast<float>(i) / n), Fold(static_cast<float>(j) / sides));
        }
    }
    // Positions and texture coordinates are one list each in the same order, so every triangle
    // uses the same three indices for both.
    auto at = [&](size_t i, int j) { return static_cast<uint32_t>((i % n) * sides + static_cast<size_t>(j % sides)); };
    for (size_t i = 0; i < n; ++i) {
        for (int j = 0; j < sides; ++j) {
            const uint32_t v00 = at(i, j), v01 = at(i, j + 1), v10 = at(i + 1, j), v11 = at(i + 1, j + 1);
            mesh.triangles.push_back({{v00, v01, v10}, {v00, v01, v10}});
            mesh.triangles.push_back({{v01, v11, v10}, {v01, v11, v10}});
        }
    }
    return mesh;
}

SurfaceMesh SurfaceBuilder::Box(Vector3 lo, Vector3 hi) {
    SurfaceMesh mesh;
    // Bit 0 picks x, bit 1 y and bit 2 z from hi. For example, 6 gives (lo.x, hi.y, hi.z).
    for (int i = 0; i < 8; ++i)
        mesh.positions.emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    mesh.texCoords = {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
    // Each face as four corner indices, counter-clockwise seen from outside.
    static const uint32_t kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                          {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : kFaces) {
        // All six faces share the four texture corners, each face split along its 0-2 diagonal.
        mesh.triangles.push_back({{f[0], f[1], f[2]}, {0, 1, 2}});
        mesh.triangles.push_back({{f[0], f[2], f[3]}, {0, 2, 3}});
    }
    return mesh;
}

// Works on its own copy; texture coordinates and triangles stay unchanged.
SurfaceMesh SurfaceBuilder::Translated(SurfaceMesh mesh, Vector3 offset) {
    for (Vector3& p : mesh.positions) p = Vector3(p.x + offset.x, p.y + offset.y, p.z + offset.z);
    return mesh;
}
