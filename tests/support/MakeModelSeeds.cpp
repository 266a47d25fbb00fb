// Writes the small MD2 and 3DS files that seed the model fuzzers:
//   MakeModelSeeds <fuzz/corpus folder>
// writes Md2/*.md2 and Model3ds/*.3ds under it.
#include <cstdio>
#include <string>
#include <vector>

#include "Md2Writer.h"
#include "ThreeDsWriter.h"

namespace {

// Writes the whole buffer in one call. It returns true only when every byte was written and the
// close also succeeded.
bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose is evaluated before ok is tested, so the file is closed even after a short write.
    return std::fclose(file) == 0 && ok;
}

// Builds four vertices and four triangles, every triangle using texture coordinates 0 to 2, and
// three frames sharing those vertices. stand02 stretches z by a scale of 1.5, and run1 shifts x by
// 4.
Md2Contents Pyramid() {
    Md2Contents md2;
    md2.texCoords = {{0, 0}, {128, 0}, {64, 128}};
    md2.triangles = {{0, 1, 2, 0, 1, 2}, {0, 2, 3, 0, 1, 2}, {0, 3, 1, 0, 1, 2}, {1, 3, 2, 0, 1, 2}};
    Md2FrameContents a;
    a.name = "stand01";
    a.vertices = {{0, 0, 40}, {20, 0, 0}, {0, 20, 0}, {20, 20, 0}};
    Md2FrameContents b = a;
    b.name = "stand02";
    b.scale[2] = 1.5f;
    Md2FrameContents c = a;
    c.name = "run1";
    c.translate[0] = 4.0f;
    md2.frames = {a, b, c};
    return md2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeModelSeeds <corpus folder>\n");
        return 1;
    }
    std::string root = argv[1];
    using namespace threeds;

    Md2Contents untextured = Pyramid();
    // The triangles still carry texture indices 0 to 2 after this clear. The padding of 8 bytes
    // adds 8 to every frame record and to frameSize.
    untextured.texCoords.clear();
    untextured.framePadding = 8;

    // Four vertices, four faces all assigned to Wood, and one texture coordinate per vertex.
    Bytes tetra = Join({Vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}),
                        Faces({{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}}, FaceMaterial("Wood", 4)),
                        TexCoords({{0, 0}, {1, 0}, {0, 1}, {1, 1}})});
    Bytes textured = File(Join({MaterialChunk("Wood", "wood.bmp", ByteColour(120, 80, 40)), ObjectChunk("tetra", tetra)}));
    // Holds a material with an empty texture name, a float colour and a gamma chunk of three 1.0
    // floats, then a one-triangle object. It ends with an object whose only chunk is id 0x4700
    // holding 32 zero bytes.
    Bytes floats = File(Join({MaterialChunk("Paint", "", Join({FloatColour(0.2f, 0.4f, 0.6f), Chunk(Id::ColourFloatGamma, ByteWriter().F32(1).F32(1).F32(1).Data())})),
                              ObjectChunk("plain", Join({Vertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}),
                                                         Faces({{0, 1, 2}}, FaceMaterial("Paint", 1))})),
                              ObjectChunk("camera", Chunk(0x4700, ByteWriter().Zeros(32).Data()))}),
                        4);

    // The && chain stops at the first failed write. fopen does not create folders, so Md2 and
    // Model3ds must already exist under the root.
    bool ok = Write(root + "/Md2/pyramid.md2", WriteMd2(Pyramid())) &&
              Write(root + "/Md2/untextured.md2", WriteMd2(untextured)) &&
              Write(root + "/Model3ds/textured.3ds", textured) && Write(root + "/Model3ds/floats.3ds", floats);
    if (!ok) std::fprintf(stderr, "cannot write the seeds under %s\n", root.c_str());
    return ok ? 0 : 1;
}
