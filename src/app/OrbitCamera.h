#pragma once
#include "scene/math/Vector3.h"

// A view that circles a point: turned round it by dragging (yaw about the
// vertical, pitch above the ground) and moved nearer or farther by steps.
// Angles are in degrees.
class OrbitCamera {
public:
    // Looks at target from far enough that a sphere of the given radius
    // round it fits the 45 degree view, from the front right and above.
    void Frame(Vector3 target, float radius);
    // Pitch stays between just above the ground and just short of straight down.
    void Turn(float yawDegrees, float pitchDegrees);
    // Each step comes an eighth nearer (negative steps go farther), within
    // reach of the framed sphere.
    void Zoom(int steps);
    Vector3 Eye() const;
    Vector3 Target() const { return target; }
    // Sets the engine's camera to this view; the caller applies it with Look.
    void Apply() const;

private:
    Vector3 target;
    float distance = 10.0f;
    float nearest = 1.0f;
    float farthest = 100.0f;
    float yaw = 60.0f;
    float pitch = 22.0f;
};
