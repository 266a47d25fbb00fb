#include "scene/math/Frustum.h"

#include <cmath>
#include <cstring>

#include "scene/math/ColumnMajor.h"
#include "scene/math/VectorMath.h"

Frustum::Frustum() {
    std::memset(planes_, 0, sizeof planes_);
}

void Frustum::ExtractFrustum(const float* projection, const float* modelview) {
    // Clip coordinates are clip = P x M x p; a point is inside when
    // -w < x, y, z < w, so each plane is the fourth row plus or minus another.
    float clip[16];
    MultiplyColumnMajor(projection, modelview, clip);
    Vector4 row[4];
    for (int i = 0; i < 4; ++i) row[i] = ColumnMajorRow(clip, i);

    struct Combination {
        int row;
        float sign;
    };
    const Combination combinations[PlaneCount] = {
        {0, -1.0f},  // right
        {0, 1.0f},   // left
        {1, 1.0f},   // bottom
        {1, -1.0f},  // top
        {2, -1.0f},  // far
        {2, 1.0f},   // near
    };
    for (int p = 0; p < PlaneCount; ++p) {
        const Vector4& w = row[3];
        const Vector4& other = row[combinations[p].row];
        const float sign = combinations[p].sign;
        float* plane = planes_[p];
        plane[0] = w.x + sign * other.x;
        plane[1] = w.y + sign * other.y;
        plane[2] = w.z + sign * other.z;
        plane[3] = w.w + sign * other.w;

        const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        // A degenerate projection (the zero matrix of equal bounds) gives
        // zero-length planes; dividing would fill them with NaN, which
        // compares false everywhere and would let every point through.
        if (length == 0.0f) continue;
        for (int k = 0; k < 4; ++k) plane[k] /= length;
    }
}

Vector4 Frustum::GetPlane(int i) const {
    if (i < 0 || i >= PlaneCount) return {};
    const float* p = planes_[i];
    return {p[0], p[1], p[2], p[3]};
}

namespace {

// The point on all three planes (a, b, c, d: a x + b y + c z + d = 0).
bool MeetingPoint(const float* p1, const float* p2, const float* p3, Vector3& point) {
    Vector3 n1(p1[0], p1[1], p1[2]), n2(p2[0], p2[1], p2[2]), n3(p3[0], p3[1], p3[2]);
    Vector3 c23 = CrossProduct(n2, n3), c31 = CrossProduct(n3, n1), c12 = CrossProduct(n1, n2);
    float determinant = DotProduct(n1, c23);
    if (std::fabs(determinant) < 1e-12f) return false;
    auto scaled = [](Vector3 v, float s) { return Vector3(v.x * s, v.y * s, v.z * s); };
    Vector3 sum = AddVectors(AddVectors(scaled(c23, -p1[3]), scaled(c31, -p2[3])), scaled(c12, -p3[3]));
    point = DivideVector(sum, determinant);
    return true;
}

}  // namespace

bool Frustum::NearCorners(Vector3 corners[4]) const {
    const int sides[4][2] = {{LeftPlane, BottomPlane}, {RightPlane, BottomPlane}, {RightPlane, TopPlane},
                             {LeftPlane, TopPlane}};
    Vector3 found[4];
    for (int i = 0; i < 4; ++i)
        if (!MeetingPoint(planes_[NearPlane], planes_[sides[i][0]], planes_[sides[i][1]], found[i])) return false;
    for (int i = 0; i < 4; ++i) corners[i] = found[i];
    return true;
}

float Frustum::Distance(int plane, float x, float y, float z) const {
    const float* p = planes_[plane];
    return p[0] * x + p[1] * y + p[2] * z + p[3];
}

bool Frustum::PointInFrustum(float x, float y, float z) const {
    for (int p = 0; p < PlaneCount; ++p) {
        if (Distance(p, x, y, z) <= 0) return false;
    }
    return true;
}

bool Frustum::SphereInFrustum(float x, float y, float z, float radius) const {
    for (int p = 0; p < PlaneCount; ++p) {
        if (Distance(p, x, y, z) <= -radius) return false;
    }
    return true;
}

bool Frustum::CubeInFrustum(float x, float y, float z, float size) const {
    for (int p = 0; p < PlaneCount; ++p) {
        bool anyInside = false;
        for (int corner = 0; corner < 8 && !anyInside; ++corner) {
            const float cx = (corner & 1) ? x + size : x - size;
            const float cy = (corner & 2) ? y + size : y - size;
            const float cz = (corner & 4) ? z + size : z - size;
            anyInside = Distance(p, cx, cy, cz) > 0;
        }
        if (!anyInside) return false;
    }
    return true;
}

int Frustum::BoxInFrustum(float x1, float y1, float z1, float x2, float y2, float z2) const {
    // Corner order: x varies fastest, then y, then z.
    const float corners[8][3] = {
        {x1, y1, z1}, {x2, y1, z1}, {x1, y2, z1}, {x2, y2, z1},
        {x1, y1, z2}, {x2, y1, z2}, {x1, y2, z2}, {x2, y2, z2},
    };
    bool anyOutside = false;
    for (int p = 0; p < PlaneCount; ++p) {
        bool anyInside = false;
        for (const auto& c : corners) {
            if (Distance(p, c[0], c[1], c[2]) < 0) {
                anyOutside = true;
                continue;
            }
            anyInside = true;
            // The box is known to cross some plane and is not behind this
            // one: the remaining corners can change nothing.
            if (anyOutside) break;
        }
        if (!anyInside) return BoxOutside;
    }
    return anyOutside ? BoxIntersecting : BoxInside;
}
