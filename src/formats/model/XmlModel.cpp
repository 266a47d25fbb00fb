#include "formats/model/XmlModel.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "formats/image/DecodeMessage.h"
#include "formats/xml/xmlParser.h"
#include "scene/math/VectorMath.h"

namespace {

const char* const kInvalidFaceIndex =
    "\nface index out of range in the xml! Not a valid Heron Engine Model file!";
const char* const kInvalidMaterialIndex =
    "\nmaterialindex out of range in the xml! Not a valid Heron Engine Model file!";

// Messages for the colour elements, r g b a in order. The misspelt "gb" of the
// diffuse blue is the engine's own wording.
struct ColorElement {
    const char* name;
    const char* missing[4];
};
const ColorElement kColorElements[] = {
    {"ambient",
     {"\nr attribute not found in the ambient tag! Not a valid Heron Engine Model file!",
      "\ng attribute not found in the ambient tag! Not a valid Heron Engine Model file!",
      "\nb attribute not found in the ambient tag! Not a valid Heron Engine Model file!",
      "\na attribute not found in the ambient tag! Not a valid Heron Engine Model file!"}},
    {"diffuse",
     {"\nr attribute not found in the diffuse tag! Not a valid Heron Engine Model file!",
      "\ng attribute not found in the diffuse tag! Not a valid Heron Engine Model file!",
      "\ngb attribute not found in the diffuse tag! Not a valid Heron Engine Model file!",
      "\na attribute not found in the diffuse tag! Not a valid Heron Engine Model file!"}},
    {"specular",
     {"\nr attribute not found in the specular tag! Not a valid Heron Engine Model file!",
      "\ng attribute not found in the specular tag! Not a valid Heron Engine Model file!",
      "\nb attribute not found in the specular tag! Not a valid Heron Engine Model file!",
      "\na attribute not found in the specular tag! Not a valid Heron Engine Model file!"}},
};

// Leading digits as an int, like atoi but without its overflow; absent or
// non-numeric text reads 0.
int ReadInt(const char* text) {
    if (!text) return 0;
    long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float ReadFloat(const char* text) { return text ? std::strtof(text, nullptr) : 0.0f; }

// A count from the file, never more than the elements really present.
uint32_t ReadCount(const char* text, int present) {
    uint32_t count = static_cast<uint32_t>(ReadInt(text));
    return count < static_cast<uint32_t>(present) ? count : static_cast<uint32_t>(present);
}

// Reads a required attribute; prints `message` when it is missing (or has no
// value). Refusals are printed without their line end: Decode ends the line
// with the file's name.
bool Required(const XmlElement& element, const char* attribute, const char* message, const char*& value) {
    value = element.Attribute(attribute);
    if (value) return true;
    std::fputs(message, stdout);
    return false;
}

bool RequiredFloat(const XmlElement& element, const char* attribute, const char* message, float& out) {
    const char* value;
    if (!Required(element, attribute, message, value)) return false;
    out = ReadFloat(value);
    return true;
}

bool ReadColor(const XmlElement& material, const ColorElement& kind, XmlColor& color) {
    XmlElement element = material.Child(kind.name);
    return RequiredFloat(element, "r", kind.missing[0], color.r) &&
           RequiredFloat(element, "g", kind.missing[1], color.g) &&
           RequiredFloat(element, "b", kind.missing[2], color.b) &&
           RequiredFloat(element, "a", kind.missing[3], color.a);
}

bool ReadMaterial(const XmlElement& element, const XmlModel::TextureLoader& loadTexture, XmlMaterial& material) {
    const char* name;
    if (!Required(element, "name", "\nname tag not found in material tag! Not a valid Heron Engine Model file!", name))
        return false;
    material.name = name;
    if (!RequiredFloat(element, "opacity",
                       "\nopacity attribute not found in material tag! Not a valid Heron Engine Model file!",
                       material.opacity))
        return false;
    if (!ReadColor(element, kColorElements[0], material.ambient) ||
        !ReadColor(element, kColorElements[1], material.diffuse) ||
        !ReadColor(element, kColorElements[2], material.specular))
        return false;
    XmlElement texture = element.Child("texture");
    if (texture.IsEmpty()) {
        std::printf("\nWARNING: No colormap information found.");
        material.colorMap.clear();
        material.textureHandle = kXmlNoTexture;
        return true;
    }
    const char* colorMap;
    if (!Required(texture, "colormap",
                  "\ncolormap attribute not found in the texture tag! Not a valid Heron Engine Model file!", colorMap))
        return false;
    material.colorMap = colorMap;
    material.textureHandle = loadTexture ? loadTexture(material.colorMap) : kXmlNoTexture;
    return true;
}

void ReadVertex(const XmlElement& element, XmlVertex& v) {
    v.x = ReadFloat(element.Attribute("x"));
    v.y = ReadFloat(element.Attribute("y"));
    v.z = ReadFloat(element.Attribute("z"));
    const char* u0 = element.Attribute("u0");
    v.u0 = u0 ? ReadFloat(u0) : -1.0f;
    v.u1 = ReadFloat(element.Attribute("u1"));
    v.u2 = ReadFloat(element.Attribute("u2"));
    v.u3 = ReadFloat(element.Attribute("u3"));
    v.v0 = ReadFloat(element.Attribute("v0"));
    v.v1 = ReadFloat(element.Attribute("v1"));
    v.v2 = ReadFloat(element.Attribute("v2"));
    v.v3 = ReadFloat(element.Attribute("v3"));
    v.r = ReadFloat(element.Attribute("r"));
    v.g = ReadFloat(element.Attribute("g"));
    v.b = ReadFloat(element.Attribute("b"));
    v.a = ReadFloat(element.Attribute("a"));
}

Vector3 Position(const XmlVertex& v) { return Vector3(v.x, v.y, v.z); }

// Unit normal of the first three corners; (0, 0, 0) for a degenerate face.
Vector3 FaceNormal(const XmlFace& face, const std::vector<XmlVertex>& vertices) {
    Vector3 a = Position(vertices[face.index[0]]);
    Vector3 n = CrossProduct(SubtractVectors(Position(vertices[face.index[1]]), a),
                             SubtractVectors(Position(vertices[face.index[2]]), a));
    float length = VectorLength(n);
    return length != 0.0f ? DivideVector(n, length) : n;
}

bool ReadFace(const XmlElement& element, uint32_t vertexCount, uint32_t materialCount, XmlFace& face) {
    face.index[0] = static_cast<uint32_t>(ReadInt(element.Attribute("a")));
    face.index[1] = static_cast<uint32_t>(ReadInt(element.Attribute("b")));
    face.index[2] = static_cast<uint32_t>(ReadInt(element.Attribute("c")));
    const char* d = element.Attribute("d");
    face.index[3] = d ? static_cast<uint32_t>(ReadInt(d)) : kXmlNoIndex;
    for (int i = 0; i < 4; ++i) {
        if (face.index[i] < vertexCount || (i == 3 && face.index[i] == kXmlNoIndex)) continue;
        std::fputs(kInvalidFaceIndex, stdout);
        return false;
    }
    const char* material = element.Attribute("materialindex");
    face.materialIndex = material ? static_cast<uint32_t>(ReadInt(material)) : kXmlNoMaterial;
    if (material && face.materialIndex >= materialCount) {
        std::fputs(kInvalidMaterialIndex, stdout);
        return false;
    }
    return true;
}

void GrowBounds(Vector3& low, Vector3& high, Vector3 p) {
    if (p.x < low.x) low.x = p.x;
    if (p.y < low.y) low.y = p.y;
    if (p.z < low.z) low.z = p.z;
    if (p.x > high.x) high.x = p.x;
    if (p.y > high.y) high.y = p.y;
    if (p.z > high.z) high.z = p.z;
}

bool ReadObject(const XmlElement& element, uint32_t materialCount, XmlSubObject& object) {
    const char* name = element.Attribute("name");
    object.name = name ? name : "";
    object.numVertices = ReadCount(element.Attribute("numvertices"), element.ChildCount("vertex"));
    object.numFaces = ReadCount(element.Attribute("numfaces"), element.ChildCount("face"));
    XmlElement position = element.Child("position");
    object.position = Vector3(ReadFloat(position.Attribute("x")), ReadFloat(position.Attribute("y")),
                              ReadFloat(position.Attribute("z")));
    XmlElement orientation = element.Child("orientation");
    object.angle = ReadFloat(orientation.Attribute("angle"));
    object.axis = Vector3(ReadFloat(orientation.Attribute("x")), ReadFloat(orientation.Attribute("y")),
                          ReadFloat(orientation.Attribute("z")));

    object.vertices.resize(object.numVertices);
    int cursor = 0;
    for (XmlVertex& vertex : object.vertices) ReadVertex(element.Child("vertex", &cursor), vertex);

    object.faces.resize(object.numFaces);
    std::printf("\nNum of faces: %d", static_cast<int>(object.numFaces));
    cursor = 0;
    for (XmlFace& face : object.faces) {
        if (!ReadFace(element.Child("face", &cursor), object.numVertices, materialCount, face)) return false;
        face.normal = FaceNormal(face, object.vertices);
    }
    return true;
}

}  // namespace

bool XmlModel::Load(const std::string& path, const TextureLoader& loadTexture) {
    *this = XmlModel();
    fileName = path;
    // A model that cannot be read is reported and refused; the program,
    // and its window, carry on without it.
    XmlParseResult result;
    XmlElement root = OpenFileOrReport(path.c_str(), "HeronModelFormat", &result);
    if (result.error != XmlError::None) return false;
    return Decode(root, loadTexture);
}

bool XmlModel::Decode(const XmlElement& root, const TextureLoader& loadTexture) {
    std::string path = fileName;
    *this = XmlModel();
    fileName = path;
    // Ends the refusal line that a helper began, naming the file when known.
    auto refuse = [this] {
        std::fputs(NameFileInMessage("\n", fileName).c_str(), stdout);
        return false;
    };

    XmlElement model = root.Child("model");
    const char* modelName;
    const char* subObjectCount;
    const char* materialCount;
    if (!Required(model, "name", "\nModel Name not found in the xml! Not a valid Heron Engine Model file!",
                  modelName) ||
        !Required(model, "numsubobjects",
                  "\nnumsubobjects tag not found in the xml! Not a valid Heron Engine Model file!", subObjectCount) ||
        !Required(model, "nummaterials",
                  "\nnummaterials tag not found in the xml! Not a valid Heron Engine Model file!", materialCount))
        return refuse();
    name = modelName;
    // A material element that is not there lacks its required name, which
    // refuses the file; missing objects are simply not read.
    numMaterials = ReadCount(materialCount, model.ChildCount("material") + 1);
    numSubObjects = ReadCount(subObjectCount, model.ChildCount("object"));

    int cursor = 0;
    for (uint32_t i = 0; i < numMaterials; ++i) {
        XmlMaterial material;
        if (!ReadMaterial(model.Child("material", &cursor), loadTexture, material)) return refuse();
        materials.push_back(material);
    }
    cursor = 0;
    subObjects.resize(numSubObjects);
    for (XmlSubObject& object : subObjects)
        if (!ReadObject(model.Child("object", &cursor), numMaterials, object)) return refuse();

    boundsMin = Vector3(999999.0f, 999999.0f, 999999.0f);
    boundsMax = Vector3(-999999.0f, -999999.0f, -999999.0f);
    for (XmlSubObject& object : subObjects) {
        object.boundsMin = Vector3(999999.0f, 999999.0f, 999999.0f);
        object.boundsMax = Vector3(-999999.0f, -999999.0f, -999999.0f);
        for (const XmlVertex& v : object.vertices) {
            GrowBounds(object.boundsMin, object.boundsMax, Position(v));
            GrowBounds(boundsMin, boundsMax, Position(v));
        }
    }
    return true;
}

XmlTriangles FirstSubObjectTriangles(const XmlModel& model) {
    XmlTriangles mesh;
    if (model.subObjects.empty()) return mesh;
    const XmlSubObject& object = model.subObjects[0];
    mesh.positions.reserve(object.vertices.size());
    for (const XmlVertex& v : object.vertices) mesh.positions.push_back(Vector3(v.x, v.y, v.z));
    for (const XmlFace& face : object.faces) {
        mesh.corners.insert(mesh.corners.end(), {face.index[0], face.index[1], face.index[2]});
        if (face.index[3] != kXmlNoIndex)
            mesh.corners.insert(mesh.corners.end(), {face.index[2], face.index[3], face.index[0]});
    }
    return mesh;
}
