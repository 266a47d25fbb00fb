#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "formats/model/XmlModelError.h"
#include "formats/xml/XmlElement.h"
#include "scene/math/Vector3.h"

// The engine's own model format, an XML document:
//   <HeronModelFormat>
//     <model name numsubobjects nummaterials>
//       <material name opacity> <ambient r g b a/> <diffuse .../> <specular .../>
//                               <texture colormap/> (optional) </material> ...
//       <object name numvertices numfaces> <position x y z/> <orientation angle x y z/>
//         <vertex x y z u0 v0 u1 v1 u2 v2 u3 v3 r g b a/> ...  (u0 optional)
//         <face a b c d materialindex/> ...                      (d, materialindex optional)
// These records hold what it describes; drawing lives with the GL model kind.

// Handle of a material without a colour map.
constexpr uint32_t kXmlNoTexture = 0xFFFFFFFF;
// index[3] of a triangle.
constexpr uint32_t kXmlNoIndex = 0xFFFFFFFF;
// materialIndex of a face that names no material.
constexpr uint32_t kXmlNoMaterial = 0xFFFFFFFF;

struct XmlColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

struct XmlMaterial {
    std::string name;
    std::string colorMap;  // image file name, empty without a texture element
    XmlColor ambient;
    XmlColor diffuse;
    XmlColor specular;
    uint32_t textureHandle = kXmlNoTexture;
    float opacity = 0.0f;
};

struct XmlVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    // u0 == -1 means the vertex has no texture coordinate.
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f, u2 = 0.0f, v2 = 0.0f, u3 = 0.0f, v3 = 0.0f;
    float reserved[2] = {0.0f, 0.0f};
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

struct XmlFace {
    // Every index is below the object's vertex count; index[3] is kXmlNoIndex
    // for a triangle.
    uint32_t index[4] = {0, 0, 0, kXmlNoIndex};
    // Below the model's material count, or kXmlNoMaterial.
    uint32_t materialIndex = kXmlNoMaterial;
    uint32_t reserved[3] = {0, 0, 0};
    Vector3 normal;
};

struct XmlSubObject {
    uint32_t numVertices = 0;
    uint32_t numFaces = 0;
    std::string name;
    std::vector<XmlVertex> vertices;
    std::vector<XmlFace> faces;
    Vector3 position;
    float angle = 0.0f;  // degrees, about `axis`
    Vector3 axis;
    Vector3 boundsMin;
    Vector3 boundsMax;
};

struct XmlModel {
    // Loads a colour map by file name and answers its texture handle.
    using TextureLoader = std::function<uint32_t(const std::string& fileName)>;

    std::string name;
    std::string fileName;
    uint32_t numSubObjects = 0;
    uint32_t numMaterials = 0;
    std::vector<XmlMaterial> materials;
    std::vector<XmlSubObject> subObjects;
    Vector3 boundsMin;
    Vector3 boundsMax;

    // Opens `path`, decodes it and loads each material's colour map through
    // `loadTexture` (without one, colour maps keep kXmlNoTexture). False when
    // the file cannot be read or parsed (the parser's message on standard
    // error, warnings included), and when a required attribute is missing or
    // an index points nowhere (the model's message on standard output).
    // Nothing ends the program.
    bool Load(const std::string& path, const TextureLoader& loadTexture = {});
    // Fills the model from a parsed <HeronModelFormat> element, printing
    // nothing and loading no texture; everything but fileName is replaced.
    // A refused model keeps what was read up to the refusal (the refused
    // object included), which Load reports before it empties the model.
    DecodeResult<XmlModelError> Decode(const XmlElement& root);
};

// The first sub-object (the one that casts the model's shadow) as plain
// triangles: its corners' positions, and three corner indices per triangle,
// each quad split into its corners (0, 1, 2) and (2, 3, 0). Empty for a
// model without sub-objects.
struct XmlTriangles {
    std::vector<Vector3> positions;
    std::vector<uint32_t> corners;
};
XmlTriangles FirstSubObjectTriangles(const XmlModel& model);
