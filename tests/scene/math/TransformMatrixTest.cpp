/*
 * Tests TransformMatrix: its constructor's row order and column-major storage, Make builders that
 * each start from identity, rotations that match Matrix4's, point versus direction transforms, and
 * arithmetic. TransformPoint and TransformDirection change their argument in place. Moved
 * therefore copies the point first, and one matrix can be rebuilt for each step of a placement.
 */
#include "scene/math/TransformMatrix.h"

#include <gtest/gtest.h>

#include "MatrixExpect.h"
#include "scene/math/Matrix4.h"

namespace {

Vector3 Moved(const TransformMatrix& m, Vector3 p) {
    m.TransformPoint(p);
    return p;
}

}  // namespace

TEST(TransformMatrix, ConstructorTakesRowsAsWrittenOnPaper) {
    const TransformMatrix m(1, 0, 0, 4,
                            0, 1, 0, 8,
                            0, 0, 1, 12,
                            0, 0, 0, 1);
    ExpectVectorNear(m.GetRow(0), {1, 0, 0, 4}, 0);
    // Row 1, column 3 is stored at 3 * 4 + 1 = 13.
    EXPECT_EQ(m.Data()[13], 8.0f);
    ExpectVectorNear(Moved(m, {1, 1, 1}), {5, 9, 13}, 0);
    ExpectVectorNear(m.GetRow(4), {0, 0, 0, 0}, 0);
    ExpectVectorNear(m.GetRow(-1), {0, 0, 0, 0}, 0);
}

TEST(TransformMatrix, EveryMakeStartsFromIdentity) {
    TransformMatrix m;
    m.MakeScale({2, 3, 4});
    ExpectVectorNear(Moved(m, {1, 1, 1}), {2, 3, 4}, 0);
    // The translation replaces the earlier scale rather than following it.
    m.MakeTranslation({1, 2, 3});
    ExpectVectorNear(Moved(m, {1, 1, 1}), {2, 3, 4}, 0);
    m.MakeTranslationX(5);
    ExpectVectorNear(Moved(m, {1, 1, 1}), {6, 1, 1}, 0);
    m.MakeTranslationY(5);
    ExpectVectorNear(Moved(m, {1, 1, 1}), {1, 6, 1}, 0);
    m.MakeTranslationZ(5);
    ExpectVectorNear(Moved(m, {1, 1, 1}), {1, 1, 6}, 0);
    m.MakeRotationZ(90);
    // MakeIdentity clears the rotation just made.
    m.MakeIdentity();
    ExpectVectorNear(Moved(m, {1, 2, 3}), {1, 2, 3}, 0);
}

TEST(TransformMatrix, RotationsAgreeWithMatrix4) {
    struct Case {
        const char* name;
        // Member pointers pair each builder with its Matrix4 setter.
        void (TransformMatrix::*make)(float);
        void (Matrix4::*reference)(float);
        float angle;
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {"x", &TransformMatrix::MakeRotationX, &Matrix4::SetRotationX, 90, {0, 1, 0}, {0, 0, 1}},
        {"y", &TransformMatrix::MakeRotationY, &Matrix4::SetRotationY, 90, {0, 0, 1}, {1, 0, 0}},
        {"z", &TransformMatrix::MakeRotationZ, &Matrix4::SetRotationZ, 90, {1, 0, 0}, {0, 1, 0}},
        {"y -45", &TransformMatrix::MakeRotationY, &Matrix4::SetRotationY, -45, {1, 0, 0}, {0.70710678f, 0, 0.70710678f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransformMatrix m;
        (m.*c.make)(c.angle);
        Matrix4 reference;
        (reference.*c.reference)(c.angle);
        Vector3 direction = c.in;
        // In the last case, -45 degrees about y takes (1,0,0) to (0.7071, 0, 0.7071).
        m.TransformDirection(direction);
        ExpectVectorNear(direction, c.out, 1e-6f);
        ExpectArrayNear(m.Data(), reference.Data(), 16, 1e-6f);
    }
}

TEST(TransformMatrix, DirectionsIgnoreTranslation) {
    TransformMatrix m;
    m.MakeTranslation({10, 20, 30});
    Vector3 d(1, 2, 3);
    m.TransformDirection(d);
    ExpectVectorNear(d, {1, 2, 3}, 0);
}

TEST(TransformMatrix, ModelPlacementScalesThenTurnsThenMoves) {
    // How a model object moves its points into the world, one matrix reused.
    TransformMatrix m;
    Vector3 corners[2] = {{-1, 0, -2}, {1, 1, 2}};
    for (Vector3& p : corners) {
        // Each Make replaces the matrix, so scale, turn and move are applied to the point in turn:
        // (-1,0,-2) goes to (-2,0,-4), then (2,0,4), then (12,0,4).
        m.MakeScale({2, 2, 2});
        m.TransformPoint(p);
        m.MakeRotationY(180);
        m.TransformPoint(p);
        m.MakeTranslation({10, 0, 0});
        m.TransformPoint(p);
    }
    ExpectVectorNear(corners[0], {12, 0, 4}, 1e-5f);
    ExpectVectorNear(corners[1], {8, 2, -4}, 1e-5f);
    // Only the two corners move, so the turned "min" corner now exceeds "max" in x and z.
    EXPECT_GT(corners[0].x, corners[1].x);
    EXPECT_GT(corners[0].z, corners[1].z);
}

TEST(TransformMatrix, ArithmeticMatchesMatrix4) {
    TransformMatrix move, turn;
    move.MakeTranslation({1, 2, 3});
    turn.MakeRotationZ(90);
    // Right operand first: turn (1,0,0) to (0,1,0), then move.
    ExpectVectorNear(Moved(move * turn, {1, 0, 0}), {1, 3, 3}, 1e-6f);
    // The move comes first, giving (2,2,3); the quarter turn about z then gives (-2,2,3).
    ExpectVectorNear(Moved(turn * move, {1, 0, 0}), {-2, 2, 3}, 1e-6f);

    const TransformMatrix sum = move + turn;
    // Subtracting the added matrix gives the first back.
    ExpectArrayNear((sum - turn).Data(), move.Data(), 16, 1e-7f);
    // Scaling doubles every entry, the translation column included.
    ExpectVectorNear((move * 2.0f).GetRow(0), {2, 0, 0, 2}, 0);
}
