/*
 * Builds an MD2 key-frame figure. AddParts registers each part mesh with its skin cell. Place
 * turns a Pose into one placement per PartId through a joint hierarchy rooted at the pelvis, and
 * StandPose and RunPose derive poses from a phase angle. Build adds all parts first, then the
 * stand frames, then the run frames, each frame with kGroundZ.
 */
#include "demodata/VaderFigure.h"

#include <cmath>
#include <cstdio>

#include "demodata/SurfaceBuilder.h"
#include "scene/math/Angles.h"

namespace {

constexpr int kStandFrames = 8;
constexpr int kRunFrames = 8;

// Joint angles of one pose, degrees. Thigh and knee angles turn about Y:
// positive moves the foot backwards. Arm swing likewise moves the hand back.
struct Pose {
    // Turns the whole body about Y at the root, so it carries legs, belt and torso.
    float lean = 0.0f;
    // Turns the torso alone about Y, above a root offset of 1.
    float breathe = 0.0f;
    float headYaw = 0.0f;
    float capeSway = 0.0f;
    float thigh[2] = {0.0f, 0.0f}; // left, right
    float knee[2] = {0.0f, 0.0f};
    float arm[2] = {0.0f, 0.0f};
    float elbow[2] = {0.0f, 0.0f};
};

// Paired parts take two consecutive values, left then right, indexed as base + side. The values
// follow the order AddParts adds the meshes in.
enum PartId { kHelmet, kMask, kNeck, kTorso, kBelt, kCape, kArm, kForearm = kArm + 2, kHand = kForearm + 2,
              kThigh = kHand + 2, kShin = kThigh + 2, kFoot = kShin + 2, kPartCount = kFoot + 2 };

constexpr float kUpperArmLength = 11.0f;
constexpr float kForearmLength = 10.0f;
constexpr float kThighLength = 11.5f;
constexpr float kShinLength = 11.5f;

// The order of these calls must stay in step with PartId: helmet 0, mask 1, neck 2, torso 3, belt
// 4, cape 5, then the pairs from 6 to 17.
void AddParts(KeyFrameFigure& figure) {
    using B = SurfaceBuilder;
    figure.AddPart(B::Lathe({{0.0f, -4.5f}, {5.4f, -4.4f}, {5.0f, -3.2f}, {4.3f, -1.5f}, {4.4f, 0.8f},
                             {4.0f, 2.8f}, {2.8f, 4.2f}, {0.0f, 4.8f}},
                            12),
                   VaderFigure::kHelmet);
    figure.AddPart(B::Translated(B::Ellipsoid(1.9f, 2.6f, 2.5f, 8, 4), Vector3(3.3f, 0.0f, -1.4f)),
                   VaderFigure::kMask);
    figure.AddPart(B::Capsule(2.0f, 2.2f, 3.0f, 8), VaderFigure::kNeck);
    figure.AddPart(B::Lathe({{0.0f, 0.0f}, {5.2f, 0.5f}, {5.6f, 4.0f}, {6.4f, 10.0f}, {6.8f, 14.0f},
                             {6.0f, 17.0f}, {3.5f, 18.8f}, {0.0f, 19.3f}},
                            10, 0.64f, 1.0f),
                   VaderFigure::kTorso);
    figure.AddPart(B::Ellipsoid(4.2f, 5.8f, 1.7f, 10, 3), VaderFigure::kBelt);
    figure.AddPart(B::Lathe({{0.0f, -40.0f}, {9.0f, -39.5f}, {8.4f, -25.0f}, {7.2f, -10.0f}, {6.6f, -2.0f},
                             {4.0f, -0.3f}, {0.0f, 0.0f}},
                            8, 0.13f, 1.0f),
                   VaderFigure::kCape);
    for (int side = 0; side < 2; ++side)
        figure.AddPart(B::Capsule(2.3f, 2.0f, kUpperArmLength, 8), VaderFigure::kUpperArm);
    for (int side = 0; side < 2; ++side)
        figure.AddPart(B::Capsule(2.0f, 1.7f, kForearmLength, 8), VaderFigure::kForearm);
    for (int side = 0; side < 2; ++side)
        figure.AddPart(B::Translated(B::Ellipsoid(1.6f, 1.3f, 2.0f, 6, 2), Vector3(0.0f, 0.0f, -1.6f)),
                       VaderFigure::kHand);
    for (int side = 0; side < 2; ++side)
        figure.AddPart(B::Capsule(3.1f, 2.5f, kThighLength, 8), VaderFigure::kThigh);
    for (int side = 0; side < 2; ++side)
        figure.AddPart(B::Capsule(2.5f, 2.2f, kShinLength, 8), VaderFigure::kBoot);
    for (int side = 0; side < 2; ++side)
        figure.AddPart(B::Translated(B::Ellipsoid(3.9f, 1.9f, 1.6f, 8, 3), Vector3(1.8f, 0.0f, -1.9f)),
                       VaderFigure::kFoot);
}

std::vector<Placement> Place(const Pose& pose) {
    std::vector<Placement> at(kPartCount);
    const Rotation none;
    // The root stays at the origin, and only lean turns it.
    const Placement root{Rotation::AboutY(pose.lean), Vector3(0.0f, 0.0f, 0.0f)};
    const Placement torso = root.Then(Rotation::AboutY(pose.breathe), Vector3(0.0f, 0.0f, 1.0f));
    // The belt hangs from the root, so breathing does not move it.
    at[kBelt] = root.Then(none, Vector3(0.0f, 0.0f, 1.2f));
    at[kTorso] = torso;
    at[kNeck] = torso.Then(none, Vector3(0.0f, 0.0f, 20.5f));
    at[kHelmet] = torso.Then(Rotation::AboutZ(pose.headYaw), Vector3(0.0f, 0.0f, 22.6f));
    // The mask shares the helmet's placement; its mesh was already moved forward in AddParts.
    at[kMask] = at[kHelmet];
    at[kCape] = torso.Then(Rotation::AboutY(9.0f + pose.capeSway), Vector3(-4.9f, 0.0f, 17.2f));
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? 1.0f : -1.0f; // left is +Y
        // AboutX(sign * 9) acts first and turns a downward arm towards +Y on the left and -Y on
        // the right, so both arms splay outwards.
        const Placement shoulder = torso.Then(Rotation::AboutY(pose.arm[side]) * Rotation::AboutX(sign * 9.0f),
                                              Vector3(0.0f, sign * 7.6f, 16.0f));
        // The negated angle makes a positive elbow bring the hand forward (+X), opposite to the
        // arm swing.
        const Placement elbow = shoulder.Then(Rotation::AboutY(-pose.elbow[side]), Vector3(0.0f, 0.0f, -kUpperArmLength));
        at[kArm + side] = shoulder;
        at[kForearm + side] = elbow;
        at[kHand + side] = elbow.Then(none, Vector3(0.0f, 0.0f, -kForearmLength - 0.8f));
        const Placement hip = root.Then(Rotation::AboutY(pose.thigh[side]), Vector3(0.0f, sign * 3.3f, -1.5f));
        const Placement knee = hip.Then(Rotation::AboutY(pose.knee[side]), Vector3(0.0f, 0.0f, -kThighLength));
        at[kThigh + side] = hip;
        at[kShin + side] = knee;
        // The foot stays level with the pelvis whatever the leg does.
        at[kFoot + side] = knee.Then(Rotation::AboutY(-pose.thigh[side] - pose.knee[side] - pose.lean),
                                     Vector3(0.0f, 0.0f, -kShinLength));
    }
    return at;
}

// Uses one sine: breathing, head turn and cape sway move together, and the elbows bend in opposite
// directions.
Pose StandPose(double phase) {
    Pose pose;
    const float s = static_cast<float>(std::sin(phase));
    pose.breathe = -1.5f * s;
    pose.headYaw = 9.0f * s;
    pose.capeSway = 2.0f * s;
    pose.arm[0] = pose.arm[1] = 4.0f;
    pose.elbow[0] = 12.0f + 2.0f * s;
    pose.elbow[1] = 12.0f - 2.0f * s;
    pose.knee[0] = pose.knee[1] = 2.0f;
    return pose;
}

Pose RunPose(double phase) {
    Pose pose;
    const float s = static_cast<float>(std::sin(phase));
    pose.lean = 10.0f;
    // Using 2 * phase makes the cape flutter twice per stride.
    pose.capeSway = 10.0f + 4.0f * static_cast<float>(std::sin(2.0 * phase));
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? 1.0f : -1.0f;
        const double legPhase = side == 0 ? phase : phase + kPi;
        // The opposite signs make the legs, and the arms below, swing in opposite directions. At
        // phase pi/2 the left thigh is -32 (foot forward) and the left arm is +30 (hand back).
        pose.thigh[side] = -32.0f * sign * s;
        // The knee bends only in half of each leg's cycle. For the left leg at phase pi/2 it is 15
        // + 45 * cos(0.6), about 52 degrees.
        pose.knee[side] = 15.0f + 45.0f * static_cast<float>(std::max(0.0, std::sin(legPhase + 0.6)));
        pose.arm[side] = 30.0f * sign * s;
        pose.elbow[side] = 55.0f;
    }
    return pose;
}

std::string FrameName(const char* animation, int number) {
    char name[16];
    // Gives names such as stand01 or run09; a longer name is cut to fit the 16-byte buffer.
    std::snprintf(name, sizeof name, "%s%02d", animation, number);
    return name;
}

} // namespace

Md2ModelData VaderFigure::Build() {
    KeyFrameFigure figure(kSkinSize, kSkinSize);
    AddParts(figure);
    for (int i = 0; i < kStandFrames; ++i)
        figure.AddFrame(FrameName("stand", i + 1), Place(StandPose(2.0 * kPi * i / kStandFrames)), kGroundZ);
    // i runs to kRunFrames inclusive, so the ninth frame has phase 2 pi and repeats the first
    // pose.
    for (int i = 0; i <= kRunFrames; ++i)
        figure.AddFrame(FrameName("run", i + 1), Place(RunPose(2.0 * kPi * i / kRunFrames)), kGroundZ);
    return figure.ToMd2("DarthVader.pcx");
}
