// Matrix4's builders and product against what OpenGL and GLU leave on a real
// matrix stack: an implementation that shares no code with the engine's.
#include "scene/math/Matrix4.h"

#include <GL/glew.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "MatrixExpect.h"

namespace {

// Runs gl on an identity modelview matrix and returns what it leaves there.
Matrix4 FromGlStack(const std::function<void()>& gl) {
    // Pushing first and popping at the end means each case starts from identity and leaves the
    // caller's modelview matrix as it was.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    gl();
    GLfloat values[16];
    // GL hands the matrix back column-major, the layout Matrix4's array constructor takes.
    glGetFloatv(GL_MODELVIEW_MATRIX, values);
    glPopMatrix();
    return Matrix4(values);
}

// GLU works in double precision and Mesa's rotations take their own path to
// the sines, so the two agree to a few float ulps of the matrix's largest
// entry.
void ExpectMatrixClose(const Matrix4& actual, const Matrix4& expected) {
    float scale = 1.0f;
    // The floor of 1 keeps the tolerance at least 2e-6. For gluPerspective with near 1 and far
    // 1500, entry 14 is 3000 / -1499 ≈ -2.0013, so the tolerance grows to about 4e-6.
    for (unsigned i = 0; i < 16; ++i) scale = std::max(scale, std::fabs(expected.GetEntry(i)));
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.GetEntry(i), expected.GetEntry(i), 2e-6f * scale) << "index " << i;
}

// Pairs a GL call sequence with the engine builder expected to leave the same matrix; the name
// labels failures.
struct StackCase {
    const char* name;
    std::function<void()> gl;
    std::function<Matrix4()> engine;
};

void RunCases(const std::vector<StackCase>& cases) {
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectMatrixClose(c.engine(), FromGlStack(c.gl));
        // GL ignores a call that raises an error, which would leave identity as the reference, so
        // a clean error state is part of each case.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

Matrix4 Affine(std::mt19937& rng) {
    std::uniform_real_distribution<float> value(-50.0f, 50.0f);
    Matrix4 rotation, translation;
    // The axis's z of 1 keeps it non-zero; angles span about ±350 degrees.
    rotation.SetRotationAxis(value(rng) * 7, {value(rng), value(rng), 1.0f});
    translation.SetTranslation({value(rng), value(rng), value(rng)});
    // The rotation acts first and the bottom row stays (0, 0, 0, 1), so this operand feeds the
    // product's affine paths.
    return translation * rotation;
}

Matrix4 General(std::mt19937& rng) {
    float values[16];
    RandomMatrixValues(rng, 4.0f, values);
    return Matrix4(values);
}

}  // namespace

TEST(Matrix4Gl, ProjectionsMatchGluPerspectiveGlFrustumAndGlOrtho) {
    struct Perspective {
        float fovy, aspect, nearPlane, farPlane;
    };
    struct Box {
        float left, right, bottom, top, nearPlane, farPlane;
    };
    const Perspective perspectives[] = {
        {45, 1024.0f / 768.0f, 1, 1500}, {45, 1, 1, 500}, {90, 2, 0.5f, 100}, {30, 0.5f, 10, 20},
    };
    const Box frusta[] = {{-1, 1, -1, 1, 1, 3}, {0, 2, -1, 3, 2, 10}, {-3, -1, 4, 9, 0.1f, 1000}};
    // The first box flips y, with top 0 and bottom 768, as a pixel overlay does.
    const Box orthos[] = {{0, 1024, 768, 0, -1, 1}, {-2, 6, 1, 5, 1, 11}, {-100, 100, -50, 50, -500, 500}};

    std::vector<StackCase> cases;
    for (const Perspective& p : perspectives) {
        // The lambdas capture the case by value because they run after the loop variable is gone.
        cases.push_back({"gluPerspective", [p] { gluPerspective(p.fovy, p.aspect, p.nearPlane, p.farPlane); },
                         [p] {
                             Matrix4 m;
                             m.SetPerspective(p.fovy, p.aspect, p.nearPlane, p.farPlane);
                             return m;
                         }});
    }
    for (const Box& b : frusta) {
        // The six-argument SetPerspective is the glFrustum form; the four-argument one is the
        // gluPerspective form.
        cases.push_back({"glFrustum",
                         [b] { glFrustum(b.left, b.right, b.bottom, b.top, b.nearPlane, b.farPlane); },
                         [b] {
                             Matrix4 m;
                             m.SetPerspective(b.left, b.right, b.bottom, b.top, b.nearPlane, b.farPlane);
                             return m;
                         }});
    }
    for (const Box& b : orthos) {
        cases.push_back({"glOrtho", [b] { glOrtho(b.left, b.right, b.bottom, b.top, b.nearPlane, b.farPlane); },
                         [b] {
                             Matrix4 m;
                             m.SetOrtho(b.left, b.right, b.bottom, b.top, b.nearPlane, b.farPlane);
                             return m;
                         }});
    }
    RunCases(cases);
}

TEST(Matrix4Gl, RotationsMatchGlRotatef) {
    std::vector<StackCase> cases;
    // Negative angles and 1234.5, beyond a full turn, check that both sides agree outside 0..360.
    for (float angle : {0.0f, 30.0f, 90.0f, -45.0f, 180.0f, 270.0f, 1234.5f}) {
        cases.push_back({"x", [angle] { glRotatef(angle, 1, 0, 0); },
                         [angle] { Matrix4 m; m.SetRotationX(angle); return m; }});
        cases.push_back({"y", [angle] { glRotatef(angle, 0, 1, 0); },
                         [angle] { Matrix4 m; m.SetRotationY(angle); return m; }});
        cases.push_back({"z", [angle] { glRotatef(angle, 0, 0, 1); },
                         [angle] { Matrix4 m; m.SetRotationZ(angle); return m; }});
        // glRotatef normalises its axis too.
        cases.push_back({"axis", [angle] { glRotatef(angle, 1, -2, 3); },
                         [angle] { Matrix4 m; m.SetRotationAxis(angle, {1, -2, 3}); return m; }});
        // Euler angles apply x first, then y, then z.
        cases.push_back({"euler",
                         [angle] {
                             // GL multiplies each rotation on the right, so the x rotation issued
                             // last reaches points first. This matches SetRotationEuler with x =
                             // angle, y = -angle, z = angle / 2.
                             glRotatef(angle * 0.5f, 0, 0, 1);
                             glRotatef(-angle, 0, 1, 0);
                             glRotatef(angle, 1, 0, 0);
                         },
                         [angle] { Matrix4 m; m.SetRotationEuler(angle, -angle, angle * 0.5f); return m; }});
    }
    cases.push_back({"translation", [] { glTranslatef(3, -4, 5.5f); },
                     [] { Matrix4 m; m.SetTranslation({3, -4, 5.5f}); return m; }});
    cases.push_back({"scale", [] { glScalef(2, 0.5f, -3); },
                     [] { Matrix4 m; m.SetScale({2, 0.5f, -3}); return m; }});
    RunCases(cases);
}

// The product has fast paths for affine operands; every pairing must give
// what glMultMatrixf gives.
TEST(Matrix4Gl, ProductsMatchGlMultMatrixf) {
    std::mt19937 rng(20240603);
    std::vector<StackCase> cases;
    // Bit 0 of i picks the left operand's kind and bit 1 the right's, so each of the four affine
    // and general pairings appears twice.
    for (int i = 0; i < 8; ++i) {
        const Matrix4 left = (i & 1) ? Affine(rng) : General(rng);
        const Matrix4 right = (i & 2) ? Affine(rng) : General(rng);
        cases.push_back({"pair",
                         [left, right] {
                             // glLoadMatrixf replaces the pushed identity and glMultMatrixf
                             // multiplies on the right, leaving left * right.
                             glLoadMatrixf(left.Data());
                             glMultMatrixf(right.Data());
                         },
                         [left, right] { return left * right; }});
        cases.push_back({"in place",
                         [left, right] {
                             glLoadMatrixf(left.Data());
                             glMultMatrixf(right.Data());
                             glMultMatrixf(left.Data());
                         },
                         [left, right] {
                             // The two chained *= give left * right * left, as the second
                             // glMultMatrixf with left does.
                             Matrix4 m = left;
                             m *= right;
                             m *= left;
                             return m;
                         }});
    }
    RunCases(cases);
}
