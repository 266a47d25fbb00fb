/*
 * Owns the 2D cameras in the order they were added and forwards each move to the current one;
 * every move and Apply does nothing while no camera has been added.
 */
#include "render/CameraManager.h"

#include <GL/glew.h>

#include "render/Camera2D.h"

CameraManager::~CameraManager() = default;

uint32_t CameraManager::Add(Camera2D* camera) {
    cameras.emplace_back(camera);
    // The new camera's index is the old count, so the first Add makes camera 0 current and returns
    // 1.
    current = count;
    return ++count;
}

void CameraManager::SetCurrent(uint32_t index) {
    // An index out of range is ignored and the current camera stays.
    if (index < count) current = index;
}

void CameraManager::MoveX(float d) {
    if (Camera2D* camera = Current()) camera->MoveX(d);
}

void CameraManager::MoveBackX(float d) {
    if (Camera2D* camera = Current()) camera->MoveBackX(d);
}

void CameraManager::MoveY(float d) {
    if (Camera2D* camera = Current()) camera->MoveY(d);
}

void CameraManager::MoveBackY(float d) {
    if (Camera2D* camera = Current()) camera->MoveBackY(d);
}

void CameraManager::Move(float dx, float dy) {
    if (Camera2D* camera = Current()) camera->Move(dx, dy);
}

const float* CameraManager::GetCurrentPosition() const {
    const Camera2D* camera = Current();
    return camera ? camera->GetPosition() : nullptr;
}

const float* CameraManager::GetPosition(uint32_t index) const {
    if (index < count) return cameras[index]->GetPosition();
    return GetCurrentPosition();
}

void CameraManager::Apply() const {
    const float* position = GetCurrentPosition();
    // Only x and y are used and z stays 0, so the overlay is only scrolled in its plane.
    if (position) glTranslatef(position[0], position[1], 0.0f);
}
