#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/model/ThreeDsLoader.h"
#include "scene/mesh/ModelData.h"
#include "scene/gl/PlacedModel.h"
#include "scene/shadow/ShadowCaster.h"
#include "scene/shadow/ShadowVolume.h"
#include "scene/math/Vector3.h"

// A static 3DS mesh (model kind 2) drawn from vertex buffers, each
// sub-object culled against the camera's frustum on its own, with one shadow
// volume per sub-object. It starts at scale 0, so it stays collapsed to a
// point until SetScale is called. A mesh whose file could not be read draws,
// builds and boxes nothing and reports an empty box at the origin.
class Model3ds final : public PlacedModel {
public:
    // Materials past this many carry no texture.
    static constexpr size_t kTextureSlots = 10;

    Model3ds();

    // Reads the mesh, loads each material's texture from textureDir joined
    // directly with the material's file name (no separator added), printing
    // the joined path, and uploads the vertex buffers. False (with the
    // reader's message printed) when the file cannot be read.
    bool Load(const char* textureDir, const char* path, bool swapYZ);

    void Draw(bool textured) const;

    // The world box, which holds the whole mesh however it is turned.
    Box GetExtent() const { return Box(placement.worldBoundsMin, placement.worldBoundsMax); }

    // One volume per sub-object, made at the first build and kept in
    // sub-object order.
    void BuildShadowVolume(const ShadowScene& scene);
    ShadowVolumeSpan ShadowVolumes() const { return {shadows.data(), shadows.size()}; }
    // The model box, then each sub-object's, under the placement.
    void DrawBoundingBox() const;
    int32_t GetVertexCount() const { return data.indexCount; }

    const ModelData& GetData() const { return data; }
    const std::vector<ShadowVolume>& GetShadows() const { return shadows; }
    const std::vector<ShadowCaster>& GetShadowCasters() const { return casters; }
    // Over every sub-object.
    uint32_t GetOpenEdges() const;
    uint32_t GetTexture(size_t materialIndex) const {
        return materialIndex < kTextureSlots ? textures[materialIndex] : 0;
    }

private:
    void LoadTextures(const char* textureDir);
    void UploadBuffers();
    void UpdateWorldBounds() override;
    // The texture a sub-object is drawn with, 0 for none.
    uint32_t TextureOf(const SubObject& object) const;

    ThreeDsLoader loader;
    ModelData data;
    uint32_t textures[kTextureSlots] = {};
    // One per sub-object, made at load.
    std::vector<ShadowCaster> casters;
    std::vector<ShadowVolume> shadows;
};
