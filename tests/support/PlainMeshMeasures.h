#pragma once
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "scene/mesh/Face.h"
#include "scene/mesh/ModelData.h"
#include "scene/math/VectorMath.h"

// The readers' mesh measures in their plainest form, one vector operation at
// a time: tests hold the faster forms in MeshMeasures to them bit for bit.

inline std::vector<Vector3> PlainVertexNormals(const std::vector<Vector3>& vertices, const std::vector<Face>& faces,
                                               bool negate) {
    std::vector<Vector3> sums(vertices.size());
    std::vector<int> uses(vertices.size(), 0);
    for (const Face& face : faces) {
        const Vector3& p0 = vertices[face.vertexIndex[0]];
        const Vector3& p1 = vertices[face.vertexIndex[1]];
        const Vector3& p2 = vertices[face.vertexIndex[2]];
        const Vector3 n = CrossProduct(SubtractVectors(p0, p2), SubtractVectors(p2, p1));
        for (int i : face.vertexIndex) {
            sums[i] = AddVectors(sums[i], n);
            ++uses[i];
        }
    }
    std::vector<Vector3> normals(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (uses[i] == 0) continue;
        const Vector3 mean = DivideVector(sums[i], negate ? -static_cast<float>(uses[i]) : static_cast<float>(uses[i]));
        const float length = VectorLength(mean);
        if (length != 0.0f) normals[i] = DivideVector(mean, length);
    }
    return normals;
}

// The largest PointDistance from the centre to a vertex, from -1e9.
inline float PlainRadius(const ModelData& model) {
    float radius = -1e9f;
    for (const SubObject& mesh : model.subObjects)
        for (const Vector3& v : mesh.vertices) radius = std::max(radius, PointDistance(model.center, v));
    return radius;
}

// Equal bit for bit, zero signs included, except that any NaN matches any
// NaN: which NaN an operation gives depends on the order the compiler puts
// its operands in.
inline bool SameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof(float)) == 0;
}

inline bool SameVectors(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameFloat(a[i].x, b[i].x) || !SameFloat(a[i].y, b[i].y) || !SameFloat(a[i].z, b[i].z)) return false;
    return true;
}
