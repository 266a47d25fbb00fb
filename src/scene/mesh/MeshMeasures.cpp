#include "scene/mesh/MeshMeasures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "scene/math/VectorMath.h"

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace {

void StartBounds(Vector3& boundsMin, Vector3& boundsMax) {
    const Box start = StartingBounds();
    boundsMin = start.min;
    boundsMax = start.max;
}

void ExtendBounds(const std::vector<Vector3>& vertices, Vector3& boundsMin, Vector3& boundsMax) {
    // Kept in locals: through the references every store would be read
    // back by the next vertex.
    Box box(boundsMin, boundsMax);
    for (const Vector3& v : vertices) box.Grow(v);
    boundsMin = box.min;
    boundsMax = box.max;
}

// The square that PointDistance takes the root of.
double SquaredDistance(Vector3 a, Vector3 b) {
    const Vector3 d = SubtractVectors(b, a);
    return static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y + static_cast<double>(d.z) * d.z;
}

}  // namespace

Box StartingBounds() {
    constexpr float kStart = 999999.0f;
    return Box(Vector3(kStart, kStart, kStart), Vector3(-kStart, -kStart, -kStart));
}

VertexNormalBuilder::VertexNormalBuilder(const std::vector<Face>& faces, size_t vertexCount, bool negate)
    : divisors_(vertexCount, 0.0f), sums_(vertexCount), positions_(vertexCount) {
    corners_.reserve(3 * faces.size());
    std::vector<int32_t> uses(vertexCount, 0);
    for (const Face& face : faces) {
        for (int32_t i : face.vertexIndex) {
            corners_.push_back(i);
            ++uses[static_cast<size_t>(i)];
        }
    }
    for (size_t i = 0; i < vertexCount; ++i)
        divisors_[i] = negate ? -static_cast<float>(uses[i]) : static_cast<float>(uses[i]);
}

void VertexNormalBuilder::BuildPortable(const std::vector<Vector3>& vertices, std::vector<Vector3>& normals) {
    std::fill(sums_.begin(), sums_.end(), Lanes{0, 0, 0, 0});
    // Face by face, so each vertex sums its faces' normals in face order.
    for (size_t k = 0; k < corners_.size(); k += 3) {
        const int32_t i0 = corners_[k], i1 = corners_[k + 1], i2 = corners_[k + 2];
        const Vector3 n = CrossProduct(SubtractVectors(vertices[i0], vertices[i2]),
                                       SubtractVectors(vertices[i2], vertices[i1]));
        for (int32_t i : {i0, i1, i2}) {
            sums_[i].x += n.x;
            sums_[i].y += n.y;
            sums_[i].z += n.z;
        }
    }
    normals.resize(sums_.size());
    for (size_t i = 0; i < sums_.size(); ++i) {
        normals[i] = Vector3();
        if (divisors_[i] == 0.0f) continue;
        const Vector3 mean = DivideVector({sums_[i].x, sums_[i].y, sums_[i].z}, divisors_[i]);
        const float length = VectorLength(mean);
        if (length != 0.0f) normals[i] = DivideVector(mean, length);
    }
}

#if defined(__SSE2__)

namespace {

// (y, z, x) and (z, x, y) of the first three lanes: a x b is
// a.yzx b.zxy - a.zxy b.yzx, lane by lane the products CrossProduct forms.
inline __m128 Yzx(__m128 v) { return _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 0, 2, 1)); }
inline __m128 Zxy(__m128 v) { return _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 1, 0, 2)); }

}  // namespace

void VertexNormalBuilder::Build(const std::vector<Vector3>& vertices, std::vector<Vector3>& normals) {
    // Every lane does the operations of the portable form on one component,
    // so the results are the same floats.
    const size_t count = sums_.size();
    for (size_t i = 0; i < count; ++i) positions_[i] = {vertices[i].x, vertices[i].y, vertices[i].z, 0.0f};
    std::fill(sums_.begin(), sums_.end(), Lanes{0, 0, 0, 0});
    for (size_t k = 0; k < corners_.size(); k += 3) {
        const int32_t i0 = corners_[k], i1 = corners_[k + 1], i2 = corners_[k + 2];
        const __m128 p0 = _mm_load_ps(&positions_[i0].x), p1 = _mm_load_ps(&positions_[i1].x),
                     p2 = _mm_load_ps(&positions_[i2].x);
        const __m128 a = _mm_sub_ps(p0, p2), b = _mm_sub_ps(p2, p1);
        const __m128 n = _mm_sub_ps(_mm_mul_ps(Yzx(a), Zxy(b)), _mm_mul_ps(Zxy(a), Yzx(b)));
        for (int32_t i : {i0, i1, i2}) _mm_store_ps(&sums_[i].x, _mm_add_ps(_mm_load_ps(&sums_[i].x), n));
    }
    normals.resize(count);
    for (size_t i = 0; i < count; ++i) {
        normals[i] = Vector3();
        if (divisors_[i] == 0.0f) continue;
        const __m128 mean = _mm_div_ps(_mm_load_ps(&sums_[i].x), _mm_set1_ps(divisors_[i]));
        alignas(16) float m[4];
        _mm_store_ps(m, mean);
        const float length = VectorLength({m[0], m[1], m[2]});
        if (length == 0.0f) continue;
        _mm_store_ps(m, _mm_div_ps(mean, _mm_set1_ps(length)));
        normals[i] = {m[0], m[1], m[2]};
    }
}

#else

void VertexNormalBuilder::Build(const std::vector<Vector3>& vertices, std::vector<Vector3>& normals) {
    BuildPortable(vertices, normals);
}

#endif

void ComputeVertexNormals(SubObject& mesh, const std::vector<Face>& faces, bool negate) {
    VertexNormalBuilder(faces, mesh.vertices.size(), negate).Build(mesh.vertices, mesh.normals);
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
    // The largest distance is the root of the largest square: rounding
    // to float keeps the order, so this is the largest PointDistance.
    // The maximum in four independent runs: the squares are never -0 and
    // std::max passes over a NaN, so the runs' order does not matter.
    double farthest[4] = {-1.0, -1.0, -1.0, -1.0};
    for (const SubObject& mesh : model.subObjects) {
        const size_t n = mesh.vertices.size();
        for (size_t i = 0; i < n; ++i)
            farthest[i & 3] = std::max(farthest[i & 3], SquaredDistance(model.center, mesh.vertices[i]));
    }
    farthest[0] = std::max(std::max(farthest[0], farthest[1]), std::max(farthest[2], farthest[3]));
    model.radius = farthest[0] < 0.0 ? -1e9f : static_cast<float>(std::sqrt(farthest[0]));
}
