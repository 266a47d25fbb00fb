/*
 * Builds the droid's MD2 model from rigid parts. AddParts adds eleven closed meshes, each tied to
 * a skin cell, and Place returns one Placement per part in that same order, indexed by PartId.
 * Build poses 8 stand frames, in which only the dome turns, and 9 run frames, in which the body
 * rocks and the dome swings; KeyFrameFigure lifts each frame onto kGroundZ. The PartId order must
 * match the AddPart order, because placements are matched to parts by position.
 */
#include "demodata/DroidFigure.h"

#include <cmath>
#include <cstdio>

#include "demodata/SurfaceBuilder.h"
#include "scene/math/Angles.h"

namespace {

constexpr int kStandFrames = 8;
constexpr int kRunFrames = 8;
constexpr float kShoulderZ = 8.0f;
constexpr float kLegY = 11.4f;

enum PartId { kBody, kDome, kEye, kShoulderL, kShoulderR, kLegL, kLegR, kFootL, kFootR, kCentreLeg, kCentreFoot,
              kPartCount };

void AddParts(KeyFrameFigure& figure) {
    using B = SurfaceBuilder;
    figure.AddPart(B::Lathe({{0.0f, -13.0f}, {8.2f, -13.0f}, {9.0f, -12.0f}, {9.0f, 12.5f}, {0.0f, 12.5f}}, 16),
                   DroidFigure::kBody);
    figure.AddPart(B::Lathe({{0.0f, 12.5f}, {8.8f, 12.5f}, {8.8f, 13.6f}, {8.2f, 16.5f}, {6.6f, 19.5f},
                             {3.8f, 21.6f}, {0.0f, 22.3f}},
                            16),
                   DroidFigure::kDome);
    figure.AddPart(B::Translated(B::Ellipsoid(1.3f, 1.4f, 1.4f, 6, 2), Vector3(7.3f, 0.0f, 17.4f)),
                   DroidFigure::kEye);
    for (int side = 0; side < 2; ++side) {
        // A short cylinder along Y: a lathe about Z, turned onto its side when placed.
        figure.AddPart(B::Lathe({{0.0f, -1.6f}, {3.4f, -1.6f}, {3.4f, 1.6f}, {0.0f, 1.6f}}, 10),
                       DroidFigure::kShoulder);
    }
    for (int side = 0; side < 2; ++side)
        figure.AddPart(B::Box(Vector3(-2.4f, -1.3f, -27.0f), Vector3(2.4f, 1.3f, 2.5f)), DroidFigure::kLeg);
    for (int side = 0; side < 2; ++side)
        figure.AddPart(B::Box(Vector3(-4.6f, -2.3f, -4.0f), Vector3(4.6f, 2.3f, 0.0f)), DroidFigure::kFoot);
    figure.AddPart(B::Box(Vector3(-1.9f, -2.1f, -19.5f), Vector3(1.9f, 2.1f, -11.0f)), DroidFigure::kLeg);
    figure.AddPart(B::Box(Vector3(-3.6f, -2.6f, -23.0f), Vector3(3.6f, 2.6f, -19.0f)), DroidFigure::kFoot);
}

// Parts tied to the body (dome, eye and centre leg) follow its rock. Shoulders, side legs and side
// feet get fixed placements, and the centre foot stays at the origin.
std::vector<Placement> Place(float rock, float domeYaw) {
    std::vector<Placement> at(kPartCount);
    const Rotation none;
    // The body rocks about the shoulder axis; the legs stay put.
    const Placement shoulders{Rotation::AboutY(rock), Vector3(0.0f, 0.0f, kShoulderZ)};
    const Placement body = shoulders.Then(none, Vector3(0.0f, 0.0f, -kShoulderZ));
    at[kBody] = body;
    at[kDome] = body.Then(Rotation::AboutZ(domeYaw), Vector3(0.0f, 0.0f, 0.0f));
    // The eye shares the dome's placement, so its 7.3 offset along X from AddParts keeps it on the
    // dome's face as the dome yaws.
    at[kEye] = at[kDome];
    at[kCentreLeg] = body;
    at[kCentreFoot] = Placement{none, Vector3(0.0f, 0.0f, 0.0f)};
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? 1.0f : -1.0f;
        at[kShoulderL + side] = Placement{Rotation::AboutX(90.0f), Vector3(0.0f, sign * 10.0f, kShoulderZ)};
        at[kLegL + side] = Placement{Rotation::AboutY(-6.0f), Vector3(0.0f, sign * kLegY, kShoulderZ)};
        at[kFootL + side] = Placement{none, Vector3(1.0f, sign * kLegY, -19.0f)};
    }
    return at;
}

std::string FrameName(const char* animation, int number) {
    char name[16];
    // Gives names like stand01 or run09; the 16-byte buffer cuts off anything past 15 characters.
    std::snprintf(name, sizeof name, "%s%02d", animation, number);
    return name;
}

} // namespace

Md2ModelData DroidFigure::Build() {
    KeyFrameFigure figure(kSkinSize, kSkinSize);
    AddParts(figure);
    for (int i = 0; i < kStandFrames; ++i) {
        const double phase = 2.0 * kPi * i / kStandFrames;
        figure.AddFrame(FrameName("stand", i + 1), Place(0.0f, 35.0f * static_cast<float>(std::sin(phase))),
                        kGroundZ);
    }
    // Running to i == kRunFrames makes the ninth frame, at phase 2 pi, repeat the first. For i = 2
    // the phase is pi / 2, giving rock 7 and dome yaw 20 sin(pi) = 0.
    for (int i = 0; i <= kRunFrames; ++i) {
        const double phase = 2.0 * kPi * i / kRunFrames;
        figure.AddFrame(FrameName("run", i + 1),
                        Place(7.0f * static_cast<float>(std::sin(phase)), 20.0f * static_cast<float>(std::sin(2.0 * phase))),
                        kGroundZ);
    }
    return figure.ToMd2("r2d2.pcx");
}
