#include "formats/model/Md2Loader.h"

#include "formats/io/ByteReader.h"

namespace {

using Result = DecodeResult<Md2Error>;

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

// The first count field below zero.
size_t NegativeCountField(const Md2Header& h) {
    if (h.numVertices < 0) return kMd2NumVertices;
    if (h.numTexCoords < 0) return kMd2NumTexCoords;
    if (h.numTriangles < 0) return kMd2NumTriangles;
    return kMd2NumFrames;
}

// Unpacks one frame record: x = X sx + tx, y = Z sz + tz, z = -(Y sy + ty),
// so the file's Z axis becomes the engine's up axis.
Md2Frame ReadFrame(ByteReader in, int32_t numVertices) {
    Md2Frame frame;
    float scale[3], translate[3];
    for (float& s : scale) s = in.F32le();
    for (float& t : translate) t = in.F32le();
    in.Read(frame.name, kMd2FrameNameSize);
    frame.vertices.resize(numVertices);
    // The frame size was checked to hold every vertex: the packed bytes are
    // read straight, four per vertex.
    if (!in.Has(kMd2VertexSize * static_cast<size_t>(numVertices))) return frame;
    const uint8_t* packed = in.Data() + in.Position();
    for (Vector3& v : frame.vertices) {
        // The fourth byte indexes a normal table; normals are computed instead.
        const float x = packed[0], y = packed[1], z = packed[2];
        packed += kMd2VertexSize;
        v = {x * scale[0] + translate[0], z * scale[2] + translate[2], -(y * scale[1] + translate[1])};
    }
    return frame;
}

}  // namespace

Result Md2Loader::Read(const uint8_t* data, size_t size) {
    Release();
    ByteReader in(data, size);
    header = ReadHeader(in);
    if (in.Failed()) return {Md2Error::TruncatedHeader, 0};
    const Md2Header& h = header;
    if (h.version != kMd2VersionValue) return {Md2Error::BadVersion, kMd2Version};

    if (h.numVertices < 0 || h.numTexCoords < 0 || h.numTriangles < 0 || h.numFrames < 0)
        return {Md2Error::NegativeCount, NegativeCountField(h)};
    if (h.numFrames > 0) {
        if (h.frameSize > kMd2MaxFrameSize) return {Md2Error::FrameTooLarge, kMd2FrameSize};
        if (h.frameSize < static_cast<int64_t>(kMd2FrameHeaderSize) +
                              static_cast<int64_t>(kMd2VertexSize) * static_cast<int64_t>(h.numVertices))
            return {Md2Error::FrameTooSmall, kMd2FrameSize};
    }
    if (h.numTexCoords > 0 && (h.skinWidth <= 0 || h.skinHeight <= 0)) return {Md2Error::BadSkinSize, kMd2SkinWidth};

    // A section past the end is reported at the header field that places it.
    ByteReader texCoordData, triangleData, frameData;
    if (!Section(data, size, h.offsetTexCoords, h.numTexCoords, kMd2TexCoordSize, texCoordData))
        return {Md2Error::DataPastEnd, kMd2OffsetTexCoords};
    if (!Section(data, size, h.offsetTriangles, h.numTriangles, kMd2TriangleSize, triangleData))
        return {Md2Error::DataPastEnd, kMd2OffsetTriangles};
    if (!Section(data, size, h.offsetFrames, h.numFrames, static_cast<size_t>(h.numFrames > 0 ? h.frameSize : 0),
                 frameData))
        return {Md2Error::DataPastEnd, kMd2OffsetFrames};

    texCoords.resize(h.numTexCoords);
    for (Md2TexCoord& tc : texCoords) {
        tc.s = texCoordData.S16le();
        tc.t = texCoordData.S16le();
    }

    triangles.resize(h.numTriangles);
    for (Md2Triangle& tri : triangles) {
        const size_t at = static_cast<size_t>(h.offsetTriangles) + triangleData.Position();
        for (int16_t& i : tri.vertexIndex) i = triangleData.S16le();
        for (int16_t& i : tri.texCoordIndex) i = triangleData.S16le();
        for (int16_t i : tri.vertexIndex)
            if (i < 0 || i >= h.numVertices) return {Md2Error::BadVertexIndex, at};
        // Texture coordinate indices only matter when there are coordinates.
        if (h.numTexCoords > 0)
            for (int16_t i : tri.texCoordIndex)
                if (i < 0 || i >= h.numTexCoords) return {Md2Error::BadTexCoordIndex, at};
    }

    frames.reserve(h.numFrames);
    for (int32_t i = 0; i < h.numFrames; ++i)
        frames.push_back(ReadFrame(frameData.Sub(static_cast<size_t>(h.frameSize)), h.numVertices));
    return {};
}

void Md2Loader::Release() {
    texCoords = {};
    triangles = {};
    frames = {};
}
