/*
 * Serialises an Md2ModelData into an MD2 file. Fits checks the counts and indices first. Encode
 * then lays the sections out one after another and writes a header holding their offsets. The
 * skins, texture coordinates, triangles and each frame (quantised by WriteFrame) follow, ending
 * with a one-word GL command list.
 */
#include "writers/Md2Writer.h"

#include <algorithm>
#include <cmath>

#include "formats/io/ByteWriter.h"
#include "formats/io/FileData.h"
#include "formats/model/Md2Format.h"

namespace {

bool Fits(const Md2ModelData& model) {
    // A triangle takes six indices and a texture coordinate takes two shorts, so any partial
    // record is rejected.
    if (model.frames.empty() || model.triangles.size() % 6 != 0 || model.texCoords.size() % 2 != 0) return false;
    const size_t vertexCount = model.frames[0].positions.size();
    if (vertexCount == 0 || vertexCount > Md2Writer::kMaxVertices) return false;
    if (model.triangles.size() / 6 > Md2Writer::kMaxTriangles) return false;
    for (const Md2FrameData& frame : model.frames) {
        // Every frame needs the same vertex count as frame 0. Its name must be short enough to
        // keep a terminator within kMd2FrameNameSize.
        if (frame.positions.size() != vertexCount || frame.name.size() >= kMd2FrameNameSize) return false;
    }
    for (size_t i = 0; i < model.triangles.size(); i += 6) {
        for (size_t k = 0; k < 3; ++k) {
            // Vertex indices must be below the vertex count, and texture coordinate indices below
            // the number of s, t pairs.
            if (model.triangles[i + k] >= vertexCount) return false;
            if (model.triangles[i + 3 + k] >= model.texCoords.size() / 2) return false;
        }
    }
    return true;
}

float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

void WriteFrame(ByteWriter& out, const Md2FrameData& frame) {
    float lo[3], hi[3], scale[3];
    for (int a = 0; a < 3; ++a) {
        lo[a] = hi[a] = Axis(frame.positions[0], a);
        for (const Vector3& p : frame.positions) {
            lo[a] = std::min(lo[a], Axis(p, a));
            hi[a] = std::max(hi[a], Axis(p, a));
        }
        // A flat axis gets scale 1, so the division below never divides by zero; every vertex then
        // stores 0 on that axis.
        scale[a] = hi[a] > lo[a] ? (hi[a] - lo[a]) / 255.0f : 1.0f;
    }
    for (int a = 0; a < 3; ++a) out.F32(scale[a]);
    for (int a = 0; a < 3; ++a) out.F32(lo[a]);
    out.FixedText(frame.name, kMd2FrameNameSize);
    for (const Vector3& p : frame.positions) {
        for (int a = 0; a < 3; ++a) {
            // Each coordinate becomes its number of steps above the minimum. With lo 0 and hi 10
            // the scale is 10/255, and 4 becomes 102.
            const float q = std::round((Axis(p, a) - lo[a]) / scale[a]);
            // The clamp stops float error from pushing a value outside the byte range.
            out.U8(static_cast<uint8_t>(std::clamp(q, 0.0f, 255.0f)));
        }
        out.U8(0); // normal index: the engine computes its own normals
    }
}

} // namespace

std::vector<uint8_t> Md2Writer::Encode(const Md2ModelData& model) {
    if (!Fits(model)) return {};
    const int32_t numVertices = static_cast<int32_t>(model.frames[0].positions.size());
    const int32_t numTexCoords = static_cast<int32_t>(model.texCoords.size() / 2);
    const int32_t numTriangles = static_cast<int32_t>(model.triangles.size() / 6);
    const int32_t numSkins = static_cast<int32_t>(model.skins.size());
    const int32_t numFrames = static_cast<int32_t>(model.frames.size());
    // Each frame carries a fixed header plus kMd2VertexSize bytes per vertex.
    const int32_t frameSize = static_cast<int32_t>(kMd2FrameHeaderSize + kMd2VertexSize * size_t(numVertices));

    const int32_t offsetSkins = static_cast<int32_t>(kMd2HeaderSize);
    // The sections follow one another in the order they are written below, so each offset is the
    // previous offset plus its count times its record size.
    const int32_t offsetTexCoords = offsetSkins + numSkins * static_cast<int32_t>(kMd2SkinNameSize);
    const int32_t offsetTriangles = offsetTexCoords + numTexCoords * static_cast<int32_t>(kMd2TexCoordSize);
    const int32_t offsetFrames = offsetTriangles + numTriangles * static_cast<int32_t>(kMd2TriangleSize);
    const int32_t offsetGlCommands = offsetFrames + numFrames * frameSize;
    // The command list is the single 32-bit 0 written at the end.
    const int32_t offsetEnd = offsetGlCommands + 4;

    ByteWriter out;
    out.U32(kMd2MagicValue);
    out.S32(kMd2VersionValue);
    out.S32(model.skinWidth);
    out.S32(model.skinHeight);
    out.S32(frameSize);
    out.S32(numSkins);
    out.S32(numVertices);
    out.S32(numTexCoords);
    out.S32(numTriangles);
    out.S32(1); // the GL command list holds only its terminating 0
    out.S32(numFrames);
    out.S32(offsetSkins);
    out.S32(offsetTexCoords);
    out.S32(offsetTriangles);
    out.S32(offsetFrames);
    out.S32(offsetGlCommands);
    out.S32(offsetEnd);
    // Skin names keep their terminator.
    for (const std::string& skin : model.skins) out.FixedText(skin.substr(0, kMd2SkinNameSize - 1), kMd2SkinNameSize);
    // Values go out exactly as stored: first the s, t pairs, then for each triangle its three
    // vertex and three texture coordinate indices.
    for (int16_t st : model.texCoords) out.S16(st);
    for (uint16_t index : model.triangles) out.U16(index);
    for (const Md2FrameData& frame : model.frames) WriteFrame(out, frame);
    // Readers such as assimp expect every section, the command list too, to
    // start inside the file.
    out.S32(0);
    return out.Take();
}

bool Md2Writer::Write(const std::string& path, const Md2ModelData& model) {
    const std::vector<uint8_t> bytes = Encode(model);
    return !bytes.empty() && WriteFileData(path, bytes);
}
