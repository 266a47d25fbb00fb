/*
 * Builds a fixed table in which each entry pairs a path under the Data folder with a function that
 * builds the content and writes it in one format: PNG, BMP, PCX, JPEG, DDS, TGA, MD2, 3DS or the
 * XML model. Entries() builds the table once. Files() reads only its paths, and Write walks the
 * same table, creating parent folders and calling each writer with the fonts. Because both read
 * one table, the listed files and the written files share one order. A failing entry is reported
 * and marks the run failed, but the remaining entries are still written.
 */
#include "demodata/DemoDataSet.h"

#include <cstdio>
#include <filesystem>
#include <functional>

#include "demodata/DemoTextures.h"
#include "demodata/DroidFigure.h"
#include "demodata/FontSheet.h"
#include "demodata/GuiImages.h"
#include "demodata/OverlayImages.h"
#include "demodata/Palette.h"
#include "demodata/SceneMeshes.h"
#include "demodata/VaderFigure.h"
#include "demodata/ViewerData.h"
#include "demodata/XmlSampleModel.h"
#include "formats/io/PngWriter.h"
#include "writers/BmpWriter.h"
#include "writers/DdsWriter.h"
#include "writers/JpegWriter.h"
#include "writers/Md2Writer.h"
#include "writers/Model3dsWriter.h"
#include "writers/PcxWriter.h"
#include "writers/TgaWriter.h"

namespace {

// The quality passed to JpegWriter for floor.jpg.
constexpr int kJpegQuality = 90;

// Writes four channels per pixel (RGBA); an image of width 0 answers false instead of writing.
bool WritePng(const std::string& path, const RgbaImage& image) {
    return image.width > 0 && PngWriter::Write(path, image.width, image.height, 4, image.pixels.data());
}

// One output file. path is relative to the data root; write receives the full path and the fonts
// and returns false on failure.
struct Entry {
    std::string path;
    std::function<bool(const std::string&, const DemoDataSet::Fonts&)> write;
};

// The GUI example's pictures and its numbered sprite frames.
void AddGuiEntries(std::vector<Entry>& entries) {
    using F = DemoDataSet::Fonts;
    entries.push_back({"Gui/panel.png", [](const std::string& p, const F&) { return WritePng(p, GuiImages::Panel()); }});
    entries.push_back({"Gui/dragCursor.png", [](const std::string& p, const F&) { return WritePng(p, GuiImages::DragCursor()); }});
    entries.push_back({"Gui/lamp.png", [](const std::string& p, const F&) { return WritePng(p, GuiImages::Lamp()); }});
    // Frames are numbered from 1; each lambda captures its own i, so it renders only that frame.
    for (uint32_t i = 1; i <= GuiImages::kGemFrames; ++i)
        entries.push_back({"Gui/gem" + std::to_string(i) + ".png", [i](const std::string& p, const F&) {
                               return WritePng(p, GuiImages::GemFrame(i, GuiImages::kGemFrames));
                           }});
    // The cubes in each of their colours, each naming its own map.
    for (uint32_t i = 1; i <= GuiImages::kCubeColours; ++i) {
        const std::string cube = "Gui/cube" + std::to_string(i);
        // Each cube mesh names its map by the bare name of the bitmap written beside it; e.g. i =
        // 2 gives Gui/cube2.3DS, which refers to "cube2.bmp", and Gui/cube2.bmp.
        entries.push_back({cube + ".3DS", [i](const std::string& p, const F&) {
                               return Model3dsWriter::Write(p, SceneMeshes::Cube(("cube" + std::to_string(i) + ".bmp").c_str()));
                           }});
        entries.push_back({cube + ".bmp", [i](const std::string& p, const F&) { return BmpWriter::Write(p, GuiImages::CubeFace(i)); }});
    }
    // All off frames are listed before all on frames: switchOff1..N, then switchOn1..N.
    for (bool on : {false, true})
        for (uint32_t i = 1; i <= GuiImages::kSwitchFrames; ++i)
            entries.push_back({std::string(on ? "Gui/switchOn" : "Gui/switchOff") + std::to_string(i) + ".png",
                               [on, i](const std::string& p, const F&) {
                                   return WritePng(p, GuiImages::SwitchFrame(on, i, GuiImages::kSwitchFrames));
                               }});
}

// Material map names: the engine picks a reader by the first of "bmp",
// "pcx", "dds", "jpg" found anywhere in the path.
const std::vector<Entry>& Entries() {
    using F = DemoDataSet::Fonts;
    // A function-local static, so the lambda runs once on the first call and later calls reuse the
    // table; the language makes that first initialisation thread-safe.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> list = {
        {"Models/MD2/vader/tris.md2", [](const std::string& p, const F&) { return Md2Writer::Write(p, VaderFigure::Build()); }},
        {"Models/MD2/vader/DarthVader.pcx",
         [](const std::string& p, const F&) { return PcxWriter::WriteIndexed(p, Palette::Quantize(DemoTextures::VaderSkin())); }},
        {"Models/MD2/r2d2/tris.md2", [](const std::string& p, const F&) { return Md2Writer::Write(p, DroidFigure::Build()); }},
        {"Models/MD2/r2d2/r2d2.pcx", [](const std::string& p, const F&) { return PcxWriter::WriteRgb(p, DemoTextures::DroidSkin()); }},
        {"Models/demo/kocka.3DS", [](const std::string& p, const F&) { return Model3dsWriter::Write(p, SceneMeshes::Cube("stone.dds")); }},
        {"Models/demo/26_okolie.3DS",
         [](const std::string& p, const F&) {
             // The floor and wall map names match the floor.jpg and wall.bmp entries below.
             return Model3dsWriter::Write(p, SceneMeshes::Surroundings("floor.jpg", "wall.bmp"));
         }},
        {"Models/demo/3anuloid.3DS", [](const std::string& p, const F&) { return Model3dsWriter::Write(p, SceneMeshes::Rings("brass.dds")); }},
        {"Models/demo/floor.jpg",
         [](const std::string& p, const F&) { return JpegWriter::Write(p, DemoTextures::FloorTiles(), kJpegQuality); }},
        {"Models/demo/wall.bmp", [](const std::string& p, const F&) { return BmpWriter::Write(p, DemoTextures::WallBricks()); }},
        {"Models/demo/stone.dds",
         [](const std::string& p, const F&) { return DdsWriter::Write(p, DemoTextures::StoneBlock(), DxtFormat::Dxt1, true); }},
        {"Models/demo/brass.dds",
         [](const std::string& p, const F&) { return DdsWriter::Write(p, DemoTextures::BrushedBrass(), DxtFormat::Dxt5, true); }},
        // The engine opens a colour map by its name as written, from the
        // working folder: the run folder, above Data/.
        {"Models/xml/sample.xml",
         [](const std::string& p, const F&) { return XmlSampleModel::Write(p, "Data/Models/xml/sample.bmp"); }},
        {"Models/xml/sample.bmp", [](const std::string& p, const F&) { return BmpWriter::Write(p, XmlSampleModel::Boards()); }},
        {"Font/font.tga",
         [](const std::string& p, const F& f) { return TgaWriter::Write(p, FontSheet::Build(f.mono, f.monoBold), true); }},
        {"MousePointer.png", [](const std::string& p, const F&) { return WritePng(p, OverlayImages::MousePointer()); }},
        {"Logo/e3dlogo.png",
         [](const std::string& p, const F& f) { return WritePng(p, OverlayImages::Logo(f.sansBold, f.sans)); }},
        // The ground of the model viewer and the GUI example (its map found
        // beside it), and the skin of a figure without one.
        {"Ground/ground.3DS", [](const std::string& p, const F&) { return Model3dsWriter::Write(p, ViewerData::Ground("ground.bmp")); }},
        {"Ground/ground.bmp", [](const std::string& p, const F&) { return BmpWriter::Write(p, ViewerData::GroundChecker()); }},
        {"Viewer/plainSkin.bmp", [](const std::string& p, const F&) { return BmpWriter::Write(p, ViewerData::PlainSkin()); }},
        };
        // The GUI entries are appended after the fixed list, so they come last in Files() order.
        AddGuiEntries(list);
        return list;
    }();
    return entries;
}

} // namespace

// Only joins four file names onto folder with "/". Nothing is checked here; a missing font shows
// up when an entry that uses the fonts fails to write.
DemoDataSet::Fonts DemoDataSet::DejaVu(const std::string& folder) {
    return {folder + "/DejaVuSansMono.ttf", folder + "/DejaVuSansMono-Bold.ttf", folder + "/DejaVuSans.ttf",
            folder + "/DejaVuSans-Bold.ttf"};
}

// Copies the paths in table order; nothing is built or written.
std::vector<std::string> DemoDataSet::Files() {
    std::vector<std::string> files;
    for (const Entry& e : Entries()) files.push_back(e.path);
    return files;
}

// Goes on after a failure so that one run reports every failing file; ok becomes false if any
// entry fails.
bool DemoDataSet::Write(const std::string& dataRoot, const Fonts& fonts) {
    bool ok = true;
    for (const Entry& e : Entries()) {
        const std::filesystem::path path = std::filesystem::path(dataRoot) / e.path;
        std::error_code error;
        // The error_code form reports a folder that cannot be made as a failed entry instead of
        // throwing; an existing folder is not an error.
        std::filesystem::create_directories(path.parent_path(), error);
        if (error || !e.write(path.string(), fonts)) {
            std::fprintf(stderr, "Unable to write %s\n", path.string().c_str());
            ok = false;
        }
    }
    return ok;
}
