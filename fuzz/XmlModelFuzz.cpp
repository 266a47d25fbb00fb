// Decodes arbitrary documents as engine XML models; whatever loads must keep
// every face index inside its vertex list and every material index inside
// the material list.
#include <cstdint>
#include <string>

#include "formats/model/XmlModel.h"
#include "formats/xml/xmlParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64 * 1024) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    XmlElement root = ParseText(text.c_str(), "HeronModelFormat");
    XmlModel model;
    if (!model.Decode(root).Ok()) return 0;
    for (const XmlSubObject& object : model.subObjects) {
        if (object.vertices.size() != object.numVertices || object.faces.size() != object.numFaces) __builtin_trap();
        for (const XmlFace& face : object.faces) {
            for (int i = 0; i < 4; ++i)
                if (face.index[i] >= object.numVertices && !(i == 3 && face.index[i] == kXmlNoIndex)) __builtin_trap();
            if (face.materialIndex >= model.materials.size() && face.materialIndex != kXmlNoMaterial) __builtin_trap();
        }
    }
    return 0;
}
