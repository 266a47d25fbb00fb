#include "scene/shadow/CurtainFan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feet laid out in the plane z = 0 at (s, h): what the fan puts can be
// checked against the polygon directly.
std::vector<CurtainFoot> Feet(std::initializer_list<std::pair<double, double>> points) {
    std::vector<CurtainFoot> feet;
    for (const auto& [s, h] : points)
        feet.push_back({s, h, Vector3(static_cast<float>(s), static_cast<float>(h), 0.0f)});
    return feet;
}

double SignedArea(Vector3 a, Vector3 b, Vector3 c) { return 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)); }

// Strictly inside the polygon: between the ends, under the edge and above
// the foot.
bool InsidePolygon(const std::vector<CurtainFoot>& feet, double x, double y) {
    for (size_t i = 0; i + 1 < feet.size(); ++i) {
        const CurtainFoot &p = feet[i], &q = feet[i + 1];
        if (x <= p.s || x >= q.s) continue;
        double footH = p.h + (q.h - p.h) * (x - p.s) / (q.s - p.s);
        return y < 0.0 && y > footH;
    }
    return false;
}

bool StrictlyInside(const Vector3* t, double x, double y) {
    Vector3 p(static_cast<float>(x), static_cast<float>(y), 0.0f);
    double a = SignedArea(t[0], t[1], p), b = SignedArea(t[1], t[2], p), c = SignedArea(t[2], t[0], p);
    return (a < 0 && b < 0 && c < 0) || (a > 0 && b > 0 && c > 0);
}

}  // namespace

TEST(CurtainFan, TilesTheCurtainWithTrianglesWoundAsTheWalls) {
    struct Case {
        std::string name;
        std::vector<CurtainFoot> feet;
    } cases[] = {
        {"foot bowing away from the edge", Feet({{0, -1}, {0.5, -2}, {1, -1}})},
        // Seen from the edge's start the rise hides the foot beyond it; the
        // fan goes from the other end.
        {"foot rising near the end", Feet({{0, -0.6}, {0.3, -0.5}, {0.8, -0.2}, {1, -2}})},
        {"feet touching the edge at both ends", Feet({{0, 0}, {0.25, -1}, {0.75, -1}, {1, 0}})},
        {"one piece", Feet({{0.2, -1}, {0.6, -0.5}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CurtainFoot &first = c.feet.front(), &last = c.feet.back();
        std::vector<Vector3> corners;
        uint32_t count = 0;
        ASSERT_TRUE(PutCurtainFan(c.feet.data(), c.feet.size(), Vector3(static_cast<float>(first.s), 0, 0),
                                  Vector3(static_cast<float>(last.s), 0, 0), corners, count));
        ASSERT_EQ(count % 3, 0u);
        // Fewer triangles than a wall of two for each piece.
        EXPECT_LE(count / 3, c.feet.size());
        for (uint32_t i = 0; i < count; i += 3)
            EXPECT_LT(SignedArea(corners[i], corners[i + 1], corners[i + 2]), 0.0) << "triangle " << i / 3;
        // Every point of a fine grid inside the polygon lies in exactly one
        // triangle, and every point outside in none.
        for (int gx = 0; gx <= 200; ++gx)
            for (int gy = 0; gy <= 200; ++gy) {
                double x = first.s + (last.s - first.s) * (gx + 0.37) / 201.0, y = -2.5 + 2.6 * (gy + 0.29) / 201.0;
                int in = 0;
                for (uint32_t i = 0; i < count; i += 3) in += StrictlyInside(&corners[i], x, y);
                ASSERT_EQ(in, InsidePolygon(c.feet, x, y) ? 1 : 0) << "at (" << x << ", " << y << ")";
            }
    }
}

TEST(CurtainFan, RefusesAFootNeitherEndSeesWhole) {
    // A rise in the middle hides part of the foot from both ends.
    std::vector<CurtainFoot> feet = Feet({{0, -2}, {0.5, -0.5}, {1, -2}});
    std::vector<Vector3> corners;
    uint32_t count = 0;
    EXPECT_FALSE(PutCurtainFan(feet.data(), feet.size(), Vector3(0, 0, 0), Vector3(1, 0, 0), corners, count));
    EXPECT_EQ(count, 0u);
}
