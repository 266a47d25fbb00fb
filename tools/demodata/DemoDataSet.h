#pragma once
#include <string>
#include <vector>

// Writes the demo's whole Data/ tree: the two MD2 figures with their PCX
// skins, the three 3DS meshes with their material maps (a baseline JPEG, a
// BMP and two DDS files, named so the engine's by-name dispatch picks those
// readers), a sample model in the engine's XML format with its texture
// (not loaded by the demo), the font sheet, the mouse pointer, the logo and
// the GUI example's pictures and sprite frames. The output
// depends only on the code and the font files: byte-identical on every run.
class DemoDataSet {
public:
    struct Fonts {
        std::string mono;     // regular monospaced face: font set 0
        std::string monoBold; // bold monospaced face: font set 1
        std::string sans;     // logo subtitle
        std::string sansBold; // logo title
    };

    // The faces of Debian's fonts-dejavu-core in the given folder.
    static Fonts DejaVu(const std::string& folder);
    // The files written, relative to the Data folder, in writing order.
    static std::vector<std::string> Files();
    // Writes every file under dataRoot (created as needed); prints a line
    // on standard error for each file that fails and answers false then.
    static bool Write(const std::string& dataRoot, const Fonts& fonts);
};
