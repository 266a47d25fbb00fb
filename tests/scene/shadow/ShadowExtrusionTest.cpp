#include "scene/shadow/ShadowExtrusion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "scene/math/VectorMath.h"

namespace {

const Box kRoom({-10, 0, -10}, {10, 10, 10});

ShadowLight Light(Vector3 position, bool directional) {
    const float p[4] = {position.x, position.y, position.z, directional ? 0.0f : 1.0f};
    return MakeShadowLight(p);
}

}  // namespace

TEST(ShadowExtrusion, FarEndsLieWhereTheRaysLeaveTheReceiversFirst) {
    struct Case {
        const char* name;
        ShadowLight light;
        Vector3 corner;
        Vector3 expected;
    } cases[] = {
        // Straight down from a point light above: onto the floor of the box.
        {"point light above", Light({0, 20, 0}, false), {1, 5, 2}, {4.0f / 3, 0, 8.0f / 3}},
        // A low sun from +x: the rays leave through the -x side before they
        // reach the floor.
        {"low sun", Light({4, 1, 0}, true), {2, 5, 0}, {-10, 2, 0}},
        // A high sun from +x: they reach the floor first.
        {"high sun", Light({1, 4, 0}, true), {2, 5, 0}, {0.75f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShadowExtrusion extrusion = ShadowExtrusion::Choose(c.light, kRoom, &c.corner, 1, 10.0f);
        EXPECT_TRUE(extrusion.OntoPlane());
        Vector3 far = extrusion.FarEnd(c.corner);
        EXPECT_NEAR(far.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(far.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(far.z, c.expected.z, 1e-4f);
    }
}

TEST(ShadowExtrusion, ACasterReachingPastTheBoxPushesThePlaneOut) {
    const Vector3 corners[] = {{0, 5, 0}, {0, -3, 0}};
    ShadowExtrusion extrusion = ShadowExtrusion::Choose(Light({0, 20, 0}, false), kRoom, corners, 2, 10.0f);
    Vector3 far = extrusion.FarEnd(corners[1]);
    EXPECT_LT(far.y, -3.0f) << "the wall from the lowest corner still runs away from the light";
    EXPECT_FLOAT_EQ(extrusion.FarEnd(corners[0]).y, far.y);
}

TEST(ShadowExtrusion, PointLightAmongItsCasterScalesPastEveryReceiver) {
    // Corners all round the light: no side of the box is met by every ray.
    const Vector3 light(0, 5, 0);
    const Vector3 corners[] = {{3, 5, 0}, {-3, 5, 0}, {0, 5, 3}, {0, 5, -3}, {0, 8, 0}, {0, 2, 0}};
    const float nearestFace = 2.0f;
    ShadowExtrusion extrusion = ShadowExtrusion::Choose(Light(light, false), kRoom, corners, 6, nearestFace);
    EXPECT_FALSE(extrusion.OntoPlane());
    float farthestReceiver = 0.0f;
    for (int i = 0; i < 8; ++i) farthestReceiver = std::max(farthestReceiver, PointDistance(light, kRoom.Corner(i)));
    for (const Vector3& corner : corners) {
        Vector3 far = extrusion.FarEnd(corner);
        // Along the ray, and scaled so far that even a point of the nearest
        // face lands beyond the farthest receiver.
        EXPECT_LT(VectorLength(CrossProduct(SubtractVectors(corner, light), SubtractVectors(far, light))),
                  1e-3f * PointDistance(far, light));
        float scale = PointDistance(far, light) / PointDistance(corner, light);
        EXPECT_GE(scale * nearestFace, farthestReceiver * 0.999f);
    }
}

TEST(ShadowExtrusion, ReachHoldsWhereTheCornersOfAnyCasterInItsBoxGo) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> in(-8.0f, 8.0f), up(1.0f, 9.0f), unit(-1.0f, 1.0f);
    for (int round = 0; round < 200; ++round) {
        ShadowScene scene;
        scene.receivers = kRoom;
        bool directional = round % 2 == 1;
        scene.light = directional ? Light({unit(rng), 1.0f + unit(rng) * 0.5f, unit(rng)}, true)
                                  : Light({in(rng), 15.0f + up(rng), in(rng)}, false);
        Vector3 centre(in(rng) * 0.5f, up(rng), in(rng) * 0.5f);
        Box caster(SubtractVectors(centre, {1, 1, 1}), AddVectors(centre, {1, 1, 1}));
        Box reach = ShadowReach(scene, caster);
        // Corners of a mesh inside the box, carried as a build carries them.
        std::vector<Vector3> corners;
        for (int i = 0; i < 12; ++i) corners.push_back(AddVectors(centre, {unit(rng), unit(rng), unit(rng)}));
        ShadowExtrusion extrusion =
            ShadowExtrusion::Choose(scene.light, scene.receivers, corners.data(), corners.size(), 1.0f);
        SCOPED_TRACE(round);
        for (const Vector3& corner : corners) {
            Vector3 far = extrusion.FarEnd(corner);
            // Only the part of the shadow among the receivers can be seen.
            for (float s : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
                Vector3 p(corner.x + s * (far.x - corner.x), corner.y + s * (far.y - corner.y),
                          corner.z + s * (far.z - corner.z));
                if (!kRoom.Contains(Box(p, p))) continue;
                EXPECT_TRUE(reach.Padded(1e-3f).Contains(Box(p, p)));
            }
        }
    }
}
