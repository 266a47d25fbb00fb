#pragma once
#include "scene/math/TransformMatrix.h"
#include "scene/math/Vector3.h"

// Where a model object stands in the world: its position, scale and turn
// about the Y axis, and the world box that placement gives its model box.
// Points go through scale first, then the turn, then the translation, the
// order in which the model kinds draw.
struct ModelPlacement {
    Vector3 position;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    // Degrees about axis; the shadow builders and the world box only ever
    // turn about Y, and nothing changes the axis.
    float angle = 0.0f;
    Vector3 axis{0.0f, 1.0f, 0.0f};
    TransformMatrix transform;
    Vector3 worldBoundsMin;
    Vector3 worldBoundsMax;

    // The world box of the model box (boxMin, boxMax): the smallest box that
    // holds all eight placed corners, so a turned model stays inside it.
    void UpdateWorldBounds(Vector3 boxMin, Vector3 boxMax);
};

// Scale, then turn about Y by angleDegrees, then translation, as one matrix.
TransformMatrix PlacementMatrix(Vector3 position, Vector3 scale, float angleDegrees);

// The smallest axis-aligned box holding the eight corners of (boxMin,
// boxMax) moved through matrix.
void PlacedBox(const TransformMatrix& matrix, Vector3 boxMin, Vector3 boxMax, Vector3& outMin,
               Vector3& outMax);

// An odd number of negative scale factors mirrors the model: its faces turn
// the other way round in the world.
bool IsMirrored(Vector3 scale);
