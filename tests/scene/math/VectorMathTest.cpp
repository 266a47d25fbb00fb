/*
 * Checks the free vector functions against hand-worked values: cross products on the axis cycle
 * and for parallel and general factors, then lengths, distances and normalising, then
 * component-wise add, subtract, divide and dot product. Most checks use exact equality or a zero
 * tolerance.
 */
#include "scene/math/VectorMath.h"

#include <gtest/gtest.h>

#include "MatrixExpect.h"

TEST(VectorMath, CrossProductIsRightHanded) {
    struct Case {
        Vector3 a, b, product;
    };
    // (1,2,3) x (4,5,6) is (2*6-3*5, 3*4-1*6, 1*5-2*4) = (-3, 6, -3). (2,4,6) is twice (1,2,3), so
    // their product is zero.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{1, 2, 3}, {2, 4, 6}, {0, 0, 0}},
        {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},
    };
    for (const Case& c : cases) {
        const Vector3 product = CrossProduct(c.a, c.b);
        ExpectVectorNear(product, c.product, 0);
        // Perpendicular to both factors.
        EXPECT_EQ(DotProduct(product, c.a), 0.0f);
        EXPECT_EQ(DotProduct(product, c.b), 0.0f);
    }
}

TEST(VectorMath, LengthsAndDistances) {
    EXPECT_EQ(VectorLength({3, 4, 12}), 13.0f);
    EXPECT_EQ(VectorLength({0, 0, 0}), 0.0f);
    // Squares past the float range still give the finite length.
    EXPECT_FLOAT_EQ(VectorLength({3e20f, 4e20f, 0}), 5e20f);
    EXPECT_EQ(PointDistance({1, 1, 1}, {4, 5, 1}), 5.0f);
    EXPECT_EQ(PointDistance({4, 5, 1}, {1, 1, 1}), 5.0f);
    ExpectVectorNear(NormalizeVector({0, -3, 4}), {0, -0.6f, 0.8f}, 1e-7f);
    EXPECT_NEAR(VectorLength(NormalizeVector({1e-3f, 2e-3f, -7e-3f})), 1.0f, 1e-6f);
}

TEST(VectorMath, ComponentWiseArithmetic) {
    ExpectVectorNear(AddVectors({1, 2, 3}, {10, 20, 30}), {11, 22, 33}, 0);
    ExpectVectorNear(SubtractVectors({1, 2, 3}, {10, 20, 30}), {-9, -18, -27}, 0);
    ExpectVectorNear(DivideVector({2, -4, 8}, 4), {0.5f, -1, 2}, 0);
    EXPECT_EQ(DotProduct({1, 2, 3}, {4, -5, 6}), 12.0f);
}
