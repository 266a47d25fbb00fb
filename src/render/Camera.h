#pragma once
#include "scene/Vector3.h"

// The one 3D viewpoint: an eye, the point it looks at and an up vector.
class Camera {
public:
    void PositionCamera(float posX, float posY, float posZ, float viewX, float viewY, float viewZ,
                        float upX, float upY, float upZ);
    void SetPosition(float x, float y, float z) { position = Vector3(x, y, z); }
    void SetViewPoint(float x, float y, float z) { viewPoint = Vector3(x, y, z); }
    Vector3 GetPosition() const { return position; }
    Vector3 GetViewPoint() const { return viewPoint; }
    Vector3 GetUp() const { return up; }
    // Applies the view to the current matrix with gluLookAt.
    void Look();

private:
    Vector3 direction{0.0f, 0.0f, 0.0f};
    Vector3 position{150.0f, 110.0f, 150.0f};
    Vector3 viewPoint{1.0f, 5.0f, 1.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    Vector3 strafe{0.0f, 0.0f, 0.0f};
};
