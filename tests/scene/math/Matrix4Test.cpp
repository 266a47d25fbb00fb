/*
 * Unit tests for Matrix4 that pin down its column-major layout, index bounds, equality and
 * arithmetic, product order, rotation and scale builders, general and affine inverses, and the
 * perspective and ortho builders. Counting gives each entry its own index as value, so a misplaced
 * element shows at once. Several cases fix edge behaviour callers may rely on: out-of-range
 * indices are ignored or read as zero, dividing by zero changes nothing, a singular matrix inverts
 * to identity and a degenerate projection comes out all zero.
 */
#include "scene/math/Matrix4.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>

#include "MatrixExpect.h"

namespace {

const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Entry i holds i. Its columns step evenly by 4, which makes it singular.
Matrix4 Counting() {
    float values[16];
    for (int i = 0; i < 16; ++i) values[i] = static_cast<float>(i);
    return Matrix4(values);
}

Matrix4 Translation(float x, float y, float z) {
    Matrix4 m;
    m.SetTranslation({x, y, z});
    return m;
}

Vector4 Point(float x, float y, float z) {
    return {x, y, z, 1.0f};
}

}  // namespace

TEST(Matrix4, EntriesRowsAndColumnsFollowColumnMajorLayout) {
    const Matrix4 m = Counting();
    EXPECT_EQ(m.GetEntry(13), 13.0f);
    // The entry index is column * 4 + row: row 1 takes entries 1, 5, 9, 13 and column 1 takes 4 to
    // 7.
    ExpectVectorNear(m.GetRow(1), {1, 5, 9, 13}, 0);
    ExpectVectorNear(m.GetColumn(1), {4, 5, 6, 7}, 0);
    // Translation lives in 12..14: moving the origin by it.
    ExpectVectorNear(Translation(7, 8, 9) * Point(0, 0, 0), Point(7, 8, 9), 0);
}

TEST(Matrix4, OutOfRangeIndicesAreIgnoredOrReadAsZero) {
    Matrix4 m = Counting();
    // Writes at 16 or beyond change nothing, checked against a fresh Counting.
    m.SetEntry(16, 99.0f);
    m.SetEntry(1000, 99.0f);
    EXPECT_EQ(m, Counting());
    EXPECT_EQ(m.GetEntry(16), 0.0f);
    EXPECT_EQ(m.GetEntry(0xFFFFFFFFu), 0.0f);
    // Row and column indices outside 0..3 give zero vectors.
    for (int i : {-1, 4, 100}) {
        ExpectVectorNear(m.GetRow(i), {0, 0, 0, 0}, 0);
        ExpectVectorNear(m.GetColumn(i), {0, 0, 0, 0}, 0);
    }
}

TEST(Matrix4, EqualityIsElementWiseAndNaNNeverMatches) {
    Matrix4 a = Counting();
    EXPECT_EQ(a, Counting());
    EXPECT_EQ(a + a - a, a);
    EXPECT_EQ(-a + a, Matrix4(std::array<float, 16>{}.data()));
    a.SetEntry(7, std::numeric_limits<float>::quiet_NaN());
    // Comparison is by float value, so one NaN entry makes a matrix unequal even to itself.
    EXPECT_NE(a, a);
}

TEST(Matrix4, DivisionByZeroOrOneLeavesTheMatrixUnchanged) {
    struct Case {
        float divisor;
        float scale;  // expected factor on every element
    };
    // A zero divisor leaves the matrix as it is, like 1. Other divisors scale by the reciprocal,
    // so -4 gives -0.25.
    const Case cases[] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {2.0f, 0.5f}, {-4.0f, -0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.divisor);
        Matrix4 divided = Counting();
        divided /= c.divisor;
        EXPECT_EQ(divided, Counting() / c.divisor);
        EXPECT_EQ(divided, Counting() * c.scale);
    }
}

TEST(Matrix4, ProductAppliesTheRightOperandFirst) {
    Matrix4 scale;
    scale.SetUniformScale(2);
    const Matrix4 move = Translation(1, 2, 3);
    // move * scale scales first: (1,1,1) becomes (2,2,2), then (3,4,5). scale * move gives
    // (2,3,4), then (4,6,8).
    ExpectVectorNear((move * scale) * Point(1, 1, 1), Point(3, 4, 5), 0);
    ExpectVectorNear((scale * move) * Point(1, 1, 1), Point(4, 6, 8), 0);

    Matrix4 inPlace = move;
    inPlace *= scale;
    EXPECT_EQ(inPlace, move * scale);
}

TEST(Matrix4, ProductAgreesWithApplyingFactorsInTurn) {
    // Random general matrices, projective bottom rows included.
    std::mt19937 rng(7);
    for (int trial = 0; trial < 20; ++trial) {
        float a[16], b[16];
        RandomMatrixValues(rng, 0.0f, a);
        RandomMatrixValues(rng, 0.0f, b);
        const Matrix4 ma(a), mb(b);
        const Vector4 v(0.5f, -2.0f, 1.5f, 0.75f);
        ExpectVectorNear((ma * mb) * v, ma * (mb * v), 1e-5f);
    }
}

TEST(Matrix4, AffineTransformPassesWThrough) {
    const float inf = std::numeric_limits<float>::infinity();
    // A full dot product for w would give 0 * inf = NaN. Expecting exactly 1 means an affine
    // matrix carries w through without touching x.
    const Vector4 moved = Translation(1, 2, 3) * Vector4(inf, 0, 0, 1);
    EXPECT_EQ(moved.w, 1.0f);

    Matrix4 projective;
    // Entry 15 = 2 makes the matrix non-affine, so w is computed: 2 * 1 = 2.
    projective.SetEntry(15, 2.0f);
    EXPECT_EQ((projective * Vector4(1, 1, 1, 1)).w, 2.0f);
}

TEST(Matrix4, RotationsFollowTheRightHandRule) {
    struct Case {
        const char* name;
        Matrix4 rotation;
        Vector3 in;
        Vector3 out;
    };
    auto make = [](auto set) {
        Matrix4 m;
        set(m);
        return m;
    };
    const Case cases[] = {
        {"x 90", make([](Matrix4& m) { m.SetRotationX(90); }), {0, 1, 0}, {0, 0, 1}},
        {"y 90", make([](Matrix4& m) { m.SetRotationY(90); }), {0, 0, 1}, {1, 0, 0}},
        {"z 90", make([](Matrix4& m) { m.SetRotationZ(90); }), {1, 0, 0}, {0, 1, 0}},
        {"z -90", make([](Matrix4& m) { m.SetRotationZ(-90); }), {1, 0, 0}, {0, -1, 0}},
        {"y 180", make([](Matrix4& m) { m.SetRotationY(180); }), {1, 2, 3}, {-1, 2, -3}},
        {"axis z unnormalised", make([](Matrix4& m) { m.SetRotationAxis(90, {0, 0, 5}); }), {1, 0, 0}, {0, 1, 0}},
        {"axis -x", make([](Matrix4& m) { m.SetRotationAxis(90, {-1, 0, 0}); }), {0, 1, 0}, {0, 0, -1}},
        // A third of a turn about the diagonal cycles the axes.
        {"axis diagonal 120", make([](Matrix4& m) { m.SetRotationAxis(120, {1, 1, 1}); }), {1, 0, 0}, {0, 1, 0}},
        {"euler x", make([](Matrix4& m) { m.SetRotationEuler(90, 0, 0); }), {0, 1, 0}, {0, 0, 1}},
        {"euler y", make([](Matrix4& m) { m.SetRotationEuler(0, 90, 0); }), {0, 0, 1}, {1, 0, 0}},
        {"euler z", make([](Matrix4& m) { m.SetRotationEuler(0, 0, 90); }), {1, 0, 0}, {0, 1, 0}},
        // x first, then y: (0,1,0) -> (0,0,1) -> (1,0,0).
        {"euler x then y", make([](Matrix4& m) { m.SetRotationEuler(90, 90, 0); }), {0, 1, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectVectorNear(c.rotation.GetRotatedVector3(c.in), c.out, 1e-6f);
        // The inverse rotation maps the result back to the input.
        ExpectVectorNear(c.rotation.GetInverseRotatedVector3(c.out), c.in, 1e-6f);
        // Rotations keep entry 15 at 1 and add no translation.
        EXPECT_EQ(c.rotation.GetRow(3).w, 1.0f);
        EXPECT_EQ(c.rotation.GetColumn(3).x, 0.0f);
    }
}

TEST(Matrix4, EulerRotationIsZThenYThenXAppliedRightToLeft) {
    const float angles[][3] = {{30, 45, 60}, {-120, 10, 200}, {5, -80, 33}};
    for (const auto& a : angles) {
        Matrix4 euler, x, y, z;
        euler.SetRotationEuler(a[0], a[1], a[2]);
        x.SetRotationX(a[0]);
        y.SetRotationY(a[1]);
        z.SetRotationZ(a[2]);
        // SetRotationEuler equals z * y * x, so x acts on points first.
        ExpectArrayNear(euler.Data(), (z * y * x).Data(), 16, 1e-6f);
    }
}

TEST(Matrix4, SettersResetToIdentityExceptTranslationPart) {
    Matrix4 m = Counting();
    m.SetScale({2, 3, 4});
    ExpectVectorNear(m * Point(1, 1, 1), Point(2, 3, 4), 0);
    // SetTranslationPart keeps the scale: (1,1,1) scales to (2,3,4) and moves to (3,4,5).
    m.SetTranslationPart({1, 1, 1});
    ExpectVectorNear(m * Point(1, 1, 1), Point(3, 4, 5), 0);
    // SetTranslation resets to identity first, dropping the scale.
    m.SetTranslation({1, 1, 1});
    ExpectVectorNear(m * Point(1, 1, 1), Point(2, 2, 2), 0);
    // Forward translation adds 1 to z and the inverse subtracts it: 3 + 1 = 4 and 3 - 1 = 2.
    EXPECT_EQ(m.GetTranslatedVector3({1, 2, 3}).z, 4.0f);
    EXPECT_EQ(m.GetInverseTranslatedVector3({1, 2, 3}).z, 2.0f);
    m.LoadZero();
    // A zero axis gives identity, replacing the zeros LoadZero left.
    m.SetRotationAxis(30, {0, 0, 0});
    EXPECT_EQ(m, Matrix4(kIdentity));
}

TEST(Matrix4, InverseTimesMatrixIsIdentity) {
    std::mt19937 rng(42);
    for (int trial = 0; trial < 50; ++trial) {
        float values[16];
        RandomMatrixValues(rng, 4.0f, values);
        const Matrix4 m(values);
        SCOPED_TRACE(trial);
        ExpectArrayNear((m.GetInverse() * m).Data(), kIdentity, 16, 1e-5f);
        ExpectArrayNear((m * m.GetInverse()).Data(), kIdentity, 16, 1e-5f);
        Matrix4 inPlace = m;
        inPlace.InvertTranspose();
        // InvertTranspose in place must match inverse-then-transpose exactly.
        EXPECT_EQ(inPlace, m.GetInverse().GetTranspose());
    }
}

TEST(Matrix4, InverseOfKnownMatrix) {
    // Scale by (2, 4, 8) then move by (1, 2, 3): undone by moving back, then scaling down.
    Matrix4 scale;
    scale.SetScale({2, 4, 8});
    const Matrix4 m = Translation(1, 2, 3) * scale;
    // The inverse scales by (1/2, 1/4, 1/8) and translates by -(1/2, 2/4, 3/8) = (-0.5, -0.5,
    // -0.375).
    const float expected[16] = {0.5f, 0, 0, 0, 0, 0.25f, 0, 0, 0, 0, 0.125f, 0, -0.5f, -0.5f, -0.375f, 1};
    Matrix4 inverse = m;
    inverse.Invert();
    ExpectArrayNear(inverse.Data(), expected, 16, 1e-7f);
}

TEST(Matrix4, SingularMatrixInvertsToIdentity) {
    // Column 2 repeats column 0, so the determinant is zero.
    float repeatedColumn[16] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 9, 1, 2, 3};
    const Matrix4 singular[] = {Matrix4(repeatedColumn), Matrix4() * 0.0f, Counting()};
    // Each singular input, the zero matrix included, returns identity rather than non-finite
    // values.
    for (const Matrix4& m : singular) EXPECT_EQ(m.GetInverse(), Matrix4(kIdentity));
}

TEST(Matrix4, AffineInverseUndoesRotationAndTranslation) {
    const float axes[][4] = {{1, 2, 3, 40}, {0, 1, 0, -75}, {-3, 0.5f, 1, 200}};
    for (const auto& a : axes) {
        Matrix4 rotation;
        rotation.SetRotationAxis(a[3], {a[0], a[1], a[2]});
        const Matrix4 m = Translation(5, -6, 7) * rotation;
        Matrix4 inverse = m;
        inverse.AffineInvert();
        ExpectArrayNear((inverse * m).Data(), kIdentity, 16, 1e-5f);
        // AffineInvert must agree with the general inverse on an affine matrix.
        ExpectArrayNear(inverse.Data(), m.GetInverse().Data(), 16, 1e-5f);
        EXPECT_EQ(m.GetAffineInverseTranspose(), inverse.GetTranspose());
    }
}

// Reference values worked by hand from the glFrustum and gluPerspective
// matrices as OpenGL documents them, stored column-major.
struct ProjectionCase {
    // Four-argument cases leave the last two args zero; empty expected braces mean the zero
    // matrix.
    const char* name;
    float args[6];
    float expected[16];
};

TEST(Matrix4, FrustumPerspectiveMatchesGlFrustum) {
    // Symmetric case: 2n / (r - l) = 1, -(f + n) / (f - n) = -2 and -2fn / (f - n) = -3. Off
    // centre adds (r + l) / (r - l) = 1 and (t + b) / (t - b) = 0.5 at entries 8 and 9. A negative
    // far is taken as infinite: entry 10 is -0.999 and entry 14 is -0.999 * 2n = -3.996. Equal
    // bounds give the zero matrix.
    const ProjectionCase cases[] = {
        {"symmetric", {-1, 1, -1, 1, 1, 3}, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -2, -1, 0, 0, -3, 0}},
        {"off centre", {0, 2, -1, 3, 2, 10}, {2, 0, 0, 0, 0, 1, 0, 0, 1, 0.5f, -1.5f, -1, 0, 0, -5, 0}},
        {"infinite far", {-1, 1, -1, 1, 2, -1}, {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, -0.999f, -1, 0, 0, -3.996f, 0}},
        {"left equals right", {1, 1, -1, 1, 1, 3}, {}},
        {"bottom equals top", {-1, 1, 2, 2, 1, 3}, {}},
        {"near equals far", {-1, 1, -1, 1, 3, 3}, {}},
    };
    for (const ProjectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from Counting shows that every entry is rewritten, which the zero results
        // depend on.
        Matrix4 m = Counting();
        m.SetPerspective(c.args[0], c.args[1], c.args[2], c.args[3], c.args[4], c.args[5]);
        ExpectArrayNear(m.Data(), c.expected, 16, 1e-6f);
    }
}

TEST(Matrix4, FrustumPerspectiveMapsItsCornersToTheClipCube) {
    Matrix4 m;
    m.SetPerspective(0, 2, -1, 3, 2, 10);
    // Near corners at z = -2, far corners scaled by 10 / 2.
    for (float depth : {2.0f, 10.0f}) {
        // By similar triangles, corners at depth 10 are the near corners scaled by 10 / 2 = 5.
        const float k = depth / 2;
        for (const auto& corner : {std::array<float, 2>{0, -1}, std::array<float, 2>{2, 3}}) {
            const Vector4 clip = m * Point(corner[0] * k, corner[1] * k, -depth);
            const float ndc[3] = {clip.x / clip.w, clip.y / clip.w, clip.z / clip.w};
            // Corner (0, -1) maps to -1 on both axes and (2, 3) to +1. Depth 2 maps to z = -1 and
            // depth 10 to +1.
            EXPECT_NEAR(ndc[0], corner[0] == 0 ? -1 : 1, 1e-5f);
            EXPECT_NEAR(ndc[1], corner[1] == -1 ? -1 : 1, 1e-5f);
            EXPECT_NEAR(ndc[2], depth == 2 ? -1 : 1, 1e-5f);
        }
    }
}

TEST(Matrix4, FieldOfViewPerspectiveMatchesGluPerspective) {
    // gluPerspective: f = cot(fovy / 2), m0 = f / aspect, m5 = f,
    // m10 = (far + near) / (near - far), m14 = 2 far near / (near - far).
    const ProjectionCase cases[] = {
        {"90 degrees", {90, 2, 1, 100}, {0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, -101.0f / 99, -1, 0, 0, -200.0f / 99, 0}},
        {"60 degrees",
         {60, 4.0f / 3, 0.5f, 50},
         {1.2990381f, 0, 0, 0, 0, 1.7320508f, 0, 0, 0, 0, -50.5f / 49.5f, -1, 0, 0, -50.0f / 49.5f, 0}},
        {"infinite far", {90, 1, 1, -1}, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -0.999f, -1, 0, 0, -1.998f, 0}},
    };
    // For 90 degrees f = 1, and aspect 2 gives entry 0 = 0.5. For 60 degrees f = 1.7320508, and
    // 1.7320508 / (4/3) = 1.2990381. A negative far again means infinite: -0.999 and -0.999 * 2 *
    // near = -1.998.
    for (const ProjectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix4 m;
        m.SetPerspective(c.args[0], c.args[1], c.args[2], c.args[3]);
        ExpectArrayNear(m.Data(), c.expected, 16, 2e-6f);
    }
}

TEST(Matrix4, OrthoMatchesGlOrtho) {
    // For the overlay, top 0 and bottom 768 flip y: entry 5 is 2 / (0 - 768) and entry 13 is -(0 +
    // 768) / (0 - 768) = 1. Off centre gives 2 / 8 = 0.25, 2 / 4 = 0.5, -2 / 10 = -0.2 and offsets
    // -4 / 8, -6 / 4, -12 / 10.
    const ProjectionCase cases[] = {
        {"overlay", {0, 1024, 768, 0, -1, 1}, {2.0f / 1024, 0, 0, 0, 0, -2.0f / 768, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1}},
        {"off centre", {-2, 6, 1, 5, 1, 11}, {0.25f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, -0.2f, 0, -0.5f, -1.5f, -1.2f, 1}},
    };
    for (const ProjectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix4 m;
        m.SetOrtho(c.args[0], c.args[1], c.args[2], c.args[3], c.args[4], c.args[5]);
        ExpectArrayNear(m.Data(), c.expected, 16, 1e-7f);
    }
    // The overlay's top-left pixel lands at the clip square's top-left.
    Matrix4 overlay;
    overlay.SetOrtho(0, 1024, 768, 0, -1, 1);
    ExpectVectorNear(overlay * Point(0, 0, 0), Point(-1, 1, 0), 0);
    ExpectVectorNear(overlay * Point(1024, 768, 0), Point(1, -1, 0), 0);
}
