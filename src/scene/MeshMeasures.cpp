/*
 * Derives per-vertex normals, axis-aligned boxes and a bounding sphere from a mesh's vertices
 * (and, for normals, its faces). Each function overwrites every output it sets, so they can be
 * called in any order once the vertices are filled.
 */
#include "scene/MeshMeasures.h"

#include <algorithm>
#include <cstddef>

#include "scene/VectorMath.h"

namespace {

constexpr float kBoundsStart = 999999.0f;

void StartBounds(Vector3& boundsMin, Vector3& boundsMax) {
    boundsMin = {kBoundsStart, kBoundsStart, kBoundsStart};
    boundsMax = {-kBoundsStart, -kBoundsStart, -kBoundsStart};
}

void ExtendBounds(const std::vector<Vector3>& vertices, Vector3& boundsMin, Vector3& boundsMax) {
    for (const Vector3& v : vertices) {
        boundsMin = {std::min(boundsMin.x, v.x), std::min(boundsMin.y, v.y), std::min(boundsMin.z, v.z)};
        boundsMax = {std::max(boundsMax.x, v.x), std::max(boundsMax.y, v.y), std::max(boundsMax.z, v.z)};
    }
}

}  // namespace

void ComputeVertexNormals(SubObject& mesh, const std::vector<Face>& faces, bool negate) {
    size_t count = mesh.vertices.size();
    std::vector<Vector3> sums(count);
    std::vector<int> uses(count, 0);
    for (const Face& face : faces) {
        const Vector3& p0 = mesh.vertices[face.vertexIndex[0]];
        const Vector3& p1 = mesh.vertices[face.vertexIndex[1]];
        const Vector3& p2 = mesh.vertices[face.vertexIndex[2]];
        // The cross product is left unnormalised, so larger faces weigh more in each vertex's sum;
        // for p0=(0,0,0), p1=(1,0,0), p2=(0,1,0) it gives (0,-1,0) x (-1,1,0) = (0,0,-1).
        Vector3 n = CrossProduct(SubtractVectors(p0, p2), SubtractVectors(p2, p1));
        for (int corner = 0; corner < 3; ++corner) {
            int i = face.vertexIndex[corner];
            sums[i] = AddVectors(sums[i], n);
            ++uses[i];
        }
    }
    mesh.normals.assign(count, Vector3());
    for (size_t i = 0; i < count; ++i) {
        if (uses[i] == 0) continue;
        // A negative divisor takes the mean and flips the direction in one step; only the
        // direction survives the normalisation below.
        Vector3 mean = DivideVector(sums[i], negate ? -static_cast<float>(uses[i]) : static_cast<float>(uses[i]));
        float length = VectorLength(mean);
        // A zero-length mean keeps the zero vector assigned above.
        if (length != 0.0f) mesh.normals[i] = DivideVector(mean, length);
    }
}

void ComputeSubObjectBounds(SubObject& mesh) {
    StartBounds(mesh.boundsMin, mesh.boundsMax);
    ExtendBounds(mesh.vertices, mesh.boundsMin, mesh.boundsMax);
}

void ComputeModelBounds(ModelData& model) {
    StartBounds(model.boundsMin, model.boundsMax);
    for (const SubObject& mesh : model.subObjects) ExtendBounds(mesh.vertices, model.boundsMin, model.boundsMax);
}

void ComputeCenterAndRadius(ModelData& model) {
    // The sums are kept in double so that adding many float coordinates loses less to rounding.
    double sum[3] = {0.0, 0.0, 0.0};
    size_t count = 0;
    for (const SubObject& mesh : model.subObjects) {
        for (const Vector3& v : mesh.vertices) {
            sum[0] += v.x;
            sum[1] += v.y;
            sum[2] += v.z;
        }
        count += mesh.vertices.size();
    }
    model.center = Vector3();
    model.radius = 0.0f;
    if (count == 0) return;
    model.center = {static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count),
                    static_cast<float>(sum[2] / count)};
    // Every vertex's distance replaces this start value, and count is above zero here, so the
    // radius ends at least 0.
    float radius = -1e9f;
    for (const SubObject& mesh : model.subObjects)
        for (const Vector3& v : mesh.vertices) radius = std::max(radius, PointDistance(model.center, v));
    model.radius = radius;
}
