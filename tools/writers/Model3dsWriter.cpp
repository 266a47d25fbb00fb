/*
 * Writes a 3DS file as nested chunks. A Chunk object writes an id and a placeholder length, then
 * patches that length when destroyed, so the length covers everything written while it was alive.
 * After Fits has checked names, counts and indices, Encode wraps the version and the editor chunk.
 * The editor in turn holds the mesh version, the materials and the objects.
 */
#include "writers/Model3dsWriter.h"

#include "formats/io/ByteWriter.h"
#include "formats/io/FileData.h"
#include "formats/model/ThreeDsChunk.h"

namespace {

using Id = ThreeDsChunkId;

constexpr uint32_t kFileVersion = 3;
constexpr uint16_t kFaceFlags = 0x0007; // all three edges visible

// Opens a chunk on construction and patches its length (header included)
// when it goes out of scope, so nesting in the code mirrors the file.
class Chunk {
public:
    Chunk(ByteWriter& out, Id id) : out_(out), start_(out.Size()) {
        out_.U16(static_cast<uint16_t>(id));
        out_.U32(0);
    }
    // The length runs from the chunk's id to the current end. A Version chunk holding one U32 is 2
    // + 4 + 4 = 10 bytes.
    ~Chunk() { out_.PatchU32(start_ + 2, static_cast<uint32_t>(out_.Size() - start_)); }
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;

private:
    ByteWriter& out_;
    size_t start_;
};

bool Fits(const Model3dsScene& scene) {
    for (const Model3dsMaterial& m : scene.materials) {
        if (m.name.size() > Model3dsWriter::kMaxNameLength || m.textureFile.size() > Model3dsWriter::kMaxNameLength)
            return false;
    }
    for (const Model3dsObject& o : scene.objects) {
        if (o.name.size() > Model3dsWriter::kMaxNameLength || o.materialName.size() > Model3dsWriter::kMaxNameLength)
            return false;
        // Counts are narrowed to 16 bits when written, so both are bounded by kMaxCount here.
        if (o.vertices.size() > Model3dsWriter::kMaxCount || o.faces.size() > Model3dsWriter::kMaxCount) return false;
        // Texture coordinates, when present, pair one to one with vertices.
        if (!o.texCoords.empty() && o.texCoords.size() != o.vertices.size()) return false;
        for (const auto& face : o.faces) {
            for (uint16_t index : face) {
                // Every face index must name an existing vertex.
                if (index >= o.vertices.size()) return false;
            }
        }
    }
    return true;
}

void WriteMaterial(ByteWriter& out, const Model3dsMaterial& material) {
    Chunk chunk(out, Id::Material);
    {
        Chunk name(out, Id::MaterialName);
        // Text writes a zero terminator after the name.
        out.Text(material.name);
    }
    {
        Chunk diffuse(out, Id::DiffuseColour);
        Chunk color(out, Id::ColourBytes);
        // The diffuse bytes sit in a ColourBytes chunk nested inside DiffuseColour, so both
        // lengths cover them.
        for (uint8_t c : material.diffuse) out.U8(c);
    }
    if (!material.textureFile.empty()) {
        Chunk map(out, Id::TextureMap);
        Chunk file(out, Id::MapFileName);
        out.Text(material.textureFile);
    }
}

void WriteObject(ByteWriter& out, const Model3dsObject& object) {
    Chunk chunk(out, Id::Object);
    // The object's name goes directly into its chunk, ahead of any sub-chunk.
    out.Text(object.name);
    Chunk mesh(out, Id::TriangleMesh);
    {
        Chunk vertices(out, Id::VertexList);
        out.U16(static_cast<uint16_t>(object.vertices.size()));
        for (const Vector3& v : object.vertices) {
            out.F32(v.x);
            out.F32(v.y);
            out.F32(v.z);
        }
    }
    if (!object.texCoords.empty()) {
        Chunk texCoords(out, Id::TexCoords);
        out.U16(static_cast<uint16_t>(object.texCoords.size()));
        for (const Vector2& t : object.texCoords) {
            out.F32(t.x);
            out.F32(t.y);
        }
    }
    // faces stays open until the function ends, so the FaceMaterial chunk below lands inside it
    // and counts toward its length. Destructors then close faces, mesh and the object, in that
    // order.
    Chunk faces(out, Id::FaceList);
    out.U16(static_cast<uint16_t>(object.faces.size()));
    for (const auto& face : object.faces) {
        for (uint16_t index : face) out.U16(index);
        out.U16(kFaceFlags);
    }
    if (!object.materialName.empty()) {
        Chunk material(out, Id::FaceMaterial);
        out.Text(object.materialName);
        out.U16(static_cast<uint16_t>(object.faces.size()));
        // Every face index is listed, so the whole object uses the one named material.
        for (size_t i = 0; i < object.faces.size(); ++i) out.U16(static_cast<uint16_t>(i));
    }
}

} // namespace

std::vector<uint8_t> Model3dsWriter::Encode(const Model3dsScene& scene) {
    if (!Fits(scene)) return {};
    ByteWriter out;
    {
        // The braces close primary and editor before Take moves the bytes out. Otherwise their
        // patches would find an empty buffer and be skipped.
        Chunk primary(out, Id::Primary);
        {
            Chunk version(out, Id::Version);
            out.U32(kFileVersion);
        }
        Chunk editor(out, Id::Editor);
        {
            // Readers take the editor's first sub-chunk to be the mesh version.
            Chunk meshVersion(out, Id::MeshVersion);
            out.U32(kFileVersion);
        }
        for (const Model3dsMaterial& material : scene.materials) WriteMaterial(out, material);
        for (const Model3dsObject& object : scene.objects) WriteObject(out, object);
    }
    return out.Take();
}

bool Model3dsWriter::Write(const std::string& path, const Model3dsScene& scene) {
    const std::vector<uint8_t> bytes = Encode(scene);
    return !bytes.empty() && WriteFileData(path, bytes);
}
