#pragma once
#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <GL/glew.h>
#include <GL/glu.h>

#include "SceneFixture.h"
#include "scene/mesh/ModelPlacement.h"
#include "scene/shadow/ShadowLight.h"
#include "scene/math/VectorMath.h"

// Holds a rendered shadow to the truth: the frame is drawn with the stencil
// shadows off and on, every pixel of the floor (y = 0) is taken back to the
// world through the depth it was drawn at, and a segment to a point light
// (or a ray toward a directional one) is cast against the casters'
// triangles on the CPU. A pixel is shadowed in the picture when the shadows
// took its colour down to about half.
namespace shadow_truth {

using Triangle = std::array<Vector3, 3>;

// A mesh as written to its file: corners and faces.
struct MeshShape {
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<uint16_t, 3>> faces;
};

// The sides of the cube from -1 to 1.
enum CubeSide { MinusX, PlusX, Bottom, Top, MinusZ, PlusZ };

// The closed cube from -1 to 1, less the sides named: without its top an
// open box, without top and bottom a pipe.
inline MeshShape CubeShape(std::initializer_list<CubeSide> without = {}) {
    MeshShape shape;
    for (int i = 0; i < 8; ++i)
        shape.vertices.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    const uint16_t quads[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (int q = 0; q < 6; ++q) {
        if (std::find(without.begin(), without.end(), q) != without.end()) continue;
        shape.faces.push_back({quads[q][0], quads[q][1], quads[q][2]});
        shape.faces.push_back({quads[q][0], quads[q][2], quads[q][3]});
    }
    return shape;
}

inline std::string WriteShape(const std::string& name, const MeshShape& shape) {
    using namespace threeds;
    return WriteTempFile(name + ".3ds", File(ObjectChunk(name, Join({Vertices(shape.vertices), Faces(shape.faces)}))));
}

// A flat square of half-width halfWidth in the y = 0 plane, facing up.
inline std::string WriteFloor(float halfWidth) {
    MeshShape floor;
    const float h = halfWidth;
    floor.vertices = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
    floor.faces = {{0, 1, 2}, {0, 2, 3}};
    return WriteShape("truth-floor", floor);
}

// The shape's triangles placed as the engine places a model.
inline std::vector<Triangle> Placed(const MeshShape& shape, Vector3 position, Vector3 scale, float angle) {
    TransformMatrix placement = PlacementMatrix(position, scale, angle);
    std::vector<Triangle> triangles;
    for (const auto& f : shape.faces) {
        Triangle t;
        for (int k = 0; k < 3; ++k) {
            const auto& v = shape.vertices[f[k]];
            t[k] = Vector3(v[0], v[1], v[2]);
            placement.TransformPoint(t[k]);
        }
        triangles.push_back(t);
    }
    return triangles;
}

// Whether origin + t direction meets the triangle for some t in (0, limit),
// from either side.
inline bool Hits(Vector3 origin, Vector3 direction, float limit, const Triangle& t) {
    Vector3 e1 = SubtractVectors(t[1], t[0]), e2 = SubtractVectors(t[2], t[0]);
    Vector3 p = CrossProduct(direction, e2);
    float det = DotProduct(e1, p);
    if (std::fabs(det) < 1e-12f) return false;
    Vector3 s = SubtractVectors(origin, t[0]);
    float u = DotProduct(s, p) / det;
    if (u < 0.0f || u > 1.0f) return false;
    Vector3 q = CrossProduct(s, e1);
    float v = DotProduct(direction, q) / det;
    if (v < 0.0f || u + v > 1.0f) return false;
    float along = DotProduct(e2, q) / det;
    return along > 1e-4f && along < limit;
}

inline bool InShadow(Vector3 point, const ShadowLight& light, const std::vector<Triangle>& casters) {
    Vector3 direction = light.directional ? light.position : SubtractVectors(light.position, point);
    float limit = light.directional ? 1e6f : 1.0f;
    for (const Triangle& t : casters)
        if (Hits(point, direction, limit, t)) return true;
    return false;
}

struct Comparison {
    long counted = 0;
    long agreeing = 0;
    long shadowedTruth = 0;
    long litTruth = 0;
    // Of the shadowed and of the lit pixels of the truth, those drawn so.
    long shadowedDrawn = 0;
    long litDrawn = 0;
    double Agreement() const { return counted ? static_cast<double>(agreeing) / counted : 0.0; }
    double ShadowedAgreement() const { return shadowedTruth ? static_cast<double>(shadowedDrawn) / shadowedTruth : 0.0; }
    double LitAgreement() const { return litTruth ? static_cast<double>(litDrawn) / litTruth : 0.0; }
};

// Draws the scene with shadows off and on and compares every floor pixel
// within floorHalfWidth - 0.5 of the centre with the ray-cast truth; pixels
// within two pixels of a change in the truth do not count.
inline Comparison CompareWithRayCast(GameObjectManager& scene, const ShadowLight& light,
                                     const std::vector<Triangle>& casters, float floorHalfWidth) {
    using namespace scene_fixture;
    const int w = static_cast<int>(gGraphicsCore->GetWidth()), h = static_cast<int>(gGraphicsCore->GetHeight());
    gGraphicsCore->SetStencilShadows(false);
    DrawFrame(scene);
    std::vector<uint8_t> plain = ReadFrame();
    gGraphicsCore->SetStencilShadows(true);
    DrawFrame(scene);
    std::vector<uint8_t> shadowed = ReadFrame();
    std::vector<float> depth(static_cast<size_t>(w) * h);
    glReadPixels(0, 0, w, h, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());

    GLdouble model[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);

    // -1 off the floor, else whether the truth shadows the pixel.
    std::vector<int8_t> truth(depth.size(), -1);
    const float reach = floorHalfWidth - 0.5f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            if (depth[i] >= 1.0f) continue;
            GLdouble wx, wy, wz;
            gluUnProject(x + 0.5, y + 0.5, depth[i], model, projection, viewport, &wx, &wy, &wz);
            Vector3 p(static_cast<float>(wx), static_cast<float>(wy), static_cast<float>(wz));
            if (std::fabs(p.y) > 0.02f || std::fabs(p.x) > reach || std::fabs(p.z) > reach) continue;
            truth[i] = InShadow(Vector3(p.x, 0.0f, p.z), light, casters) ? 1 : 0;
        }
    }

    Comparison result;
    for (int y = 2; y < h - 2; ++y) {
        for (int x = 2; x < w - 2; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            if (truth[i] < 0) continue;
            bool nearBoundary = false;
            for (int dy = -2; dy <= 2 && !nearBoundary; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    int8_t other = truth[i + static_cast<size_t>(dy * w + dx)];
                    if (other >= 0 && other != truth[i]) nearBoundary = true;
                }
            if (nearBoundary) continue;
            int before = plain[3 * i] + plain[3 * i + 1] + plain[3 * i + 2];
            int after = shadowed[3 * i] + shadowed[3 * i + 1] + shadowed[3 * i + 2];
            bool drawnShadowed = after * 4 < before * 3;
            ++result.counted;
            if (truth[i]) {
                ++result.shadowedTruth;
                result.shadowedDrawn += drawnShadowed;
            } else {
                ++result.litTruth;
                result.litDrawn += !drawnShadowed;
            }
            result.agreeing += drawnShadowed == (truth[i] == 1);
        }
    }
    return result;
}

}  // namespace shadow_truth
