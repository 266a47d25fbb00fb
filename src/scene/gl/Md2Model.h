#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "formats/model/Md2Loader.h"
#include "scene/mesh/KeyFrameAnimation.h"
#include "scene/mesh/ModelData.h"
#include "scene/gl/PlacedModel.h"
#include "scene/shadow/ShadowCaster.h"
#include "scene/shadow/ShadowVolume.h"
#include "scene/math/Vector2.h"
#include "scene/math/Vector3.h"

// A key-frame animated MD2 figure (model kind 1): drawn from vertex arrays
// between two key frames, blended by the time since the last frame switch,
// with the positions of the pose it draws casting its shadow. A figure whose
// file could not be read, or that has no animation, draws, builds and boxes
// nothing and reports an empty box at the origin.
class Md2Model final : public PlacedModel {
public:
    // Milliseconds, as SDL_GetTicks counts them; tests put their own clock in.
    using Clock = std::function<float()>;

    Md2Model();

    // Reads the model and loads its skin; false (with the reader's message
    // printed) when the model file cannot be read.
    bool Load(const char* path, const char* skinPath);

    void Draw(bool textured);

    // Every place the key frames of the playing animation reach, placed:
    // the figure moves within it.
    const Box& GetExtent() const { return extent; }

    // Advances the animation as a draw does and rebuilds the shadow for the
    // pose reached.
    void BuildShadowVolume(const ShadowScene& scene);
    // The same in two steps, so that the build can run on another thread
    // while the figure is drawn: the pose is taken on the drawing thread,
    // whose draws move the animation on, and the build reads only the key
    // frames, the placement and the caster, which drawing leaves alone.
    void TakeShadowPose();
    void BuildPosedShadowVolume(const ShadowScene& scene);
    ShadowVolumeSpan ShadowVolumes() const { return {&shadow, 1}; }
    // The current key frame's box, under the placement.
    void DrawBoundingBox() const;
    int32_t GetVertexCount() const { return data.indexCount; }

    void SetAnimation(int32_t index);
    void SetAnimationSpeed(float framesPerSecond) { animation.animationSpeed = framesPerSecond; }
    void SetClock(Clock ticks) { clock = std::move(ticks); }

    const ModelData& GetData() const { return data; }
    const KeyFrameAnimation& GetAnimation() const { return animation; }
    const ShadowVolume& GetShadow() const { return shadow; }
    const ShadowCaster& GetShadowCaster() const { return caster; }
    uint32_t GetOpenEdges() const { return caster.openEdges; }
    uint32_t GetSkinTexture() const { return skinTexture; }

private:
    // The two key frames the pose lies between and how far it has gone.
    struct Pose {
        const SubObject* frameA;
        const SubObject* frameB;
        float t;
    };
    // Picks the key frames and advances the animation; needs HasKeyFrames.
    Pose NextPose();
    void UpdateWorldBounds() override;
    void UpdateExtent();
    // Lays out every face corner's skin coordinates and normal once; the
    // positions are blended into place on each draw.
    void PrepareDrawArrays();

    Md2Loader loader;
    ModelData data;
    uint32_t skinTexture = 0;
    KeyFrameAnimation animation;
    ShadowCaster caster;
    ShadowVolume shadow;
    Pose shadowPose{};
    Box extent;
    Clock clock;
    // Three entries per face of the first key frame, in face order.
    std::vector<Vector2> cornerTexCoords;
    std::vector<Vector3> cornerNormals;
    std::vector<Vector3> cornerPositions;
};
