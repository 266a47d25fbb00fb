/*
 * Checks a Camera against a live GL context and SDL window. SetUp fixes a 1024 x 768 perspective
 * and parks the real pointer at the window centre. Each test then places the camera, calls Look,
 * RotateView, SetViewByMouse, StrafeCamera or CheckForMovement, and checks the result against GL's
 * own projection, a reference matrix rotation or the engine's frame interval. The mouse helpers
 * pump both SDL and the engine's event manager so the cached pointer position agrees with the real
 * one. TearDown resets the modelview so one test's view does not carry into the next.
 */
#include "render/Camera.h"

#include <GL/glew.h>
#include <GL/glu.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/Utils.h"
#include "platform/EventManager.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "scene/math/Angles.h"
#include "scene/math/Frustum.h"
#include "scene/math/Matrix4.h"
#include "scene/math/VectorMath.h"

namespace {

// Centre of the 1024 x 768 viewport that SetUp asks for: 1024 / 2 and 768 / 2.
const int kCentreX = 512;
const int kCentreY = 384;
// Inverse of kRadiansPerDegree, so Rotated can hand degrees to SetRotationAxis; 0.5 radians
// becomes about 28.65 degrees.
const float kDegreesPerRadian = static_cast<float>(1.0 / kRadiansPerDegree);

// A tolerance of 0 demands exact equality, which the default and unchanged-position checks rely
// on.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Reference rotation made without the Camera: the radian angle is turned into degrees for
// SetRotationAxis and v is rotated as a direction.
Vector3 Rotated(Vector3 v, float radians, Vector3 axis) {
    Matrix4 m;
    m.SetRotationAxis(radians * kDegreesPerRadian, axis);
    return m.GetRotatedVector3(v);
}

Vector3 Scaled(Vector3 v, float s) {
    return Vector3(v.x * s, v.y * s, v.z * s);
}

// Used on the strafe vector, which must stay finite even when the view points straight along the
// up vector.
bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Polls until the queue is empty, so leftover motion events are not counted by QueuedMotionEvents
// later.
void DropQueuedEvents() {
    SDL_Event drop;
    while (SDL_PollEvent(&drop)) {
    }
}

// Puts the real pointer at (x, y) and lets the engine's event manager see it.
void PlaceMouse(int x, int y) {
    // SDL_WarpMouse takes Uint16 coordinates, so callers keep x and y inside the window.
    SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
    SDL_Delay(50);
    SDL_PumpEvents();
    // Without this pump GetMouseX and GetMouseY keep their old values, and SetUp's assertions
    // fail.
    gEventManager->Pump();
    DropQueuedEvents();
}

// Motion events waiting in SDL's queue once the X server had time to report
// any pointer warp.
int QueuedMotionEvents() {
    // The pause gives a pending warp time to arrive before the queue is read.
    SDL_Delay(50);
    SDL_PumpEvents();
    SDL_Event events[16];
    // SDL_PEEKEVENT counts up to 16 motion events and leaves them queued.
    return SDL_PeepEvents(events, 16, SDL_PEEKEVENT, SDL_MOUSEMOTIONMASK);
}

class CameraTest : public ::testing::Test {
protected:
    // The perspective comes first, then the centred pointer; the mouse tests measure their offsets
    // from this centre, so a failed check here stops the test.
    void SetUp() override {
        gGraphicsCore->SetupPerspective(1024, 768);
        PlaceMouse(kCentreX, kCentreY);
        ASSERT_EQ(gEventManager->GetMouseX(), kCentreX);
        ASSERT_EQ(gEventManager->GetMouseY(), kCentreY);
    }
    // Look writes its view into the modelview matrix, which would otherwise stay loaded for the
    // next test.
    void TearDown() override {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    Camera camera;
};

}  // namespace

TEST_F(CameraTest, StartsAtItsDefaultsWithAZeroFrustum) {
    ExpectNear(camera.GetPosition(), {150, 110, 150}, 0);
    ExpectNear(camera.GetViewPoint(), {1, 5, 1}, 0);
    ExpectNear(camera.GetUp(), {0, 1, 0}, 0);
    ASSERT_NE(camera.GetFrustum(), nullptr);
    // Before the first Look the near plane's w is exactly zero.
    EXPECT_EQ(camera.GetFrustum()->GetPlane(Frustum::NearPlane).w, 0.0f);
}

// The frustum that Look leaves must agree with where GL itself projects
// points: inside exactly when gluProject lands within the viewport and the
// depth range. The camera is the demo's.
TEST_F(CameraTest, LookRefreshesTheFrustumToMatchGlProjection) {
    camera.SetPosition(45.605f, 11.1624f, 52.547f);
    camera.SetViewPoint(-79.71f, -68.35f, -66.366f);
    glMatrixMode(GL_MODELVIEW);
    // The identity load makes the modelview read back below hold only the camera's view.
    glLoadIdentity();
    camera.Look();

    GLdouble modelview[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);

    // The fixed seed gives the same 2000 points on every run.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> distance(0.0f, 1700.0f);
    int inside = 0, outside = 0;
    for (int i = 0; i < 2000; ++i) {
        Vector3 toward = NormalizeVector({unit(rng), unit(rng), unit(rng)});
        Vector3 p = AddVectors(camera.GetPosition(), Scaled(toward, distance(rng)));
        GLdouble wx, wy, wz;
        // gluProject gives GL_FALSE when the point's clip w is zero, and then the window
        // coordinates are unusable.
        ASSERT_EQ(gluProject(p.x, p.y, p.z, modelview, projection, viewport, &wx, &wy, &wz), GL_TRUE);
        // Points within a hair of a plane may fall either way in float.
        const double margin = 0.01;
        // Skips points within 0.01 pixel of a viewport edge or 1e-4 of either depth limit, where
        // float rounding may put them on either side.
        if (std::fabs(wx) < margin || std::fabs(wx - viewport[2]) < margin || std::fabs(wy) < margin ||
            std::fabs(wy - viewport[3]) < margin || std::fabs(wz) < 1e-4 || std::fabs(wz - 1) < 1e-4)
            continue;
        // A point counts as inside only when it falls strictly within the viewport and strictly
        // between depths 0 and 1.
        const bool expected = wx > 0 && wx < viewport[2] && wy > 0 && wy < viewport[3] && wz > 0 && wz < 1;
        EXPECT_EQ(camera.GetFrustum()->PointInFrustum(p.x, p.y, p.z), expected)
            << p.x << ", " << p.y << ", " << p.z;
        (expected ? inside : outside) += 1;
    }
    // Both counts must be large, so a frustum that gave the same answer for every point could not
    // pass.
    EXPECT_GT(inside, 100);
    EXPECT_GT(outside, 100);
}

// glFrustum(-1, 1, -1, 1, 1, 3) seen from (0, 0, 10) towards the origin: the
// volume spans 7 <= z <= 9 with |x|, |y| <= 10 - z.
TEST_F(CameraTest, FrustumAfterLookClassifiesBoxes) {
    // This projection replaces the one SetupPerspective set. With the eye at z = 10 the near plane
    // lands at z = 9 and the far plane at z = 7.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1, 1, -1, 1, 1, 3);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    camera.PositionCamera(0, 0, 10, 0, 0, 0, 0, 1, 0);
    camera.Look();
    const Frustum& frustum = *camera.GetFrustum();

    // The corners run minimum x, y, z and then maximum x, y, z.
    struct BoxCase {
        const char* name;
        float corners[6];
        int expected;
    } cases[] = {
        {"inside", {-0.5f, -0.5f, 7.5f, 0.5f, 0.5f, 8.5f}, Frustum::BoxInside},
        {"corner on the far plane", {-0.5f, -0.5f, 7, 0.5f, 0.5f, 8}, Frustum::BoxInside},
        {"crossing the near plane", {-0.5f, -0.5f, 8, 0.5f, 0.5f, 9.5f}, Frustum::BoxIntersecting},
        {"beyond the far plane, straddling the sides", {-5, -5, 2, 5, 5, 6.9f}, Frustum::BoxOutside},
        {"behind the eye", {-1, -1, 11, 1, 1, 12}, Frustum::BoxOutside},
        {"enclosing the volume", {-5, -5, 0, 5, 5, 20}, Frustum::BoxIntersecting},
    };
    // A box whose face lies on the far plane at z = 7 counts as inside. A box from z 2 to 6.9 lies
    // wholly beyond the far plane, so it is outside even though it spans the sides. A box covering
    // the whole volume intersects it rather than lying inside.
    for (const BoxCase& c : cases) {
        const float* b = c.corners;
        EXPECT_EQ(frustum.BoxInFrustum(b[0], b[1], b[2], b[3], b[4], b[5]), c.expected) << c.name;
    }
    EXPECT_TRUE(frustum.PointInFrustum(0, 0, 8));
    EXPECT_FALSE(frustum.PointInFrustum(0, 0, 7)) << "a point on a plane is outside";

    // Moving the camera keeps its direction; the next Look follows it.
    camera.MoveTo(100, 0, 10);
    // The view was 10 units down -z from the eye at (0, 0, 10). After the move the eye is at (100,
    // 0, 10), so the view keeps that offset and lands at (100, 0, 0).
    ExpectNear(camera.GetViewPoint(), {100, 0, 0}, 0);
    // The identity load stops the new view from being multiplied onto the old one.
    glLoadIdentity();
    camera.Look();
    // frustum is a reference into the camera, so it already reflects this Look: the old box is now
    // outside, and the same box shifted 100 along x is inside.
    EXPECT_EQ(frustum.BoxInFrustum(-0.5f, -0.5f, 7.5f, 0.5f, 0.5f, 8.5f), Frustum::BoxOutside);
    EXPECT_EQ(frustum.BoxInFrustum(99.5f, -0.5f, 7.5f, 100.5f, 0.5f, 8.5f), Frustum::BoxInside);
}

TEST_F(CameraTest, RotateViewTurnsAboutTheEyeKeepingTheDistance) {
    const Vector3 eye(10, 20, 30);
    const Vector3 view(4, 18, 0);
    // The view offset is (-6, -2, -30); its length is the distance every rotation must keep.
    const Vector3 v = SubtractVectors(view, eye);
    struct RotationCase {
        float angle;
        Vector3 axis;
    } cases[] = {
        {0.0f, {0, 1, 0}}, {0.5f, {0, 1, 0}}, {-1.2f, {1, 0, 0}}, {3.0f, {0.6f, 0, 0.8f}},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.angle);
        // The camera is placed again for each case, so the rotations do not add up.
        camera.PositionCamera(eye.x, eye.y, eye.z, view.x, view.y, view.z, 0, 1, 0);
        camera.RotateView(c.angle, c.axis.x, c.axis.y, c.axis.z);
        const Vector3 r = Rotated(v, c.angle, c.axis);
        ExpectNear(camera.GetViewPoint(), AddVectors(eye, r), 1e-4f);
        // After RotateView, GetDirection is the unit vector toward the new view point.
        ExpectNear(camera.GetDirection(), NormalizeVector(r), 1e-6f);
        ExpectNear(camera.GetPosition(), eye, 0);
        EXPECT_NEAR(PointDistance(camera.GetPosition(), camera.GetViewPoint()), VectorLength(v), 1e-4f);
    }
}

TEST_F(CameraTest, MouseAtTheCentreChangesNothingAndDoesNotWarp) {
    camera.PositionCamera(0, 0, 0, 0, 0, -10, 0, 1, 0);
    camera.SetViewByMouse();
    ExpectNear(camera.GetViewPoint(), {0, 0, -10}, 0);
    // The direction stays zero and the view stays put, so a centred pointer leaves the camera
    // untouched.
    ExpectNear(camera.GetDirection(), {0, 0, 0}, 0);
    EXPECT_EQ(QueuedMotionEvents(), 0);
}

TEST_F(CameraTest, MouseOffTheCentreTurnsTheViewAndWarpsBack) {
    camera.PositionCamera(0, 0, 0, 0, 0, -10, 0, 1, 0);
    // Screen y grows downward, so -20 puts the pointer 20 pixels above the centre.
    PlaceMouse(kCentreX + 40, kCentreY - 20);
    camera.SetViewByMouse();

    // 0.005 radians per pixel: pitch up by 20 pixels about the right-hand
    // axis, then yaw right by 40 pixels about +y.
    const Vector3 pitched = Rotated({0, 0, -10}, 0.1f, {1, 0, 0});
    // Pitch 20 × 0.005 = 0.1 lifts (0, 0, -10) to y ≈ 0.998. Yaw -0.2 then swings it to x ≈ +1.98,
    // which the sign checks below confirm.
    const Vector3 expected = Rotated(pitched, -0.2f, {0, 1, 0});
    ExpectNear(camera.GetViewPoint(), expected, 1e-4f);
    EXPECT_GT(camera.GetViewPoint().y, 0.0f);
    EXPECT_GT(camera.GetViewPoint().x, 0.0f);

    // The camera's warp back to the centre leaves a motion event in the queue.
    EXPECT_GT(QueuedMotionEvents(), 0);
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    EXPECT_EQ(x, kCentreX);
    EXPECT_EQ(y, kCentreY);
}

TEST_F(CameraTest, StrafingNeverChangesTheEyeHeight) {
    struct StrafeCase {
        const char* name;
        Vector3 eye, view, up;
    } cases[] = {
        {"level", {0, 5, 0}, {0, 5, -10}, {0, 1, 0}},
        {"looking down", {3, 50, 2}, {-20, 0, -30}, {0, 1, 0}},
        {"tilted up vector", {1, 2, 3}, {10, -4, 7}, {0.3f, 1, 0.2f}},
        {"straight down", {0, 100, 0}, {0, 0, 0}, {0, 1, 0}},
    };
    for (const StrafeCase& c : cases) {
        SCOPED_TRACE(c.name);
        camera.PositionCamera(c.eye.x, c.eye.y, c.eye.z, c.view.x, c.view.y, c.view.z, c.up.x, c.up.y,
                              c.up.z);
        // Update is called before GetStrafe is read.
        camera.Update();
        const Vector3 strafe = camera.GetStrafe();
        ASSERT_TRUE(IsFinite(strafe));
        // The second speed starts from where the first left the camera, so eye and view are read
        // again for each step.
        for (float speed : {12.5f, -40.0f}) {
            const Vector3 eye = camera.GetPosition();
            const Vector3 view = camera.GetViewPoint();
            camera.StrafeCamera(speed);
            // Only x and z move, by the strafe vector times the speed; y stays fixed even when the
            // strafe vector has a y part.
            ExpectNear(camera.GetPosition(), {eye.x + strafe.x * speed, eye.y, eye.z + strafe.z * speed}, 1e-4f);
            ExpectNear(camera.GetViewPoint(), {view.x + strafe.x * speed, view.y, view.z + strafe.z * speed}, 1e-4f);
        }
    }
}

// Holding W, S, A or D moves 200 units per second of the last frame
// interval, along the view or sideways.
TEST_F(CameraTest, MovementKeysScaleWithTheFrameInterval) {
    // SDL_GetKeyState returns SDL's own key array, so writing to it fakes a held key without
    // sending any event.
    Uint8* keys = SDL_GetKeyState(nullptr);
    struct KeyCase {
        SDLKey key;
        bool sideways;
        float sign;
    } cases[] = {{SDLK_w, false, 1}, {SDLK_s, false, -1}, {SDLK_a, true, -1}, {SDLK_d, true, 1}};
    // The frame timing the engine gives its own camera.
    camera.SetFrameInterval([] { return gUtils->GetFrameInterval(); });
    for (const KeyCase& c : cases) {
        // Two delays show that the distance moved grows with the measured interval.
        for (Uint32 delayMs : {10u, 60u}) {
            SCOPED_TRACE(testing::Message() << SDL_GetKeyName(c.key) << " after " << delayMs << " ms");
            camera.PositionCamera(1, 2, 3, 4, 6, 15, 0, 1, 0);
            camera.Update();
            // A zero-angle RotateView leaves the view in place but makes GetDirection a unit
            // vector, so along has length 1.
            camera.RotateView(0, 0, 1, 0);
            const Vector3 along = c.sideways ? camera.GetStrafe() : camera.GetDirection();
            const Vector3 eye = camera.GetPosition();

            // The two UpdateFps calls bracket the delay, so the interval covers it; 60 ms gives
            // about 0.06 and a move of about 12 units.
            gUtils->UpdateFps();
            SDL_Delay(delayMs);
            gUtils->UpdateFps();
            const float interval = static_cast<float>(gUtils->GetFrameInterval());
            ASSERT_GT(interval, 0.0f);

            // The key is held for just this one call and then released, so the next case starts
            // with nothing pressed.
            keys[c.key] = 1;
            camera.CheckForMovement();
            keys[c.key] = 0;
            const Vector3 moved = SubtractVectors(camera.GetPosition(), eye);
            ExpectNear(moved, Scaled(along, c.sign * 200 * interval), 1e-3f);
        }
    }
    // A final call with no key held, then a check that the test left none of the four keys set.
    camera.CheckForMovement();
    EXPECT_EQ(keys[SDLK_w] | keys[SDLK_a] | keys[SDLK_s] | keys[SDLK_d], 0);
}
