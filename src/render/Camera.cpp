#include "render/Camera.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include <GL/glew.h>
#include <GL/glu.h>
#include <SDL.h>

#include "platform/EventManager.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "render/FrustumFromGl.h"
#include "scene/math/Frustum.h"
#include "scene/math/VectorMath.h"

namespace {
// Radians of turn per pixel of mouse offset from the window centre.
const float kMouseSensitivity = 0.005f;
// Free-look movement speed in scene units per second.
const float kMoveSpeed = 200.0f;

// The unit vector to the right of the view. A view along the up vector (a
// camera looking straight down, or a pitch that reached the pole) has none:
// the zero vector is returned instead of normalising it into NaNs, which
// would then spread into the eye and view point for good.
Vector3 SideAxis(Vector3 view, Vector3 up) {
    Vector3 side = CrossProduct(view, up);
    if (VectorLength(side) == 0.0f) return Vector3();
    return NormalizeVector(side);
}
}  // namespace

Camera::Camera() : frustum(std::make_unique<Frustum>()) {}

Camera::~Camera() = default;

void Camera::PositionCamera(float posX, float posY, float posZ, float viewX, float viewY,
                            float viewZ, float upX, float upY, float upZ) {
    position = Vector3(posX, posY, posZ);
    viewPoint = Vector3(viewX, viewY, viewZ);
    up = Vector3(upX, upY, upZ);
}

void Camera::MoveTo(float x, float y, float z) {
    const Vector3 target(x, y, z);
    viewPoint = AddVectors(viewPoint, SubtractVectors(target, position));
    position = target;
}

void Camera::RotateView(float angle, float x, float y, float z) {
    const Vector3 v = SubtractVectors(viewPoint, position);
    const float co = std::cos(angle);
    const float si = std::sin(angle);
    const float t = 1.0f - co;

    // Rodrigues' rotation of v about the unit axis (x, y, z).
    Vector3 r;
    r.x = (t * x * x + co) * v.x + (t * x * y - z * si) * v.y + (t * x * z + y * si) * v.z;
    r.y = (t * x * y + z * si) * v.x + (t * y * y + co) * v.y + (t * y * z - x * si) * v.z;
    r.z = (t * x * z - y * si) * v.x + (t * y * z + x * si) * v.y + (t * z * z + co) * v.z;

    const float length = VectorLength(r);
    direction = length == 0.0f ? r : DivideVector(r, length);
    viewPoint = AddVectors(position, r);
}

void Camera::SetViewByMouse() {
    const int32_t middleX = static_cast<int32_t>(gGraphicsCore->width / 2);
    const int32_t middleY = static_cast<int32_t>(gGraphicsCore->height / 2);
    const int32_t mouseX = gEventManager->GetMouseX();
    const int32_t mouseY = gEventManager->GetMouseY();
    if (mouseX == middleX && mouseY == middleY) return;

    gEventManager->WarpMouse(middleX, middleY);

    // The pitch is not limited: the view may turn over the pole.
    const float yaw = static_cast<float>(middleX - mouseX) * kMouseSensitivity;
    const float pitch = static_cast<float>(middleY - mouseY) * kMouseSensitivity;
    const Vector3 axis = SideAxis(SubtractVectors(viewPoint, position), up);
    RotateView(pitch, axis.x, axis.y, axis.z);
    RotateView(yaw, 0.0f, 1.0f, 0.0f);
}

void Camera::MoveCamera(float speed) {
    const Vector3 step(direction.x * speed, direction.y * speed, direction.z * speed);
    position = AddVectors(position, step);
    viewPoint = AddVectors(viewPoint, step);
}

void Camera::StrafeCamera(float speed) {
    position.x += strafe.x * speed;
    position.z += strafe.z * speed;
    viewPoint.x += strafe.x * speed;
    viewPoint.z += strafe.z * speed;
}

void Camera::CheckForMovement() {
    const float speed = static_cast<float>(frameInterval ? frameInterval() : 0.0) * kMoveSpeed;
    const Uint8* keys = SDL_GetKeyState(nullptr);
    if (keys[SDLK_w]) MoveCamera(speed);
    if (keys[SDLK_s]) MoveCamera(-speed);
    if (keys[SDLK_a]) StrafeCamera(-speed);
    if (keys[SDLK_d]) StrafeCamera(speed);
}

void Camera::Update() {
    strafe = SideAxis(SubtractVectors(viewPoint, position), up);
    SetViewByMouse();
    CheckForMovement();
}

void Camera::Look() {
    gluLookAt(position.x, position.y, position.z, viewPoint.x, viewPoint.y, viewPoint.z, up.x, up.y,
              up.z);
    ExtractFrustum(*frustum);
}
