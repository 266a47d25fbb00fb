/*
 * Loads a static 3DS mesh, uploads each sub-object's expanded triangle arrays to vertex buffers
 * and builds one shadow caster per sub-object. Draw reads those buffers, skipping sub-objects with
 * no buffer or whose placed box lies outside the camera frustum, and binds a material texture only
 * where the sub-object has coordinates for it. Sub-object order ties data.subObjects, casters and
 * shadows together by index, so BuildShadowVolume pairs them position by position. Textures sit in
 * a fixed table indexed by material.
 */
#include "scene/gl/Model3ds.h"

#include <string>

#include <GL/glew.h>

#include "platform/Registry.h"
#include "formats/io/Console.h"
#include "formats/model/Import3ds.h"
#include "render/Camera.h"
#include "render/ImageTextures.h"
#include "scene/mesh/FlatMeshArrays.h"
#include "scene/math/Frustum.h"
#include "scene/gl/ModelDrawing.h"

namespace {

// Creates a buffer, fills it as static data and leaves it bound to GL_ARRAY_BUFFER; UploadBuffers
// unbinds after the last one.
template <typename T>
GLuint UploadArray(const std::vector<T>& values) {
    GLuint name = 0;
    glGenBuffersARB(1, &name);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, name);
    glBufferDataARB(GL_ARRAY_BUFFER_ARB, static_cast<GLsizeiptrARB>(values.size() * sizeof(T)),
                    values.data(), GL_STATIC_DRAW_ARB);
    return name;
}

}  // namespace

Model3ds::Model3ds() {
    placement.scale = Vector3(0.0f, 0.0f, 0.0f);
}

bool Model3ds::Load(const char* textureDir, const char* path, bool swapYZ) {
    // A missing or damaged file leaves the mesh empty; the window stays up.
    bool loaded = Import3ds(loader, data, path, swapYZ ? 1 : 0);
    // Textures and buffers are made even when the import failed, from whatever data it left.
    LoadTextures(textureDir);
    UploadBuffers();
    // Cleared first, so a second Load does not append to the previous mesh's casters.
    casters.clear();
    for (const SubObject& object : data.subObjects)
        casters.push_back(MakeShadowCaster({&object.vertices}, object.vertices.size(), object.faces));
    return loaded;
}

uint32_t Model3ds::GetOpenEdges() const {
    uint32_t openEdges = 0;
    for (const ShadowCaster& caster : casters) openEdges += caster.openEdges;
    return openEdges;
}

void Model3ds::LoadTextures(const char* textureDir) {
    for (size_t i = 0; i < data.materials.size(); ++i) {
        Material& material = data.materials[i];
        // Every material gets its index as texture id, even past the table: material 12 gets id 12
        // but no texture, and GetTexture(12) returns 0.
        material.textureId = static_cast<int32_t>(i);
        if (material.textureFile[0] == '\0' || i >= kTextureSlots) continue;
        // Plain concatenation: a directory "tex" and a file "a.bmp" give "texa.bmp", so the
        // directory needs its own trailing separator.
        std::string joined = std::string(textureDir) + material.textureFile;
        textures[i] = LoadTextureFile(joined.c_str());
        Console::Info("%s\n", joined.c_str());
    }
}

void Model3ds::UploadBuffers() {
    for (SubObject& object : data.subObjects) {
        // A sub-object with no faces gets no buffers; Draw skips any sub-object whose position
        // buffer is 0.
        if (object.faces.empty()) continue;
        FlatMeshArrays arrays = ExpandToFlatArrays(object);
        object.positionBuffer = UploadArray(arrays.positions);
        object.normalBuffer = UploadArray(arrays.normals);
        // TextureOf gives 0 for any sub-object whose texture-coordinate buffer is 0.
        if (!arrays.texCoords.empty()) object.texCoordBuffer = UploadArray(arrays.texCoords);
    }
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
}

void Model3ds::UpdateWorldBounds() {
    if (data.subObjects.empty()) {
        placement.worldBoundsMin = placement.worldBoundsMax = Vector3();
        return;
    }
    // The whole mesh's box is used, so the world box does not depend on which sub-objects the
    // frustum culls.
    placement.UpdateWorldBounds(data.boundsMin, data.boundsMax);
}

uint32_t Model3ds::TextureOf(const SubObject& object) const {
    // All three must hold: the flag, an uploaded coordinate buffer and a material index of at
    // least 0.
    if (!object.hasTexture || object.texCoordBuffer == 0 || object.materialIndex < 0) return 0;
    return GetTexture(static_cast<size_t>(object.materialIndex));
}

void Model3ds::Draw(bool textured) const {
    PushPlacement(placement);
    // A bare draw leaves texturing as the caller set it: the shadow-map pass
    // draws bare geometry under its depth texture.
    if (textured) glDisable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // Without a camera no sub-object is culled.
    const Frustum* frustum = gCamera ? gCamera->GetFrustum() : nullptr;
    for (const SubObject& object : data.subObjects) {
        if (object.positionBuffer == 0) continue;
        Vector3 boxMin, boxMax;
        // Each sub-object's box is placed by the placement transform before the test, so culling
        // works in world space.
        PlacedBox(placement.transform, object.boundsMin, object.boundsMax, boxMin, boxMax);
        if (frustum &&
            frustum->BoxInFrustum(boxMin.x, boxMin.y, boxMin.z, boxMax.x, boxMax.y, boxMax.z) == Frustum::BoxOutside)
            continue;
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, object.positionBuffer);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, object.normalBuffer);
        glNormalPointer(GL_FLOAT, 0, nullptr);
        // An untextured draw never binds a texture, whatever the sub-object carries.
        uint32_t texture = textured ? TextureOf(object) : 0;
        if (texture != 0) {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glClientActiveTextureARB(GL_TEXTURE0);
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, texture);
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, object.texCoordBuffer);
            glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
            glDrawArrays(GL_TRIANGLES, 0, object.arrayVertexCount);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        } else {
            // A bare sub-object after a textured one must not pick up its texture.
            if (textured) glDisable(GL_TEXTURE_2D);
            glDrawArrays(GL_TRIANGLES, 0, object.arrayVertexCount);
        }
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    // Client arrays drawn after this must not be read from the last buffer.
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    glPopMatrix();
}

void Model3ds::BuildShadowVolume(const ShadowScene& scene) {
    // Resized only when the sub-object count changes, so volumes made earlier are reused.
    if (shadows.size() != data.subObjects.size()) shadows.resize(data.subObjects.size());
    for (size_t i = 0; i < shadows.size(); ++i)
        BuildFromSubObject(shadows[i], casters[i], data.subObjects[i], scene, placement.position, placement.scale,
                           placement.angle);
}

void Model3ds::DrawBoundingBox() const {
    if (data.subObjects.empty()) return;
    PushPlacement(placement);
    glColor3f(0.9f, 0.2f, 0.1f);
    DrawBoxLines(data.boundsMin, data.boundsMax);
    for (const SubObject& object : data.subObjects) {
        glColor3f(0.9f, 0.2f, 0.1f);
        DrawBoxLines(object.boundsMin, object.boundsMax);
    }
    glPopMatrix();
}
