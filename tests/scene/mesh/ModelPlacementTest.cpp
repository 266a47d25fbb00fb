/*
 * Checks that UpdateWorldBounds turns a model-space box into the world box holding every placed
 * corner under scale, a turn about Y by the angle in degrees, and a move. IsMirrored is true for
 * an odd count of negative scale factors.
 */
#include "scene/mesh/ModelPlacement.h"

#include <gtest/gtest.h>

TEST(ModelPlacement, WorldBoundsHoldEveryPlacedCorner) {
    struct Case {
        const char* name;
        Vector3 position, scale;
        float angle;
        Vector3 min, max;
    } cases[] = {
        {"unplaced", {0, 0, 0}, {1, 1, 1}, 0, {-1, -2, -3}, {1, 2, 3}},
        {"moved and scaled", {10, 0, -5}, {2, 1, 0.5f}, 0, {8, -2, -6.5f}, {12, 2, -3.5f}},
        // A quarter turn swaps the x and z extents.
        {"quarter turn", {0, 0, 0}, {1, 1, 1}, 90, {-3, -2, -1}, {3, 2, 1}},
        // At 45 degrees the box reaches (1 + 3) / sqrt(2) along x and z.
        {"eighth turn", {0, 0, 0}, {1, 1, 1}, 45, {-2.828427f, -2, -2.828427f}, {2.828427f, 2, 2.828427f}},
        {"mirrored", {0, 0, 0}, {-1, 1, 1}, 0, {-1, -2, -3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelPlacement placement;
        placement.position = c.position;
        placement.scale = c.scale;
        placement.angle = c.angle;
        // For "moved and scaled", x in [-1,1] times 2 plus 10 gives [8,12], and z in [-3,3] times
        // 0.5 minus 5 gives [-6.5,-3.5].
        placement.UpdateWorldBounds({-1, -2, -3}, {1, 2, 3});
        EXPECT_NEAR(placement.worldBoundsMin.x, c.min.x, 1e-4f);
        EXPECT_NEAR(placement.worldBoundsMin.y, c.min.y, 1e-4f);
        EXPECT_NEAR(placement.worldBoundsMin.z, c.min.z, 1e-4f);
        EXPECT_NEAR(placement.worldBoundsMax.x, c.max.x, 1e-4f);
        EXPECT_NEAR(placement.worldBoundsMax.y, c.max.y, 1e-4f);
        EXPECT_NEAR(placement.worldBoundsMax.z, c.max.z, 1e-4f);
    }
}

TEST(ModelPlacement, MirroredByAnOddNumberOfNegativeFactors) {
    EXPECT_FALSE(IsMirrored({1, 1, 1}));
    EXPECT_TRUE(IsMirrored({-1, 1, 1}));
    // Two negative factors cancel, so (-1,-1,1) is not mirrored.
    EXPECT_FALSE(IsMirrored({-1, -1, 1}));
    EXPECT_TRUE(IsMirrored({-1, -1, -1}));
}
