#include "render/Camera.h"

#include <GL/glew.h>
#include <GL/glu.h>

void Camera::PositionCamera(float posX, float posY, float posZ, float viewX, float viewY,
                            float viewZ, float upX, float upY, float upZ) {
    position = Vector3(posX, posY, posZ);
    viewPoint = Vector3(viewX, viewY, viewZ);
    up = Vector3(upX, upY, upZ);
}

void Camera::Look() {
    gluLookAt(position.x, position.y, position.z, viewPoint.x, viewPoint.y, viewPoint.z, up.x, up.y,
              up.z);
}
