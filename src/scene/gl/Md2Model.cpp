/*
 * Loads an MD2 figure, lays out per-corner draw arrays from its first key frame and, on each draw,
 * blends the corner positions between the two key frames the animation has reached, drawing them
 * from client memory. Load builds the shadow caster from every key frame, sizes the draw arrays
 * and sets the extent; Draw then writes into the arrays Load sized. Draw and TakeShadowPose both
 * go through NextPose, so each advances the same animation state by the clock. The extent spans
 * the frames of the playing animation and is remade when the animation or the placement changes.
 */
#include "scene/gl/Md2Model.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "formats/model/ImportMd2.h"
#include "platform/Registry.h"
#include "render/ImageTextures.h"
#include "render/ShaderManager.h"
#include "render/ShaderProgram.h"
#include "scene/gl/ModelDrawing.h"
#include "scene/math/VectorMath.h"

namespace {
// The per-pixel diffuse program with a texture.
constexpr size_t kSkinProgram = 9;
}  // namespace

// The default clock reads SDL's millisecond tick count as a float; SetClock replaces it.
Md2Model::Md2Model() : clock([] { return static_cast<float>(SDL_GetTicks()); }) {}

bool Md2Model::Load(const char* path, const char* skinPath) {
    // A missing or damaged file leaves the model empty; the window stays up
    // and the figure simply does not appear.
    shadowPose = Pose{};
    // The importer's result is returned only at the end; the steps below run on whatever data it
    // left.
    bool loaded = ImportMd2(loader, data, path, skinPath);
    for (Material& material : data.materials) {
        // Each material naming a file loads it, so with several the last one is the skin kept, and
        // every material is marked with texture id 1.
        if (material.textureFile[0] != '\0') skinTexture = LoadTextureFile(material.textureFile);
        material.textureId = 1;
    }
    if (HasKeyFrames(data)) {
        // Corners are welded only where they meet in every key frame.
        std::vector<const std::vector<Vector3>*> poses;
        for (const SubObject& frame : data.subObjects) poses.push_back(&frame.vertices);
        const SubObject& frame0 = data.subObjects[0];
        // Faces and vertex count come from frame 0; the other frames are read with the same
        // indices.
        caster = MakeShadowCaster(poses, frame0.vertices.size(), frame0.faces);
        PrepareDrawArrays();
        UpdateExtent();
    }
    return loaded;
}

void Md2Model::PrepareDrawArrays() {
    const SubObject& frame0 = data.subObjects[0];
    // Corners are not shared: 100 faces give 300 entries in each array.
    size_t corners = 3 * frame0.faces.size();
    cornerPositions.assign(corners, Vector3());
    cornerNormals.clear();
    cornerNormals.reserve(corners);
    cornerTexCoords.clear();
    bool hasTexCoords = !frame0.texCoords.empty();
    if (hasTexCoords) cornerTexCoords.reserve(corners);
    for (const Face& face : frame0.faces)
        for (int k = 0; k < 3; ++k) {
            // Normals come from frame 0 only and are not blended later, so lighting follows the
            // first key frame's shape.
            cornerNormals.push_back(frame0.normals[static_cast<size_t>(face.vertexIndex[k])]);
            // Texture coordinates have their own index per corner, separate from the vertex index.
            if (hasTexCoords) cornerTexCoords.push_back(frame0.texCoords[static_cast<size_t>(face.texCoordIndex[k])]);
        }
}

void Md2Model::UpdateWorldBounds() {
    if (!HasKeyFrames(data)) {
        placement.worldBoundsMin = placement.worldBoundsMax = Vector3();
        return;
    }
    // The world box follows only the current key frame's box, while the extent spans the whole
    // run.
    const SubObject& frame = data.subObjects[static_cast<size_t>(data.currentFrame)];
    placement.UpdateWorldBounds(frame.boundsMin, frame.boundsMax);
    UpdateExtent();
}

void Md2Model::UpdateExtent() {
    Box frames;
    if (HasKeyFrames(data)) {
        // The frames the playing animation runs through, and the one shown.
        const AnimationRange& run = data.animations[static_cast<size_t>(data.currentAnimation)];
        // The run's end is clamped to the last key frame: a run of frames 40 to 45 with 42 key
        // frames takes frames 40 and 41.
        int32_t last = std::min(run.endFrame, static_cast<int32_t>(data.subObjects.size()) - 1);
        auto take = [&](int32_t f) {
            const SubObject& frame = data.subObjects[static_cast<size_t>(f)];
            frames.Grow(Box(frame.boundsMin, frame.boundsMax));
        };
        for (int32_t f = std::max(run.startFrame, 0); f <= last; ++f) take(f);
        // The current frame is added even when it lies outside the run's range.
        take(data.currentFrame);
    }
    extent = frames;
    TransformMatrix placed = PlacementMatrix(placement.position, placement.scale, placement.angle);
    // An empty box, when there are no key frames, is kept as it is, unplaced.
    if (!frames.IsEmpty()) PlacedBox(placed, frames.min, frames.max, extent.min, extent.max);
}

void Md2Model::SetAnimation(int32_t index) {
    ::SetAnimation(data, index);
    UpdateExtent();
}

Md2Model::Pose Md2Model::NextPose() {
    // The next frame is picked before advancing, so frameB is the frame the blend moves toward.
    int32_t next = NextKeyFrame(data);
    Pose pose;
    pose.frameA = &data.subObjects[static_cast<size_t>(data.currentFrame)];
    pose.frameB = &data.subObjects[static_cast<size_t>(next)];
    // This may already move the current frame on; the pose keeps the pair it chose.
    pose.t = AdvanceAnimation(animation, data, next, clock());
    return pose;
}

void Md2Model::Draw(bool textured) {
    PushPlacement(placement);
    if (!HasKeyFrames(data)) {
        // The matrix pushed by PushPlacement is popped on this path too.
        glPopMatrix();
        return;
    }
    Pose pose = NextPose();
    const SubObject& frame0 = data.subObjects[0];

    if (textured) {
        glActiveTextureARB(GL_TEXTURE0);
        // The skin program is used only when the manager exists and holds more than that many
        // programs; otherwise no program is selected here.
        if (gShaderManager && gShaderManager->ProgramCount() > kSkinProgram)
            gShaderManager->GetProgram(kSkinProgram)->Use();
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, skinTexture);
    }
    // The corners of the pose, in the order the other arrays hold them.
    size_t corner = 0;
    for (const Face& face : frame0.faces)
        for (int k = 0; k < 3; ++k) {
            size_t i = static_cast<size_t>(face.vertexIndex[k]);
            // The same vertex index is read from both frames, since every key frame is drawn
            // through frame 0's face list.
            cornerPositions[corner++] = BlendVectors(pose.frameA->vertices[i], pose.frameB->vertices[i], pose.t);
        }
    // Client memory: no buffer object may be bound.
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, cornerPositions.data());
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, 0, cornerNormals.data());
    if (!cornerTexCoords.empty()) {
        glClientActiveTextureARB(GL_TEXTURE0);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, cornerTexCoords.data());
    }
    // Three vertices per face, matching the normal and texture arrays entry for entry.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(cornerPositions.size()));
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    // Unuse runs on the untextured path too, so no program stays bound after the draw.
    ShaderProgram::Unuse();
    glPopMatrix();
}

void Md2Model::BuildShadowVolume(const ShadowScene& scene) {
    TakeShadowPose();
    BuildPosedShadowVolume(scene);
}

void Md2Model::TakeShadowPose() {
    if (HasKeyFrames(data)) shadowPose = NextPose();
}

void Md2Model::BuildPosedShadowVolume(const ShadowScene& scene) {
    // Before a pose has been taken, or after Load resets it, frameA is null and nothing is built.
    if (!shadowPose.frameA) return;
    BuildFromFrames(shadow, caster, *shadowPose.frameA, *shadowPose.frameB, shadowPose.t, scene, placement.position,
                    placement.scale, placement.angle);
}

void Md2Model::DrawBoundingBox() const {
    if (!HasKeyFrames(data)) return;
    // The box is in model space; PushPlacement places it.
    const SubObject& frame = data.subObjects[static_cast<size_t>(data.currentFrame)];
    PushPlacement(placement);
    glColor3f(0.9f, 0.2f, 0.1f);
    DrawBoxLines(frame.boundsMin, frame.boundsMax);
    glPopMatrix();
}
