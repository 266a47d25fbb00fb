#include "formats/model/ThreeDsLoader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "formats/io/ByteReader.h"
#include "formats/model/ThreeDsChunk.h"

namespace {

using Id = ThreeDsChunkId;
using Result = DecodeResult<ThreeDsError>;

// Real files nest a handful of levels; the cap keeps a hostile file from
// exhausting the stack.
constexpr int kMaxDepth = 32;

// Reads a zero-terminated string that ends at the latest with the reader,
// consuming its terminator; what does not fit the field is dropped.
template <size_t N>
void ReadName(ByteReader& in, char (&field)[N]) {
    size_t length = 0;
    while (!in.AtEnd()) {
        char c = static_cast<char>(in.U8());
        if (c == '\0') break;
        if (length < N - 1) field[length++] = c;
    }
    field[length] = '\0';
}

uint8_t ColourByte(float value) {
    // Also maps NaN to 0.
    if (!(value > 0.0f)) return 0;
    if (value >= 1.0f) return 255;
    return static_cast<uint8_t>(value * 255.0f + 0.5f);
}

class ChunkWalk {
public:
    ChunkWalk(ThreeDsLoader& loader, ModelData& model, const uint8_t* file)
        : loader_(loader), model_(model), file_(file) {}

    Result result;

    bool ReadEditorLevel(ByteReader parent, int depth);
    // Checks that leave every object safe to draw and shadow.
    bool CheckObjects();

private:
    bool Fail(ThreeDsError why, const ByteReader& at);
    size_t OffsetOf(const ByteReader& at) const { return static_cast<size_t>(at.Data() - file_) + at.Position(); }
    bool NextChunk(ByteReader& parent, ThreeDsChunk& chunk, ByteReader& data);
    bool ReadObjectLevel(ByteReader parent, size_t object, int depth);
    bool ReadMaterialLevel(ByteReader parent, size_t material, int depth);
    bool ReadVertices(ByteReader& data, SubObject& object);
    bool ReadFaces(ByteReader& data, SubObject& object);
    bool ReadTexCoords(ByteReader& data, SubObject& object);
    void ReadFaceMaterial(ByteReader& data, SubObject& object);
    bool ReadDiffuseColour(ByteReader& data, Material& material);

    ThreeDsLoader& loader_;
    ModelData& model_;
    const uint8_t* file_;
    // Where each object's face list starts, for refusing its indices.
    std::vector<size_t> faceListAt_;
};

bool ChunkWalk::Fail(ThreeDsError why, const ByteReader& at) {
    result = {why, OffsetOf(at)};
    return false;
}

// The next chunk of parent, which must fit in what is left of parent; data
// covers the chunk's data and sub-chunks.
bool ChunkWalk::NextChunk(ByteReader& parent, ThreeDsChunk& chunk, ByteReader& data) {
    ByteReader header = parent;
    if (!parent.Has(kThreeDsChunkHeaderSize)) return Fail(ThreeDsError::ChunkPastParent, header);
    chunk.id = parent.U16le();
    chunk.length = parent.U32le();
    if (chunk.length < kThreeDsChunkHeaderSize || chunk.length - kThreeDsChunkHeaderSize > parent.Remaining())
        return Fail(ThreeDsError::ChunkPastParent, header);
    data = parent.Sub(chunk.length - kThreeDsChunkHeaderSize);
    return true;
}

// Top level, the primary chunk's children, and the editor data chunk's.
bool ChunkWalk::ReadEditorLevel(ByteReader parent, int depth) {
    if (depth > kMaxDepth) return Fail(ThreeDsError::TooDeep, parent);
    while (!parent.AtEnd()) {
        ThreeDsChunk chunk;
        ByteReader data;
        if (!NextChunk(parent, chunk, data)) return false;
        switch (Id(chunk.id)) {
        case Id::Version: {
            // Bounded by the 4-byte field and by the chunk.
            const size_t at = OffsetOf(data);
            uint8_t bytes[4] = {0, 0, 0, 0};
            size_t n = std::min<size_t>(4, data.Remaining());
            data.Read(bytes, n);
            uint32_t value = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
            if (value > loader_.version) {
                loader_.version = value;
                loader_.versionOffset = at;
            }
            break;
        }
        case Id::Editor:
            // Its mesh version sub-chunk is skipped like any unknown chunk.
            if (!ReadEditorLevel(data, depth + 1)) return false;
            break;
        case Id::Object: {
            model_.subObjects.emplace_back();
            faceListAt_.push_back(0);
            ++model_.numSubObjects;
            ReadName(data, model_.subObjects.back().name);
            if (!ReadObjectLevel(data, model_.subObjects.size() - 1, depth + 1)) return false;
            break;
        }
        case Id::Material:
            model_.materials.emplace_back();
            ++model_.numMaterials;
            if (!ReadMaterialLevel(data, model_.materials.size() - 1, depth + 1)) return false;
            break;
        default:
            break;
        }
    }
    return true;
}

bool ChunkWalk::ReadObjectLevel(ByteReader parent, size_t object, int depth) {
    if (depth > kMaxDepth) return Fail(ThreeDsError::TooDeep, parent);
    while (!parent.AtEnd()) {
        ThreeDsChunk chunk;
        ByteReader data;
        if (!NextChunk(parent, chunk, data)) return false;
        SubObject& target = model_.subObjects[object];
        bool ok = true;
        switch (Id(chunk.id)) {
        case Id::TriangleMesh:
            ok = ReadObjectLevel(data, object, depth + 1);
            break;
        case Id::VertexList:
            ok = ReadVertices(data, target);
            break;
        case Id::FaceList:
            faceListAt_[object] = OffsetOf(data);
            ok = ReadFaces(data, target);
            break;
        case Id::TexCoords:
            ok = ReadTexCoords(data, target);
            break;
        case Id::FaceMaterial:
            ReadFaceMaterial(data, target);
            data = ByteReader();  // the rest of the chunk is not used
            break;
        default:
            data = ByteReader();
            break;
        }
        if (!ok) return false;
        // A list chunk counts only the bytes of its list as read; what follows
        // the list inside it (the face list's material sub-chunks) is read as
        // further chunks of the same object.
        if (!data.AtEnd() && !ReadObjectLevel(data, object, depth + 1)) return false;
    }
    return true;
}

bool ChunkWalk::ReadVertices(ByteReader& data, SubObject& object) {
    const ByteReader list = data;
    uint16_t count = data.U16le();
    if (data.Failed() || !data.Has(static_cast<size_t>(count) * 12)) return Fail(ThreeDsError::CountPastChunk, list);
    object.numVertices = count;
    object.vertices.resize(count);
    for (Vector3& v : object.vertices) {
        float x = data.F32le(), y = data.F32le(), z = data.F32le();
        v = loader_.swapYZ == 1 ? Vector3(x, z, -y) : Vector3(x, y, z);
    }
    return true;
}

bool ChunkWalk::ReadFaces(ByteReader& data, SubObject& object) {
    const ByteReader list = data;
    uint16_t count = data.U16le();
    if (data.Failed() || !data.Has(static_cast<size_t>(count) * 8)) return Fail(ThreeDsError::CountPastChunk, list);
    object.numFaces = count;
    object.faces.assign(count, Face());
    for (Face& face : object.faces) {
        for (int32_t& i : face.vertexIndex) i = data.U16le();
        data.U16le();  // edge visibility flags
    }
    return true;
}

bool ChunkWalk::ReadTexCoords(ByteReader& data, SubObject& object) {
    const ByteReader list = data;
    uint16_t count = data.U16le();
    if (data.Failed() || !data.Has(static_cast<size_t>(count) * 8)) return Fail(ThreeDsError::CountPastChunk, list);
    object.numTexCoords = count;
    object.texCoords.resize(count);
    for (Vector2& tc : object.texCoords) {
        float u = data.F32le();
        tc = Vector2(u, data.F32le());
    }
    return true;
}

// Materials are matched by exact name, so they must come before the objects
// that use them. Without any material the object keeps index 0.
void ChunkWalk::ReadFaceMaterial(ByteReader& data, SubObject& object) {
    char name[sizeof(Material::name)];
    ReadName(data, name);
    if (model_.materials.empty()) return;
    object.materialIndex = -1;
    object.hasTexture = false;
    for (size_t i = 0; i < model_.materials.size(); ++i) {
        if (std::strcmp(model_.materials[i].name, name) == 0) {
            object.materialIndex = static_cast<int32_t>(i);
            object.hasTexture = model_.materials[i].textureFile[0] != '\0';
            return;
        }
    }
}

bool ChunkWalk::ReadMaterialLevel(ByteReader parent, size_t material, int depth) {
    if (depth > kMaxDepth) return Fail(ThreeDsError::TooDeep, parent);
    while (!parent.AtEnd()) {
        ThreeDsChunk chunk;
        ByteReader data;
        if (!NextChunk(parent, chunk, data)) return false;
        Material& target = model_.materials[material];
        switch (Id(chunk.id)) {
        case Id::MaterialName:
            ReadName(data, target.name);
            break;
        case Id::DiffuseColour:
            if (!ReadDiffuseColour(data, target)) return false;
            break;
        case Id::TextureMap:
            if (!ReadMaterialLevel(data, material, depth + 1)) return false;
            break;
        case Id::MapFileName:
            ReadName(data, target.textureFile);
            break;
        default:
            break;
        }
    }
    return true;
}

// The colour is the first sub-chunk, three bytes or three floats by its id;
// the rest of the diffuse colour chunk (such as a gamma-corrected copy) is
// passed over.
bool ChunkWalk::ReadDiffuseColour(ByteReader& data, Material& material) {
    ThreeDsChunk colour;
    ByteReader values;
    if (!NextChunk(data, colour, values)) return false;
    switch (Id(colour.id)) {
    case Id::ColourBytes:
    case Id::ColourBytesGamma:
        if (!values.Has(3)) return Fail(ThreeDsError::CountPastChunk, values);
        for (uint8_t& c : material.color) c = values.U8();
        break;
    case Id::ColourFloat:
    case Id::ColourFloatGamma:
        if (!values.Has(12)) return Fail(ThreeDsError::CountPastChunk, values);
        for (uint8_t& c : material.color) c = ColourByte(values.F32le());
        break;
    default:
        break;
    }
    return true;
}

bool ChunkWalk::CheckObjects() {
    for (size_t k = 0; k < model_.subObjects.size(); ++k) {
        SubObject& object = model_.subObjects[k];
        for (const Face& face : object.faces)
            for (int32_t i : face.vertexIndex)
                if (i >= object.numVertices) {
                    result = {ThreeDsError::BadVertexIndex, faceListAt_[k]};
                    return false;
                }
        // Texture coordinates are looked up by vertex index: an object with
        // fewer of them than vertices is drawn untextured.
        if (object.hasTexture && object.numTexCoords < object.numVertices) object.hasTexture = false;
    }
    return true;
}

}  // namespace

DecodeResult<ThreeDsError> ThreeDsLoader::Read(const uint8_t* data, size_t size, ModelData& model) {
    version = 0;
    versionOffset = 0;
    model.numSubObjects = 0;
    model.numMaterials = 0;
    model.numAnimations = 0;
    model.subObjects.clear();
    model.materials.clear();
    model.animations.clear();

    ByteReader file(data, size);
    ThreeDsChunk primary;
    primary.id = file.U16le();
    primary.length = file.U32le();
    if (file.Failed() || Id(primary.id) != Id::Primary) return {ThreeDsError::NotPrimary, 0};
    if (primary.length < kThreeDsChunkHeaderSize || primary.length - kThreeDsChunkHeaderSize > file.Remaining())
        return {ThreeDsError::ChunkPastParent, 0};

    ChunkWalk walk(*this, model, data);
    if (!walk.ReadEditorLevel(file.Sub(primary.length - kThreeDsChunkHeaderSize), 1) || !walk.CheckObjects())
        return walk.result;
    return {};
}
