#pragma once

// The one value of pi for the engine, its data tools and its tests, and the
// degrees-to-radians step built on it. The single-precision form is what the
// float transforms (model placement, face normals, the viewer's orbit) use.
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180.0;

constexpr double DegreesToRadians(double degrees) { return degrees * kRadiansPerDegree; }
constexpr float DegreesToRadians(float degrees) { return degrees * static_cast<float>(kRadiansPerDegree); }
