#pragma once
#include <memory>
#include <vector>

#include "formats/model/XmlModel.h"
#include "scene/gl/PlacedModel.h"
#include "scene/shadow/ShadowCaster.h"
#include "scene/shadow/ShadowVolume.h"
#include "scene/math/Vector3.h"

// A model in the engine's own XML format (model kind 0): drawn in immediate
// mode, each sub-object culled against the camera's frustum on its own, with
// per-vertex colours and texture coordinates and one texture per material.
// Its first sub-object casts the shadow. A model whose file
// could not be read, or that holds no vertex, draws, builds and boxes
// nothing and reports an empty box at the origin.
class XmlFormatModel final : public PlacedModel {
public:
    // Reads the model, loading each material's colour map by its file name.
    // False (with the reader's message printed) when the file cannot be read
    // or is not a valid model; the model is then left empty.
    bool Load(const char* path);

    // Triangles and quads; textured, each face uses its material's colour
    // map, or no texture when the material has none. A bare draw leaves the
    // texture state as the caller set it.
    void Draw(bool textured) const;

    // The world box, which holds the whole model however it is turned.
    Box GetExtent() const { return Box(placement.worldBoundsMin, placement.worldBoundsMax); }

    // The shadow of the model as drawn.
    void BuildShadowVolume(const ShadowScene& scene);
    ShadowVolumeSpan ShadowVolumes() const { return {&shadow, 1}; }
    // The model box, then each sub-object's, in white under the placement.
    void DrawBoundingBox() const;

    // Null until a load succeeds.
    const XmlModel* GetModel() const { return model.get(); }
    const ShadowVolume& GetShadow() const { return shadow; }
    uint32_t GetOpenEdges() const { return caster.openEdges; }

private:
    // A loaded model with at least one vertex: the model box is a real box.
    bool HasGeometry() const;
    void UpdateWorldBounds() override;

    std::unique_ptr<XmlModel> model;
    // The first sub-object's corners and the faces it casts with.
    std::vector<Vector3> shadowCorners;
    ShadowCaster caster;
    ShadowVolume shadow;
};
