#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Race.h"
#include "formats/io/FileData.h"

class TempFolder;

// The races of each reader against its peers, on the files they are
// measured with. Each answers an empty list, with a message on the standard
// error stream, when its files cannot be had.

// Generated pictures of every sampling (made with ImageMagick and cjpeg in
// `folder`): the engine against libjpeg-turbo and stb_image.
std::vector<Race> JpegRaces(const TempFolder& folder);
// A generated 20 MB engine model and COLLADA and Ogre files of
// assimp-testmodels: the engine against pugixml and tinyxml2.
std::vector<Race> XmlRaces();
// sydney.md2 and faerie.md2 with all their key frames: the engine against
// Irrlicht 1.8 and assimp.
std::vector<Race> Md2Races();
// 3DS files of assimp-testmodels: the engine against assimp and lib3ds.
std::vector<Race> ThreeDsRaces();

// The folder of Debian's assimp-testmodels.
inline const char* const kTestModels = "/usr/share/assimp/models/";

// The bytes of a file of that folder, shared by a race's contenders; null,
// with a message naming the format that needs it, when it cannot be read.
inline std::shared_ptr<std::vector<uint8_t>> TestModelBytes(const char* format, const std::string& file) {
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    if (ReadFileData(kTestModels + file, *bytes)) return bytes;
    std::fprintf(stderr, "%s races need %s%s (assimp-testmodels)\n", format, kTestModels, file.c_str());
    return nullptr;
}
