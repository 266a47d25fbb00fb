// The generated models: closed surfaces wound the way the engine's normals
// and shadow test expect, sized for the demo's placements, animations named
// for the MD2 grouping, files that another reader (assimp) agrees with.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "demodata/DroidFigure.h"
#include "demodata/SceneMeshes.h"
#include "demodata/VaderFigure.h"
#include "formats/io/ByteReader.h"
#include "formats/model/ThreeDsChunk.h"
#include "writers/Md2Writer.h"
#include "writers/Model3dsWriter.h"

#ifdef HERON_HAVE_ASSIMP
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#endif

namespace {

using Triangles = std::vector<std::array<uint32_t, 3>>;

// What the file holds, decoded the way a reader does: frame positions from
// the quantised bytes, triangles from the triangle list.
struct Md2File {
    // Vertex count per frame, read from the header; every frame is decoded with this same count.
    int32_t numVertices = 0;
    std::vector<std::string> frameNames;
    std::vector<std::vector<Vector3>> frames;
    Triangles triangles;
};

// Header fields by byte offset: frame size at 16, vertex count at 24, triangle count at 32, frame
// count at 40, triangle offset at 52, frame offset at 56. The skipped words are not needed for
// these checks.
Md2File DecodeMd2(const std::vector<uint8_t>& bytes) {
    Md2File file;
    ByteReader r(bytes.data(), bytes.size());
    r.Skip(16);
    const int32_t frameSize = r.S32le();
    r.Skip(4);
    file.numVertices = r.S32le();
    r.Skip(4);
    const int32_t numTriangles = r.S32le();
    r.Skip(4);
    const int32_t numFrames = r.S32le();
    r.Skip(4 + 4);
    const int32_t offsetTriangles = r.S32le();
    const int32_t offsetFrames = r.S32le();
    r.Seek(static_cast<size_t>(offsetTriangles));
    for (int32_t i = 0; i < numTriangles; ++i) {
        std::array<uint32_t, 3> t{};
        // Each triangle is three 16-bit vertex indices followed by six bytes, the three
        // texture-coordinate indices, which are skipped.
        for (auto& v : t) v = r.U16le();
        r.Skip(6);
        file.triangles.push_back(t);
    }
    for (int32_t f = 0; f < numFrames; ++f) {
        // Frames are located by index × frameSize, so any trailing bytes in one frame cannot shift
        // the next.
        r.Seek(static_cast<size_t>(offsetFrames) + static_cast<size_t>(f) * static_cast<size_t>(frameSize));
        float scale[3], translate[3];
        for (float& s : scale) s = r.F32le();
        for (float& t : translate) t = r.F32le();
        // Seventeen zeroed bytes keep a full 16-byte name terminated.
        char name[17] = {};
        r.Read(name, 16);
        file.frameNames.emplace_back(name);
        std::vector<Vector3> positions;
        for (int32_t v = 0; v < file.numVertices; ++v) {
            float p[3];
            // A stored byte of 200 with scale 0.1 and translate -10 decodes to 10. The fourth byte
            // of each vertex is read and dropped.
            for (int a = 0; a < 3; ++a) p[a] = r.U8() * scale[a] + translate[a];
            r.U8();
            positions.emplace_back(p[0], p[1], p[2]);
        }
        file.frames.push_back(positions);
    }
    // The failure flag is checked once at the end. Reads past the end fail the test but do not
    // stop the decode.
    EXPECT_FALSE(r.Failed());
    return file;
}

// Every edge is used by exactly two triangles, once in each direction.
void ExpectClosed(const Triangles& triangles, const std::string& what) {
    // Counts each directed edge (a,b), (b,c), (c,a). A closed, consistently wound surface has
    // every directed edge once and its reverse once. A lone triangle 0,1,2 leaves three edges
    // without reverses, so open = 3.
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (const auto& t : triangles) {
        for (int k = 0; k < 3; ++k) ++directed[{t[k], t[(k + 1) % 3]}];
    }
    int open = 0;
    for (const auto& [edge, count] : directed) {
        const auto reverse = directed.find({edge.second, edge.first});
        if (count != 1 || reverse == directed.end() || reverse->second != 1) ++open;
    }
    EXPECT_EQ(open, 0) << what;
}

// Six times the enclosed volume: positive when the triangles are
// counter-clockwise seen from outside.
double SignedVolume(const Triangles& triangles, const std::vector<Vector3>& p) {
    // Sums the scalar triple product a·(b×c), six times the signed volume of the tetrahedron with
    // the origin. For a closed surface the total does not depend on the origin: a unit cube gives
    // 6.
    double sum = 0.0;
    for (const auto& t : triangles) {
        const Vector3 &a = p[t[0]], &b = p[t[1]], &c = p[t[2]];
        sum += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
    }
    return sum;
}

Triangles ObjectTriangles(const Model3dsObject& object) {
    Triangles out;
    // Only the first three entries of each face are used as its corners.
    for (const auto& f : object.faces) out.push_back({f[0], f[1], f[2]});
    return out;
}

struct FigureCase {
    const char* name;
    Md2ModelData (*build)();
    // World height of a file point is placementY + scale × file z. The triangle bounds give a
    // range for the figure's size.
    float placementY; // the demo's position and scale for this figure
    float scale;
    size_t minTriangles;
    size_t maxTriangles;
};

const FigureCase kFigures[] = {
    {"vader", VaderFigure::Build, -21.8f, 0.35f, 800, 2000},
    {"r2d2", DroidFigure::Build, -25.4f, 0.2f, 300, 2000},
};

class FigureTest : public ::testing::TestWithParam<FigureCase> {};

TEST_P(FigureTest, IsClosedAndWoundClockwiseInEveryFrame) {
    const Md2File file = DecodeMd2(Md2Writer::Encode(GetParam().build()));
    ASSERT_FALSE(file.frames.empty());
    EXPECT_GE(file.triangles.size(), GetParam().minTriangles);
    EXPECT_LE(file.triangles.size(), GetParam().maxTriangles);
    ExpectClosed(file.triangles, GetParam().name);
    // The engine's MD2 vertex normals are the negated edge cross products:
    // they point out of a surface wound clockwise seen from outside.
    for (const auto& frame : file.frames) EXPECT_LT(SignedVolume(file.triangles, frame), 0.0);
}

TEST_P(FigureTest, StandsOnTheFloorAtItsPlacement) {
    const Md2File file = DecodeMd2(Md2Writer::Encode(GetParam().build()));
    // File Z is the engine's up axis; the demo's floor is at world y -30.
    for (size_t f = 0; f < file.frames.size(); ++f) {
        float lowest = 1e9f, highest = -1e9f;
        for (const Vector3& p : file.frames[f]) {
            lowest = std::min(lowest, p.z);
            highest = std::max(highest, p.z);
        }
        // For vader, -21.8 + 0.35 × lowest = -30 puts the lowest file z near -23.43. For r2d2,
        // -25.4 + 0.2 × lowest = -30 gives -23.
        EXPECT_NEAR(GetParam().placementY + GetParam().scale * lowest, SceneMeshes::kFloorWorldY, 0.05f)
            << file.frameNames[f];
        // The figure must also stand more than 8 world units tall in every frame.
        EXPECT_GT(GetParam().scale * (highest - lowest), 8.0f) << file.frameNames[f];
    }
}

TEST_P(FigureTest, FramesAreNamedStandThenRun) {
    const Md2File file = DecodeMd2(Md2Writer::Encode(GetParam().build()));
    std::vector<std::string> expected;
    // The literal "0" gives stand01 to stand08 and run01 to run09; it holds only while the numbers
    // stay single-digit.
    for (int i = 1; i <= 8; ++i) expected.push_back("stand0" + std::to_string(i));
    for (int i = 1; i <= 9; ++i) expected.push_back("run0" + std::to_string(i));
    EXPECT_EQ(file.frameNames, expected);
}

// Instances are named after the figure, so failures read FigureTest.…/vader or …/r2d2.
INSTANTIATE_TEST_SUITE_P(Figures, FigureTest, ::testing::ValuesIn(kFigures),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(SceneMeshesTest, CubeHasSideOneAroundItsOriginAndFacesOutwards) {
    const Model3dsScene scene = SceneMeshes::Cube("stone.dds");
    ASSERT_EQ(scene.objects.size(), 1u);
    const Model3dsObject& cube = scene.objects[0];
    EXPECT_EQ(cube.faces.size(), 12u);
    // Every vertex lies on the cube's surface, where its largest absolute coordinate is 0.5.
    for (const Vector3& v : cube.vertices) {
        EXPECT_FLOAT_EQ(std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}), 0.5f);
    }
    EXPECT_NEAR(SignedVolume(ObjectTriangles(cube), cube.vertices), 6.0, 1e-5); // six times 1 x 1 x 1
    // One texture coordinate per vertex.
    EXPECT_EQ(cube.texCoords.size(), cube.vertices.size());
}

TEST(SceneMeshesTest, RingsAreClosedOutwardTubesRestingOnTheBlock) {
    const Model3dsScene scene = SceneMeshes::Rings("brass.dds");
    ASSERT_EQ(scene.objects.size(), 3u);
    float lowest = 1e9f;
    for (const Model3dsObject& ring : scene.objects) {
        ExpectClosed(ObjectTriangles(ring), ring.name);
        // The rings must have positive volume, counter-clockwise from outside, unlike the MD2
        // figures above.
        EXPECT_GT(SignedVolume(ObjectTriangles(ring), ring.vertices), 0.0) << ring.name;
        for (const Vector3& v : ring.vertices) lowest = std::min(lowest, v.y);
    }
    // The rings are scaled by 2 at the origin; the block below (centre y -26,
    // height 8) has its top at y -22.
    EXPECT_NEAR(2.0f * lowest, -22.0f, 0.01f);
}

TEST(SceneMeshesTest, SurroundingsFloorLiesAtTheFloorHeightAndFacesUp) {
    const Model3dsScene scene = SceneMeshes::Surroundings("floor.jpg", "wall.bmp");
    ASSERT_EQ(scene.objects.size(), 2u);
    const Model3dsObject& floor = scene.objects[0];
    ASSERT_GE(floor.faces.size(), 2u);
    const auto& f = floor.faces[0];
    const Vector3 &a = floor.vertices[f[0]], &b = floor.vertices[f[1]], &c = floor.vertices[f[2]];
    // Floor vertices are scaled by 9 in the scene, so a world floor at -30 needs a.y ≈ -3.33. Only
    // the first face is checked.
    EXPECT_FLOAT_EQ(9.0f * a.y, SceneMeshes::kFloorWorldY);
    // Counter-clockwise seen from above: the cross product of the edges points up.
    const float ny = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
    EXPECT_GT(ny, 0.0f);
    EXPECT_EQ(scene.materials[0].textureFile, "floor.jpg");
    EXPECT_EQ(scene.materials[1].textureFile, "wall.bmp");
}

// Walks a 3DS chunk tree: every child lies inside its parent and the
// children of a container fill it exactly.
void ExpectChunksNest(ByteReader r, int depth) {
    using Id = ThreeDsChunkId;
    static const Id kContainers[] = {Id::Primary, Id::Editor, Id::Material, Id::DiffuseColour, Id::TextureMap,
                                     Id::TriangleMesh};
    while (!r.AtEnd()) {
        const auto id = static_cast<Id>(r.U16le());
        const uint32_t length = r.U32le();
        ASSERT_GE(length, 6u);
        ASSERT_TRUE(r.Has(length - 6)) << "chunk " << std::hex << static_cast<unsigned>(id) << " runs past its parent";
        ByteReader body = r.Sub(length - 6);
        if (std::find(std::begin(kContainers), std::end(kContainers), id) != std::end(kContainers))
            ExpectChunksNest(body, depth + 1);
        if (id == Id::Object) { // named object: its name, then sub-chunks
            // The object name ends at its zero byte, and the sub-chunks start right after it.
            while (!body.AtEnd() && body.U8() != 0) {
            }
            ExpectChunksNest(body, depth + 1);
        }
    }
    EXPECT_FALSE(r.Failed());
}

TEST(Model3dsWriterTest, ChunksOfTheDemoMeshesNest) {
    for (const Model3dsScene& scene : {SceneMeshes::Cube("stone.dds"), SceneMeshes::Surroundings("f.jpg", "w.bmp"),
                                       SceneMeshes::Rings("brass.dds")}) {
        const std::vector<uint8_t> bytes = Model3dsWriter::Encode(scene);
        ASSERT_FALSE(bytes.empty());
        ExpectChunksNest(ByteReader(bytes.data(), bytes.size()), 0);
    }
}

// Vertex index 3 with only three vertices; an empty result is how the writer refuses.
TEST(Model3dsWriterTest, RefusesIndicesOutsideTheVertexList) {
    Model3dsScene scene;
    Model3dsObject object;
    object.vertices = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
    object.faces = {{0, 1, 3}};
    scene.objects.push_back(object);
    EXPECT_TRUE(Model3dsWriter::Encode(scene).empty());
}

TEST(Md2WriterTest, RefusesFramesOfDifferentSizesAndBadIndices) {
    Md2ModelData model;
    model.texCoords = {0, 0};
    // Six values per triangle: three vertex indices, then three texture-coordinate indices.
    // texCoords holds one (s, t) pair.
    model.triangles = {0, 1, 2, 0, 0, 0};
    model.frames = {{"a01", {Vector3(), Vector3(1, 0, 0), Vector3(0, 1, 0)}}};
    EXPECT_FALSE(Md2Writer::Encode(model).empty());
    // A second frame with one vertex against three in the first must be refused.
    model.frames.push_back({"a02", {Vector3()}});
    EXPECT_TRUE(Md2Writer::Encode(model).empty());
    model.frames.pop_back();
    model.triangles[5] = 1; // texture coordinate 1 of 1
    EXPECT_TRUE(Md2Writer::Encode(model).empty());
}

#ifdef HERON_HAVE_ASSIMP
struct AssimpCounts {
    unsigned meshes = 0, faces = 0, vertices = 0;
};

// The hint is the format's extension, and flag 0 asks for no post-processing. A null scene leaves
// every count at zero, which makes the comparisons fail.
AssimpCounts ReadWithAssimp(const std::vector<uint8_t>& bytes, const char* hint) {
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(), 0, hint);
    AssimpCounts counts;
    if (!scene) return counts;
    counts.meshes = scene->mNumMeshes;
    for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
        counts.faces += scene->mMeshes[i]->mNumFaces;
        counts.vertices += scene->mMeshes[i]->mNumVertices;
    }
    return counts;
}
#endif

TEST(AssimpAgreementTest, FiguresHaveTheTrianglesWeWrote) {
#ifndef HERON_HAVE_ASSIMP
    GTEST_SKIP() << "assimp not found at configure time";
#else
    for (const FigureCase& figure : kFigures) {
        const Md2ModelData model = figure.build();
        const AssimpCounts counts = ReadWithAssimp(Md2Writer::Encode(model), "md2");
        // Six indices per triangle, so faces = size / 6.
        EXPECT_EQ(counts.faces, model.triangles.size() / 6) << figure.name;
        // assimp gives every triangle its own three corners.
        EXPECT_EQ(counts.vertices, 3 * counts.faces) << figure.name;
    }
#endif
}

TEST(AssimpAgreementTest, MeshesHaveTheFacesWeWrote) {
#ifndef HERON_HAVE_ASSIMP
    GTEST_SKIP() << "assimp not found at configure time";
#else
    for (const Model3dsScene& scene : {SceneMeshes::Cube("stone.dds"), SceneMeshes::Surroundings("f.jpg", "w.bmp"),
                                       SceneMeshes::Rings("brass.dds")}) {
        size_t faces = 0;
        for (const Model3dsObject& o : scene.objects) faces += o.faces.size();
        const AssimpCounts counts = ReadWithAssimp(Model3dsWriter::Encode(scene), "3ds");
        EXPECT_EQ(counts.meshes, scene.objects.size());
        EXPECT_EQ(counts.faces, faces);
        // As with the figures, each face comes back with three corners of its own.
        EXPECT_EQ(counts.vertices, 3 * faces);
    }
#endif
}

} // namespace
