// The MD2 and 3DS readers against assimp on the model files of Debian's
// assimp-testmodels package: files nobody here wrote. assimp serves only as
// an oracle here; the engine never links it.
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ConsoleCapture.h"
#include "formats/io/FileData.h"
#include "formats/model/Import3ds.h"
#include "formats/model/ImportMd2.h"

namespace {

namespace fs = std::filesystem;

const char* const kModelFolder = "/usr/share/assimp/models/";

// Every file under kModelFolder/folder whose extension matches, in any case.
std::vector<std::string> ModelFiles(const std::string& folder, const std::string& extension) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kModelFolder + folder, error)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == extension) files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool Near(const aiVector3D& a, const Vector3& b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

unsigned FaceCount(const aiScene& scene) {
    unsigned faces = 0;
    for (unsigned m = 0; m < scene.mNumMeshes; ++m) faces += scene.mMeshes[m]->mNumFaces;
    return faces;
}

// assimp reads MD2 frame 0 in the file's axes, as one mesh whose faces follow
// the file's triangles with their corners in the other winding. The reader's
// vertices must be assimp's after the axis change (x, y, z) -> (x, z, -y).
TEST(ModelReadersOracle, Md2FilesMatchAssimp) {
    std::vector<std::string> files = ModelFiles("MD2", ".md2");
    if (files.empty()) GTEST_SKIP() << "assimp-testmodels is not installed";
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        Md2Loader loader;
        ModelData model;
        ConsoleCapture console;
        ASSERT_TRUE(ImportMd2(loader, model, path, nullptr));
        EXPECT_EQ(console.Err(), "");

        Assimp::Importer importer;
        const aiScene* scene = importer.ReadFile(path, 0);
        ASSERT_NE(scene, nullptr) << importer.GetErrorString();
        ASSERT_EQ(scene->mNumMeshes, 1u);
        const aiMesh& mesh = *scene->mMeshes[0];
        const SubObject& frame0 = model.subObjects.at(0);
        ASSERT_EQ(static_cast<unsigned>(frame0.numFaces), mesh.mNumFaces);
        EXPECT_EQ(model.indexCount, static_cast<int>(3 * mesh.mNumFaces));
        for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
            ASSERT_EQ(mesh.mFaces[f].mNumIndices, 3u);
            for (int corner = 0; corner < 3; ++corner) {
                const Vector3& ours = frame0.vertices[frame0.faces[f].vertexIndex[corner]];
                const aiVector3D& raw = mesh.mVertices[mesh.mFaces[f].mIndices[2 - corner]];
                ASSERT_TRUE(Near(aiVector3D(raw.x, raw.z, -raw.y), ours, 1e-4f)) << "face " << f << " corner " << corner;
            }
        }
        EXPECT_GT(model.numAnimations, 0);
    }
}

// Sorted side lengths of a face: what survives reordering of faces and corners.
using FaceShape = std::array<float, 3>;

FaceShape Shape(const aiVector3D& a, const aiVector3D& b, const aiVector3D& c) {
    FaceShape sides = {(a - b).Length(), (b - c).Length(), (c - a).Length()};
    std::sort(sides.begin(), sides.end());
    return sides;
}

aiVector3D ToAi(const Vector3& v) { return aiVector3D(v.x, v.y, v.z); }

// Pairs every shape of ours with a distinct one of theirs within tolerance.
void ExpectSameShapes(const std::vector<FaceShape>& ours, std::vector<FaceShape> theirs, float tolerance) {
    ASSERT_EQ(ours.size(), theirs.size());
    for (size_t i = 0; i < ours.size(); ++i) {
        auto match = std::find_if(theirs.begin(), theirs.end(), [&](const FaceShape& t) {
            return std::fabs(t[0] - ours[i][0]) <= tolerance && std::fabs(t[1] - ours[i][1]) <= tolerance &&
                   std::fabs(t[2] - ours[i][2]) <= tolerance;
        });
        ASSERT_NE(match, theirs.end()) << "face " << i << " has no counterpart";
        theirs.erase(match);
    }
}

// assimp splits 3DS objects by material, reorders their faces, and turns the
// stored z axis up just as swapYZ does. The face totals must agree, each
// face must have a counterpart of the same shape, and each of assimp's
// corners must be one of the reader's vertices. Two files are compared by
// face count only: their keyframers pose (and scale) objects away from the
// stored meshes, and assimp applies the pose while the engine has no use for
// the keyframer.
TEST(ModelReadersOracle, ThreeDsFilesMatchAssimp) {
    std::vector<std::string> files = ModelFiles("3DS", ".3ds");
    if (files.empty()) GTEST_SKIP() << "assimp-testmodels is not installed";
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        ThreeDsLoader loader;
        ModelData model;
        {
            ConsoleCapture quiet;
            ASSERT_TRUE(Import3ds(loader, model, path, 1));
        }

        Assimp::Importer importer;
        const aiScene* scene = importer.ReadFile(path, aiProcess_PreTransformVertices);
        ASSERT_NE(scene, nullptr) << importer.GetErrorString();
        int ourFaces = 0;
        for (const SubObject& object : model.subObjects) ourFaces += object.numFaces;
        EXPECT_EQ(static_cast<unsigned>(ourFaces), FaceCount(*scene));
        EXPECT_EQ(model.indexCount, 3 * ourFaces);

        if (path.find("RotatingCube") != std::string::npos || path.find("WithChildObject") != std::string::npos)
            continue;

        float tolerance = 1e-3f * std::max(1.0f, model.radius);
        std::vector<FaceShape> ourShapes, theirShapes;
        for (const SubObject& object : model.subObjects)
            for (const Face& f : object.faces)
                ourShapes.push_back(Shape(ToAi(object.vertices[f.vertexIndex[0]]), ToAi(object.vertices[f.vertexIndex[1]]),
                                     ToAi(object.vertices[f.vertexIndex[2]])));
        for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
            const aiMesh& mesh = *scene->mMeshes[m];
            for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
                const unsigned* i = mesh.mFaces[f].mIndices;
                theirShapes.push_back(Shape(mesh.mVertices[i[0]], mesh.mVertices[i[1]], mesh.mVertices[i[2]]));
            }
        }
        ExpectSameShapes(ourShapes, theirShapes, tolerance);
        for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
            const aiMesh& mesh = *scene->mMeshes[m];
            for (unsigned v = 0; v < mesh.mNumVertices; ++v) {
                bool found = false;
                for (const SubObject& object : model.subObjects)
                    for (const Vector3& ours : object.vertices) found = found || Near(mesh.mVertices[v], ours, tolerance);
                ASSERT_TRUE(found) << "mesh " << m << " vertex " << v << " at " << mesh.mVertices[v].x << ", "
                                   << mesh.mVertices[v].y << ", " << mesh.mVertices[v].z;
            }
        }
    }
}

TEST(ModelReadersOracle, EmptyFileOfThePackageIsRefused) {
    std::string path = std::string(kModelFolder) + "invalid/empty.3ds";
    if (!fs::exists(path)) GTEST_SKIP() << "assimp-testmodels is not installed";
    ThreeDsLoader loader;
    ModelData model;
    ConsoleCapture console;
    EXPECT_FALSE(Import3ds(loader, model, path, 1));
    EXPECT_EQ(console.Out(), "Unable to load PRIMARY chuck from file: " + path + "!\n  in \"" + path +
                                 "\" at byte 0: the first chunk is not the primary chunk\n");
}

}  // namespace
