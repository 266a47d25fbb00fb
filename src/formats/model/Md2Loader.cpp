#include "formats/model/Md2Loader.h"

#include "formats/io/ByteReader.h"

namespace {

constexpr size_t kTexCoordSize = 4;
constexpr size_t kTriangleSize = 12;
// scale, translate and name before the packed vertices
constexpr size_t kFrameHeaderSize = 40;

// A reader over count records of recordSize bytes at offset, when they lie
// inside the file.
bool Section(const uint8_t* data, size_t size, int32_t offset, int32_t count, size_t recordSize,
             ByteReader& section) {
    if (count == 0) {
        section = ByteReader();
        return true;
    }
    if (offset < 0 || static_cast<size_t>(offset) > size) return false;
    uint64_t bytes = static_cast<uint64_t>(count) * recordSize;
    if (bytes > size - static_cast<size_t>(offset)) return false;
    section = ByteReader(data + offset, static_cast<size_t>(bytes));
    return true;
}

Md2Header ReadHeader(ByteReader& in) {
    Md2Header h;
    int32_t* fields[] = {&h.magic,          &h.version,         &h.skinWidth,      &h.skinHeight,
                         &h.frameSize,      &h.numSkins,        &h.numVertices,    &h.numTexCoords,
                         &h.numTriangles,   &h.numGlCommands,   &h.numFrames,      &h.offsetSkins,
                         &h.offsetTexCoords, &h.offsetTriangles, &h.offsetFrames,   &h.offsetGlCommands,
                         &h.offsetEnd};
    for (int32_t* field : fields) *field = in.S32le();
    return h;
}

// Unpacks one frame record: x = X sx + tx, y = Z sz + tz, z = -(Y sy + ty),
// so the file's Z axis becomes the engine's up axis.
Md2Frame ReadFrame(ByteReader in, int32_t numVertices) {
    Md2Frame frame;
    float scale[3], translate[3];
    for (float& s : scale) s = in.F32le();
    for (float& t : translate) t = in.F32le();
    in.Read(frame.name, 16);
    frame.vertices.resize(numVertices);
    // The frame size was checked to hold every vertex: the packed bytes are
    // read straight, four per vertex.
    if (!in.Has(4 * static_cast<size_t>(numVertices))) return frame;
    const uint8_t* packed = in.Data() + in.Position();
    for (Vector3& v : frame.vertices) {
        // The fourth byte indexes a normal table; normals are computed instead.
        const float x = packed[0], y = packed[1], z = packed[2];
        packed += 4;
        v = {x * scale[0] + translate[0], z * scale[2] + translate[2], -(y * scale[1] + translate[1])};
    }
    return frame;
}

}  // namespace

Md2Status Md2Loader::Read(const uint8_t* data, size_t size) {
    Release();
    faultOffset = 0;
    ByteReader in(data, size);
    header = ReadHeader(in);
    if (in.Failed()) return Md2Status::TruncatedHeader;
    const Md2Header& h = header;
    faultOffset = 4;
    if (h.version != 8) return Md2Status::BadVersion;

    faultOffset = 24;
    if (h.numVertices < 0 || h.numTexCoords < 0 || h.numTriangles < 0 || h.numFrames < 0)
        return Md2Status::NegativeCount;
    faultOffset = 16;
    if (h.numFrames > 0) {
        if (h.frameSize > kMaxFrameSize) return Md2Status::FrameTooLarge;
        if (h.frameSize < static_cast<int64_t>(kFrameHeaderSize) + 4 * static_cast<int64_t>(h.numVertices))
            return Md2Status::FrameTooSmall;
    }
    faultOffset = 8;
    if (h.numTexCoords > 0 && (h.skinWidth <= 0 || h.skinHeight <= 0)) return Md2Status::BadSkinSize;

    ByteReader texCoordData, triangleData, frameData;
    faultOffset = 48;
    if (!Section(data, size, h.offsetTexCoords, h.numTexCoords, kTexCoordSize, texCoordData))
        return Md2Status::DataPastEnd;
    faultOffset = 52;
    if (!Section(data, size, h.offsetTriangles, h.numTriangles, kTriangleSize, triangleData))
        return Md2Status::DataPastEnd;
    faultOffset = 56;
    if (!Section(data, size, h.offsetFrames, h.numFrames, static_cast<size_t>(h.numFrames > 0 ? h.frameSize : 0),
                 frameData))
        return Md2Status::DataPastEnd;

    texCoords.resize(h.numTexCoords);
    for (Md2TexCoord& tc : texCoords) {
        tc.s = texCoordData.S16le();
        tc.t = texCoordData.S16le();
    }

    triangles.resize(h.numTriangles);
    for (Md2Triangle& tri : triangles) {
        faultOffset = static_cast<size_t>(h.offsetTriangles) + triangleData.Position();
        for (int16_t& i : tri.vertexIndex) i = triangleData.S16le();
        for (int16_t& i : tri.texCoordIndex) i = triangleData.S16le();
        for (int16_t i : tri.vertexIndex)
            if (i < 0 || i >= h.numVertices) return Md2Status::BadVertexIndex;
        // Texture coordinate indices only matter when there are coordinates.
        if (h.numTexCoords > 0)
            for (int16_t i : tri.texCoordIndex)
                if (i < 0 || i >= h.numTexCoords) return Md2Status::BadTexCoordIndex;
    }

    frames.reserve(h.numFrames);
    for (int32_t i = 0; i < h.numFrames; ++i)
        frames.push_back(ReadFrame(frameData.Sub(static_cast<size_t>(h.frameSize)), h.numVertices));
    faultOffset = 0;
    return Md2Status::Ok;
}

void Md2Loader::Release() {
    texCoords = {};
    triangles = {};
    frames = {};
}
