/*
 * Loads a model in the XML format, draws it in immediate mode with frustum culling per sub-object,
 * and builds its shadow volume from the first sub-object's triangles. Load fills the model, the
 * shadow corners, the caster and the world bounds, in that order. Draw, BuildShadowVolume and
 * DrawBoundingBox each check HasGeometry first, so after a refused file or an empty model they do
 * nothing. The two drawing methods pair PushPlacement with a glPopMatrix at their end. Texture
 * state is only changed when the caller asks for a textured draw.
 */
#include "scene/gl/XmlFormatModel.h"

#include <utility>

#include <GL/glew.h>

#include "platform/Registry.h"
#include "render/Camera.h"
#include "render/ImageTextures.h"
#include "scene/math/Frustum.h"
#include "scene/gl/ModelDrawing.h"

namespace {

// The colour map of a face's material; kXmlNoTexture for a face without a
// material, and for a map that did not load (handle 0).
uint32_t FaceTexture(const XmlModel& model, const XmlFace& face) {
    // An index past the material list, which is how a face without a material shows here, yields
    // no texture instead of reading past the vector.
    if (face.materialIndex >= model.materials.size()) return kXmlNoTexture;
    uint32_t handle = model.materials[face.materialIndex].textureHandle;
    return handle == 0 ? kXmlNoTexture : handle;
}

// kXmlNoTexture turns 2D texturing off rather than binding anything; the state set here stays in
// force for the following faces until the next call.
void UseTexture(uint32_t handle) {
    if (handle == kXmlNoTexture) {
        glDisable(GL_TEXTURE_2D);
        return;
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, handle);
}

void SendCorner(const XmlVertex& v) {
    // u0 of -1 marks a vertex without a texture coordinate; the last one sent
    // stays current.
    if (v.u0 != -1.0f) glTexCoord2f(v.u0, v.v0);
    glColor4f(v.r, v.g, v.b, v.a);
    glVertex3f(v.x, v.y, v.z);
}

// A quad goes as the triangles (0, 1, 2) and (2, 3, 0).
void SendFace(const XmlSubObject& object, const XmlFace& face) {
    static const int kTriangleCorners[] = {0, 1, 2};
    static const int kQuadCorners[] = {0, 1, 2, 2, 3, 0};
    // A fourth index of kXmlNoIndex marks a triangle; a quad sends corners 0, 1, 2, 2, 3, 0, which
    // is six vertices in one GL_TRIANGLES batch.
    bool quad = face.index[3] != kXmlNoIndex;
    const int* corners = quad ? kQuadCorners : kTriangleCorners;
    int count = quad ? 6 : 3;
    // The normal is set once, before the corners, so every corner of the face shares it.
    glNormal3f(face.normal.x, face.normal.y, face.normal.z);
    for (int i = 0; i < count; ++i) SendCorner(object.vertices[face.index[corners[i]]]);
}

// A box with min above max on any axis, as an empty model has, is not real; a flat box with min
// equal to max still counts.
bool IsRealBox(Vector3 boxMin, Vector3 boxMax) {
    return boxMin.x <= boxMax.x && boxMin.y <= boxMax.y && boxMin.z <= boxMax.z;
}

}  // namespace

bool XmlFormatModel::Load(const char* path) {
    // Replaces any earlier model, so a reload starts from nothing.
    model = std::make_unique<XmlModel>();
    bool loaded = model->Load(path, [](const std::string& fileName) {
        return LoadTextureFile(fileName.c_str());
    });
    // A refused file leaves the model empty; the window stays up and the
    // model simply does not appear.
    if (!loaded) model.reset();
    // Shadow data comes only from the first sub-object; a refused file gives empty triangles, so
    // the caster is built with zero corners and zero faces.
    XmlTriangles triangles = model ? FirstSubObjectTriangles(*model) : XmlTriangles();
    shadowCorners = std::move(triangles.positions);
    // corners holds three indices per triangle, so 36 indices make 12 faces.
    caster = MakeShadowCaster({&shadowCorners}, shadowCorners.size(), triangles.corners.data(),
                              triangles.corners.size() / 3);
    // Must run after the model changes so the world box matches it.
    UpdateWorldBounds();
    return loaded;
}

bool XmlFormatModel::HasGeometry() const {
    return model && IsRealBox(model->boundsMin, model->boundsMax);
}

void XmlFormatModel::UpdateWorldBounds() {
    if (!HasGeometry()) {
        // The zero box at the origin keeps GetExtent defined when there is nothing to show.
        placement.worldBoundsMin = placement.worldBoundsMax = Vector3();
        return;
    }
    placement.UpdateWorldBounds(model->boundsMin, model->boundsMax);
}

void XmlFormatModel::Draw(bool textured) const {
    if (!HasGeometry()) return;
    PushPlacement(placement);
    // Without a camera there is no culling, and every sub-object with faces is drawn.
    const Frustum* frustum = gCamera ? gCamera->GetFrustum() : nullptr;
    for (const XmlSubObject& object : model->subObjects) {
        if (object.faces.empty()) continue;
        Vector3 boxMin, boxMax;
        // The sub-object's box is carried through the placement transform before the test, because
        // the frustum planes are in world space.
        PlacedBox(placement.transform, object.boundsMin, object.boundsMax, boxMin, boxMax);
        if (frustum &&
            frustum->BoxInFrustum(boxMin.x, boxMin.y, boxMin.z, boxMax.x, boxMax.y, boxMax.z) == Frustum::BoxOutside)
            continue;
        for (const XmlFace& face : object.faces) {
            // The texture is chosen per face, so one sub-object can mix materials; an untextured
            // draw never touches texture state.
            if (textured) UseTexture(FaceTexture(*model, face));
            // Each face gets its own glBegin/glEnd because GL does not allow a texture bind
            // between them.
            glBegin(GL_TRIANGLES);
            SendFace(object, face);
            glEnd();
        }
    }
    // Pairs with PushPlacement; the early return above comes before the push, so it leaves nothing
    // on the stack.
    glPopMatrix();
}

void XmlFormatModel::BuildShadowVolume(const ShadowScene& scene) {
    if (!HasGeometry()) return;
    // Works from the stored corners and the placement's position, scale and angle rather than the
    // GL matrix, so the shadow follows the same placement as Draw.
    BuildFromPositions(shadow, caster, shadowCorners.data(), shadowCorners.size(), scene, placement.position,
                       placement.scale, placement.angle);
}

void XmlFormatModel::DrawBoundingBox() const {
    if (!HasGeometry()) return;
    PushPlacement(placement);
    glColor3f(1.0f, 1.0f, 1.0f);
    DrawBoxLines(model->boundsMin, model->boundsMax);
    for (const XmlSubObject& object : model->subObjects) {
        // A sub-object without vertices has an inverted box and is skipped.
        if (!IsRealBox(object.boundsMin, object.boundsMax)) continue;
        glColor3f(1.0f, 1.0f, 1.0f);
        DrawBoxLines(object.boundsMin, object.boundsMax);
    }
    glPopMatrix();
}
