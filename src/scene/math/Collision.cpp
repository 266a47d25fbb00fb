/*
 * Geometry tests on planes, polygons, spheres and rays, built on the vector helpers. The polygon
 * tests take their plane from the first three points through PolygonNormal and PlaneDistance and
 * measure signed distances as n . p + d. SegmentHitsPolygon and SpherePolygonCollision first test
 * against that plane and only then check that the contact lies within the polygon, using the angle
 * sum of InsidePolygon. RayTriangle works separately, as a barycentric test scaled by a
 * determinant.
 */
#include "scene/math/Collision.h"

#include <algorithm>
#include <cmath>

#include "scene/math/Angles.h"
#include "scene/math/VectorMath.h"

namespace {

// A full turn less 1%, so rounding in the summed angles cannot reject a point
// that is inside.
constexpr double kInsideAngleSum = 2 * kPi * 0.99;

// Moves along a direction by a distance: each component is multiplied by s.
Vector3 Scaled(Vector3 v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}

}  // namespace

float Absolute(float value) {
    return value < 0 ? -value : value;
}

Vector3 PolygonNormal(const Vector3* polygon) {
    // UnitOrZero keeps collinear points from producing NaN: with a zero normal and offset every
    // distance is 0, so SegmentHitsPolygon never reports a crossing.
    return UnitOrZero(TriangleNormal(polygon[0], polygon[1], polygon[2]));
}

float PlaneDistance(Vector3 normal, Vector3 point) {
    // Negated so that n . p + d is 0 at the point; a normal (0, 0, 1) through (0, 0, 5) gives d =
    // -5, and a point at z = 7 then lies 2 in front.
    return -DotProduct(normal, point);
}

float AngleBetweenVectors(Vector3 a, Vector3 b) {
    // The product is taken in double; a zero vector makes this 0 and the cosine 0/0 = NaN, which
    // is caught below and gives 0.
    const double lengths = static_cast<double>(VectorLength(a)) * VectorLength(b);
    const double cosine = DotProduct(a, b) / lengths;
    if (std::isnan(cosine)) return 0.0f;
    // Rounding can push parallel vectors just past +-1, where acos has no
    // value; opposite vectors must still give pi.
    return static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0)));
}

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 point) {
    const float length = PointDistance(a, b);
    // A zero-length segment has no direction, so it answers with a instead of dividing by zero.
    if (length == 0.0f) return a;
    const Vector3 direction = DivideVector(SubtractVectors(b, a), length);
    // The projection of the point onto the unit direction, measured from a, and clamped to [0,
    // length] by the returns below; with a = (0,0,0), b = (4,0,0) and point (1,3,0), along is 1
    // and the result is (1,0,0).
    const float along = DotProduct(direction, SubtractVectors(point, a));
    if (along <= 0) return a;
    if (along >= length) return b;
    return AddVectors(a, Scaled(direction, along));
}

bool SegmentCrossesPlane(Vector3 normal, float offset, Vector3 a, Vector3 b) {
    const float distanceA = DotProduct(normal, a) + offset;
    const float distanceB = DotProduct(normal, b) + offset;
    // The product is negative only for opposite signs; an endpoint exactly on the plane gives 0,
    // so touching the plane is not crossing it.
    return distanceA * distanceB < 0;
}

Vector3 LinePlaneIntersection(Vector3 normal, float offset, Vector3 a, Vector3 b) {
    const Vector3 direction = SubtractVectors(b, a);
    const float approach = DotProduct(normal, direction);
    // A line parallel to the plane would divide by zero here.
    if (approach == 0.0f) return a;
    // t solves n . (a + t direction) + d = 0 and may fall outside [0, 1]; with normal (0,0,1), d =
    // 0, a at z = -1 and b at z = 3, approach is 4 and t = 0.25, which gives z = 0.
    const float t = -(DotProduct(normal, a) + offset) / approach;
    return AddVectors(a, Scaled(direction, t));
}

bool InsidePolygon(Vector3 point, const Vector3* polygon, size_t count) {
    // Fewer than three points enclose no area.
    if (count < 3) return false;
    double sum = 0;
    for (size_t i = 0; i < count; ++i) {
        const Vector3 from = SubtractVectors(polygon[i], point);
        // The modulo closes the polygon by joining its last point back to the first.
        const Vector3 to = SubtractVectors(polygon[(i + 1) % count], point);
        sum += AngleBetweenVectors(from, to);
    }
    // From inside a convex polygon the edge angles sum to a full turn; at the centre of a square
    // they are four right angles, which is 2 pi. Points outside give a smaller sum.
    return sum >= kInsideAngleSum;
}

bool SegmentHitsPolygon(const Vector3* polygon, size_t count, Vector3 a, Vector3 b) {
    if (count < 3) return false;
    const Vector3 normal = PolygonNormal(polygon);
    const float offset = PlaneDistance(normal, polygon[0]);
    // Endpoints on one side of the plane, or on it, cannot hit the polygon, and this avoids the
    // costlier angle sum.
    if (!SegmentCrossesPlane(normal, offset, a, b)) return false;
    // The intersection lies in the polygon's plane, which InsidePolygon expects.
    return InsidePolygon(LinePlaneIntersection(normal, offset, a, b), polygon, count);
}

SphereSide ClassifySphere(Vector3 centre, float radius, Vector3 normal, float offset, float* distance) {
    const float d = DotProduct(normal, centre) + offset;
    if (distance) *distance = d;
    // With radius 1: d = 0.5 intersects, d = 1 is in front, and d = -1 is behind, because |d| is
    // not below the radius.
    if (Absolute(d) < radius) return SphereSide::Intersects;
    if (d >= radius) return SphereSide::InFront;
    return SphereSide::Behind;
}

bool SpherePolygonCollision(const Vector3* polygon, size_t count, Vector3 centre, float radius,
                            Vector3* pushOut) {
    // Cleared first, so every false return leaves a zero push.
    if (pushOut) *pushOut = {};
    if (count < 3) return false;
    const Vector3 normal = PolygonNormal(polygon);
    const float offset = PlaneDistance(normal, polygon[0]);
    float distance = 0;
    // A sphere wholly on one side of the plane cannot touch the polygon.
    if (ClassifySphere(centre, radius, normal, offset, &distance) != SphereSide::Intersects) return false;

    // The sphere cuts the plane: it touches the polygon when its centre lies
    // over the polygon or an edge passes within the radius.
    bool touches = InsidePolygon(SubtractVectors(centre, Scaled(normal, distance)), polygon, count);
    // The edge checks run only when the centre's projection falls outside, and they catch a sphere
    // that overlaps the polygon's rim.
    for (size_t i = 0; i < count && !touches; ++i) {
        const Vector3 nearest = ClosestPointOnSegment(polygon[i], polygon[(i + 1) % count], centre);
        touches = PointDistance(nearest, centre) < radius;
    }
    if (touches && pushOut) {
        // The depth moves the centre to exactly one radius from the plane on its own side; with
        // radius 1, distance 0.25 gives 0.75 along the normal, and distance -0.25 gives -0.75.
        const float depth = distance >= 0 ? radius - distance : -(radius + distance);
        *pushOut = Scaled(normal, depth);
    }
    return touches;
}

bool RayTriangle(Vector3 origin, Vector3 direction, Vector3 v0, Vector3 v1, Vector3 v2, float* t) {
    // Barycentric solve with the determinant kept as the scale, so no
    // division happens before the hit is known.
    const Vector3 edge1 = SubtractVectors(v1, v0);
    const Vector3 edge2 = SubtractVectors(v2, v0);
    const Vector3 p = CrossProduct(direction, edge2);
    // Positive exactly when the ray meets the triangle's front face.
    const float determinant = DotProduct(edge1, p);
    // Written as !(> 0) so that a NaN determinant is also rejected; zero means edge-on and a
    // negative value means back-facing.
    if (!(determinant > 0)) return false;

    const Vector3 fromV0 = SubtractVectors(origin, v0);
    const float u = DotProduct(fromV0, p);
    // u and v are barycentric weights scaled by the determinant, so they are bounded by it instead
    // of by 1; a determinant of 2 with u = v = 0.5 means weights of 0.25 each.
    if (u < 0 || u > determinant) return false;
    const Vector3 q = CrossProduct(fromV0, edge1);
    const float v = DotProduct(direction, q);
    if (v < 0 || u + v > determinant) return false;

    // This is the only division, reached with a positive determinant.
    const float hit = DotProduct(edge2, q) / determinant;
    // A hit behind the origin is not on the ray.
    if (hit < 0) return false;
    if (t) *t = hit;
    return true;
}
