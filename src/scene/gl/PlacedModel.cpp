/*
 * Each setter replaces one part of the placement and then has the model kind remake its world box.
 */
#include "scene/gl/PlacedModel.h"

void PlacedModel::SetPosition(float x, float y, float z) {
    placement.position = Vector3(x, y, z);
    UpdateWorldBounds();
}

void PlacedModel::SetScale(float x, float y, float z) {
    placement.scale = Vector3(x, y, z);
    UpdateWorldBounds();
}

void PlacedModel::SetRotation(float angle) {
    placement.angle = angle;
    UpdateWorldBounds();
}
