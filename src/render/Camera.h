#pragma once
#include <memory>

#include "scene/math/Vector3.h"

class Frustum;

// The one 3D viewpoint: an eye, the point it looks at and an up vector,
// applied with gluLookAt, plus the view frustum refreshed on every Look for
// the game objects' culling. It also offers a free-look control (mouse look
// and W/A/S/D movement) driven by Update.
class Camera {
public:
    Camera();
    ~Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    void PositionCamera(float posX, float posY, float posZ, float viewX, float viewY, float viewZ,
                        float upX, float upY, float upZ);
    void SetPosition(float x, float y, float z) { position = Vector3(x, y, z); }
    void SetViewPoint(float x, float y, float z) { viewPoint = Vector3(x, y, z); }
    // Moves the eye and the view point by the same offset, so the viewing
    // direction stays.
    void MoveTo(float x, float y, float z);
    Vector3 GetPosition() const { return position; }
    Vector3 GetViewPoint() const { return viewPoint; }
    Vector3 GetUp() const { return up; }
    Vector3 GetDirection() const { return direction; }
    Vector3 GetStrafe() const { return strafe; }

    // Turns the view point about the eye by angle radians around the unit
    // axis (x, y, z); the distance to the view point is kept.
    void RotateView(float angle, float x, float y, float z);
    // Turns the view by the mouse's offset from the window centre and warps
    // the mouse back there.
    void SetViewByMouse();
    // Along the view direction; negative speeds move backwards.
    void MoveCamera(float speed);
    // Sideways in the horizontal plane: the eye height never changes.
    void StrafeCamera(float speed);
    // W/A/S/D at 200 units per second of the last frame interval.
    void CheckForMovement();
    // Where the last frame interval (seconds) comes from; the engine points
    // it at its frame timing. Null: the camera does not move.
    using FrameInterval = double (*)();
    void SetFrameInterval(FrameInterval source) { frameInterval = source; }
    // The free-look step of a frame: strafe vector, mouse look, movement.
    void Update();

    // Applies the view to the current matrix and refreshes the frustum from
    // the projection and modelview matrices that result.
    void Look();
    const Frustum* GetFrustum() const { return frustum.get(); }

private:
    Vector3 direction{0.0f, 0.0f, 0.0f};
    Vector3 position{150.0f, 110.0f, 150.0f};
    Vector3 viewPoint{1.0f, 5.0f, 1.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    Vector3 strafe{0.0f, 0.0f, 0.0f};
    std::unique_ptr<Frustum> frustum;
    FrameInterval frameInterval = nullptr;
};
