#pragma once
#include "scene/math/Matrix4.h"

// A point light (or, with a fourth position component of 0, a directional
// one) driving GL_LIGHT0, with the projection and view matrices of the scene
// as seen from it. Every light shares GL_LIGHT0, so the last one enabled is
// the one OpenGL uses. Its matrices are built on the GL matrix stack, so a
// light is made and moved only while a GL context is current.
class Light {
public:
    Light();
    Light(const float lightPosition[4], const float lightDiffuse[4], const float lightAmbient[4],
          const float lightSpecular[4]);

    // Replaces the position and colours and clears the enabled flag; GL's
    // light is left alone until the next Enable.
    void Set(const float lightPosition[4], const float lightDiffuse[4], const float lightAmbient[4],
             const float lightSpecular[4]);
    void Enable();
    // Switches GL lighting off as a whole, not only GL_LIGHT0.
    void Disable();
    bool IsEnabled() const { return enabled; }

    const float* GetPosition() const { return position; }
    const float* GetDiffuse() const { return diffuse; }
    const float* GetAmbient() const { return ambient; }
    const float* GetSpecular() const { return specular; }
    // Moves GL_LIGHT0 (through the current modelview matrix, as GL does with
    // every light position) and tells the hook that a light has moved.
    void SetPosition(float x, float y, float z, float w);

    // Called whenever any light moves; the engine points it at the scene,
    // which then rebuilds every shadow. Null: nobody is told.
    using MoveHook = void (*)();
    static void SetMoveHook(MoveHook hook) { moveHook = hook; }

    // A fixed 45 degree, aspect 1, depth 1 to 500 projection.
    Matrix4 GetProjectionMatrix() const { return projectionMatrix; }
    // Looks from (x, y, z) at the world origin with +y up; w is ignored.
    Matrix4 GetViewMatrix() const { return viewMatrix; }

private:
    void ComputeMatrices();

    float position[4] = {0.0f, 190.0f, 0.0f, 1.0f};
    float diffuse[4] = {0.8f, 0.8f, 0.8f, 0.0f};
    float ambient[4] = {0.8f, 0.8f, 0.8f, 1.0f};
    float specular[4] = {0.6f, 0.6f, 0.6f, 1.0f};
    Matrix4 projectionMatrix;
    Matrix4 viewMatrix;
    bool enabled = false;
    static MoveHook moveHook;
};
