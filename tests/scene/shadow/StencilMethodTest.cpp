/*
 * Checks ChooseStencilMethod against a table of cases. Each case pairs a light and a caster box
 * with the method it must give, all against one fixed near-plane rectangle. The loop runs every
 * case in one test, and each case's name appears in the report of any failure it causes.
 */
#include "scene/shadow/StencilMethod.h"

#include <gtest/gtest.h>

namespace {

// The near plane's rectangle of an eye at the origin looking down -z.
const Vector3 kNear[4] = {{-0.4f, -0.3f, -1}, {0.4f, -0.3f, -1}, {0.4f, 0.3f, -1}, {-0.4f, 0.3f, -1}};

ShadowLight Light(Vector3 position, bool directional) {
    // Packs the three coordinates with a fourth value of 0 for a directional light and 1
    // otherwise. The same xyz therefore serves as the sun's direction in the directional cases and
    // as a position in the rest.
    const float p[4] = {position.x, position.y, position.z, directional ? 0.0f : 1.0f};
    return MakeShadowLight(p);
}

Box Around(Vector3 centre, float half) {
    // A cube of side 2 * half centred on centre. For example, Around({0, 10, -3}, 1) spans x -1 to
    // 1, y 9 to 11 and z -4 to -2.
    return Box({centre.x - half, centre.y - half, centre.z - half}, {centre.x + half, centre.y + half, centre.z + half});
}

}  // namespace

// In the eye-inside case, Around({0, 0, -1}, 2) spans z -3 to 1, so it holds both the origin and
// the near rectangle at z -1.
TEST(StencilMethod, DepthFailOnlyWhereTheCasterStandsBetweenTheNearPlaneAndTheLight) {
    struct Case {
        const char* name;
        ShadowLight light;
        Box caster;
        StencilMethod expected;
    } cases[] = {
        {"caster over the eye, light above it", Light({0, 40, -5}, false), Around({0, 10, -3}, 1),
         StencilMethod::DepthFail},
        {"caster far to the side", Light({0, 40, -5}, false), Around({30, 10, -20}, 1), StencilMethod::DepthPass},
        {"caster behind the light", Light({0, 10, -5}, false), Around({0, 20, -5}, 1), StencilMethod::DepthPass},
        {"caster in view, its shadow thrown away from the eye", Light({0, 10, 10}, false), Around({0, 0, -20}, 1),
         StencilMethod::DepthPass},
        {"eye inside the caster's box", Light({0, 10, 0}, false), Around({0, 0, -1}, 2), StencilMethod::DepthFail},
        {"sun straight above a caster over the eye", Light({0, 1, 0}, true), Around({0, 10, -1}, 1),
         StencilMethod::DepthFail},
        {"sun straight above a caster off to the side", Light({0, 1, 0}, true), Around({8, 10, -1}, 1),
         StencilMethod::DepthPass},
        {"sun slanting the caster's shadow onto the eye", Light({1, 1, 0}, true), Around({10, 10, -1}, 1),
         StencilMethod::DepthFail},
        {"no caster", Light({0, 10, 0}, false), Box(), StencilMethod::DepthPass},
    };
    for (const Case& c : cases) {
        // Tags any failure in this iteration with the case name, since a plain EXPECT_EQ inside
        // the loop would not say which row failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseStencilMethod(kNear, c.light, c.caster), c.expected);
    }
}
