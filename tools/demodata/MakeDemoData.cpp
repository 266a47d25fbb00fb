// MakeDemoData DATA_FOLDER [FONT_FOLDER]
// Writes the demo's Data/ tree into DATA_FOLDER, with the DejaVu faces from
// FONT_FOLDER (Debian's fonts-dejavu-core folder when left out).
#include <cstdio>

#include "demodata/DemoDataSet.h"

#ifndef HERON_FONT_DIR
#define HERON_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER [FONT_FOLDER]\n", argv[0]);
        return 2;
    }
    const DemoDataSet::Fonts fonts = DemoDataSet::DejaVu(argc == 3 ? argv[2] : HERON_FONT_DIR);
    return DemoDataSet::Write(argv[1], fonts) ? 0 : 1;
}
