#pragma once
#include <cstddef>

#include "scene/math/Vector3.h"

// Collision queries on points, segments, planes, polygons, spheres and rays.
// A plane is a unit normal n and an offset d with n . p + d = 0 on the plane,
// positive in front. Polygons are flat and convex, their points wound
// counter-clockwise when seen from the front (the side the normal points to).

float Absolute(float value);

// Unit normal of the plane through the polygon's first three points; the zero
// vector when they lie on one line.
Vector3 PolygonNormal(const Vector3* polygon);

// The offset d = -(n . p) of the plane with normal n through p.
float PlaneDistance(Vector3 normal, Vector3 point);

// Radians in [0, pi]; 0 when either vector is zero.
float AngleBetweenVectors(Vector3 a, Vector3 b);

// The point of segment ab closest to point.
Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 point);

// True when a and b lie strictly on opposite sides of the plane.
bool SegmentCrossesPlane(Vector3 normal, float offset, Vector3 a, Vector3 b);

// Where the line through a and b meets the plane; a itself when the line is
// parallel to the plane.
Vector3 LinePlaneIntersection(Vector3 normal, float offset, Vector3 a, Vector3 b);

// For a point in the polygon's plane: true when the angles the edges span as
// seen from the point add up to (nearly) a full turn.
bool InsidePolygon(Vector3 point, const Vector3* polygon, size_t count);

bool SegmentHitsPolygon(const Vector3* polygon, size_t count, Vector3 a, Vector3 b);

enum class SphereSide { Behind, Intersects, InFront };

// Where a sphere lies against a plane; its centre's signed distance goes to
// *distance when that is not null.
SphereSide ClassifySphere(Vector3 centre, float radius, Vector3 normal, float offset, float* distance);

// True when the sphere touches the polygon. *pushOut (when not null) receives
// the move along the polygon's normal that takes the sphere clear of the
// polygon's plane on the side its centre is on; zero without a collision.
bool SpherePolygonCollision(const Vector3* polygon, size_t count, Vector3 centre, float radius,
                            Vector3* pushOut);

// True when the ray origin + t direction, t >= 0, hits the triangle from its
// front; *t (when not null) receives the hit's t. Back-facing and edge-on
// triangles are never hit.
bool RayTriangle(Vector3 origin, Vector3 direction, Vector3 v0, Vector3 v1, Vector3 v2, float* t);
