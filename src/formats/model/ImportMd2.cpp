/*
 * DecodeMd2 parses the bytes with the loader, then moves each key frame's vertices into its own
 * sub-object. Frame 0 alone gets the faces and texture coordinates, and every frame's normals are
 * built from those faces. It also adds the animations, bounds, centre, radius and an optional skin
 * material. The loader is released on both the success and the failure path. ImportMd2 reads the
 * file and writes any refusal to standard error.
 */
#include "formats/model/ImportMd2.h"

#include <cstring>
#include <vector>

#include "formats/io/Console.h"
#include "formats/io/FileData.h"
#include "formats/model/Md2Animations.h"
#include "scene/mesh/MeshMeasures.h"

namespace {

// Frame 0 carries the model's faces and texture coordinates; the other
// frames are drawn and shadowed with them.
void FillFirstFrame(const Md2Loader& loader, SubObject& frame) {
    const Md2Header& h = loader.header;
    frame.texCoords.reserve(loader.texCoords.size());
    for (const Md2TexCoord& tc : loader.texCoords)
        frame.texCoords.push_back({static_cast<float>(tc.s) / static_cast<float>(h.skinWidth),
                                   1.0f - static_cast<float>(tc.t) / static_cast<float>(h.skinHeight)});
    frame.faces.resize(loader.triangles.size());
    for (size_t k = 0; k < loader.triangles.size(); ++k) {
        for (int c = 0; c < 3; ++c) {
            frame.faces[k].vertexIndex[c] = loader.triangles[k].vertexIndex[c];
            frame.faces[k].texCoordIndex[c] = loader.triangles[k].texCoordIndex[c];
        }
    }
}

Material SkinMaterial(const char* skinPath) {
    Material skin;
    // Copies at most size - 1 bytes, so a long path is cut and the last byte keeps the value it
    // had in the new Material.
    std::strncpy(skin.textureFile, skinPath, sizeof skin.textureFile - 1);
    skin.tiling[0] = 1.0f;
    return skin;
}

}  // namespace

DecodeResult<Md2Error> DecodeMd2(Md2Loader& loader, const uint8_t* data, size_t size, const char* skinPath,
                                 ModelData& model) {
    model = ModelData();
    DecodeResult<Md2Error> result = loader.Read(data, size);
    if (!result.Ok()) {
        loader.Release();
        return result;
    }
    const Md2Header& h = loader.header;
    model.numSubObjects = h.numFrames;
    model.animations = BuildMd2Animations(loader.frames);
    model.numAnimations = static_cast<int32_t>(model.animations.size());

    model.subObjects.resize(loader.frames.size());
    for (size_t i = 0; i < loader.frames.size(); ++i) {
        SubObject& frame = model.subObjects[i];
        frame.numVertices = h.numVertices;
        frame.numTexCoords = h.numTexCoords;
        frame.numFaces = h.numTriangles;
        // Moved rather than copied; the loader's frames lose their vertices, and the loader is
        // released below in any case.
        frame.vertices = std::move(loader.frames[i].vertices);
        if (i == 0) FillFirstFrame(loader, frame);
    }
    if (!model.subObjects.empty()) {
        // Every frame is shaded with frame 0's faces.
        VertexNormalBuilder normals(model.subObjects[0].faces, static_cast<size_t>(h.numVertices), false);
        for (SubObject& frame : model.subObjects) {
            normals.Build(frame.vertices, frame.normals);
            ComputeSubObjectBounds(frame);
        }
        // Counted once rather than per frame, because the frames share one set of faces.
        model.indexCount = 3 * h.numTriangles;
    }
    ComputeCenterAndRadius(model);

    // A null skinPath leaves the model without materials.
    if (skinPath) {
        model.materials.push_back(SkinMaterial(skinPath));
        model.numMaterials = 1;
    }
    loader.Release();
    return result;
}

bool ImportMd2(Md2Loader& loader, ModelData& model, const std::string& path, const char* skinPath) {
    std::vector<uint8_t> bytes;
    // Starting from CannotOpen lets an unreadable file be reported through the same message path
    // as a faulty one.
    DecodeResult<Md2Error> result{Md2Error::CannotOpen};
    if (ReadFileData(path, bytes))
        result = DecodeMd2(loader, bytes.data(), bytes.size(), skinPath, model);
    else
        model = ModelData();
    if (!result.Ok()) Console::Write(ConsoleLevel::Error, ConsoleStream::Err, Md2Message(result, path));
    return result.Ok();
}
