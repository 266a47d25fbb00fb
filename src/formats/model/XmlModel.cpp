/*
 * Reads a model from an XML document into materials and sub-objects, reporting what it read on the
 * console. Load opens the file and calls Decode. Decode reads the model element's name and counts,
 * then its materials, then its objects, and finally the bounding boxes. Materials must come first,
 * because each face's material index is checked against how many were read. On a refusal, Load
 * prints the message and resets the model to empty, keeping only fileName. FirstSubObjectTriangles
 * turns the first object into a flat triangle list.
 */
#include "formats/model/XmlModel.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "formats/io/Console.h"
#include "formats/xml/xmlParser.h"
#include "scene/math/Box.h"
#include "scene/math/VectorMath.h"
#include "scene/mesh/MeshMeasures.h"

namespace {

using Error = XmlModelError;
using Result = DecodeResult<XmlModelError>;

// The colour elements of a material, where each goes, and the refusal for
// each of their r, g, b, a attributes.
struct ColorElement {
    const char* name;
    // A pointer to member, so ReadMaterial writes each colour through material.*kind.color in one
    // loop.
    XmlColor XmlMaterial::*color;
    // Indexed like the r, g, b, a channels in ReadColor.
    Error missing[4];
};
// The table's order is the order of the checks: a missing ambient attribute is reported before any
// diffuse or specular one.
const ColorElement kColorElements[] = {
    {"ambient", &XmlMaterial::ambient, {Error::NoAmbientR, Error::NoAmbientG, Error::NoAmbientB, Error::NoAmbientA}},
    {"diffuse", &XmlMaterial::diffuse, {Error::NoDiffuseR, Error::NoDiffuseG, Error::NoDiffuseB, Error::NoDiffuseA}},
    {"specular", &XmlMaterial::specular,
     {Error::NoSpecularR, Error::NoSpecularG, Error::NoSpecularB, Error::NoSpecularA}},
};

// Leading digits as an int, like atoi but without its overflow; absent or
// non-numeric text reads 0.
int ReadInt(const char* text) {
    if (!text) return 0;
    // strtol stops at the first non-digit, so "12abc" reads 12. Values beyond int are clamped; for
    // example, "3000000000" gives INT_MAX.
    long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// strtof reads a non-numeric text as 0.
float ReadFloat(const char* text) { return text ? std::strtof(text, nullptr) : 0.0f; }

// A count from the file, never more than the elements really present.
uint32_t ReadCount(const char* text, int present) {
    // A negative text wraps to a large unsigned value, so the number present is taken instead. For
    // example, "-1" with 5 elements gives 5, and "10" with 3 present gives 3.
    uint32_t count = static_cast<uint32_t>(ReadInt(text));
    return count < static_cast<uint32_t>(present) ? count : static_cast<uint32_t>(present);
}

// Reads a required attribute of `element`; a missing one (or one without a
// value) refuses the model with `why`, at the element, or at `holder` when
// the element itself is missing.
bool Required(const XmlElement& element, const XmlElement& holder, const char* attribute, Error why,
              const char*& value, Result& result) {
    value = element.Attribute(attribute);
    if (value) return true;
    // An empty element, one that was not found, is reported at holder's offset instead of its own.
    result = {why, element.IsEmpty() ? holder.Offset() : element.Offset()};
    return false;
}

bool RequiredFloat(const XmlElement& element, const XmlElement& holder, const char* attribute, Error why,
                   float& out, Result& result) {
    const char* value;
    if (!Required(element, holder, attribute, why, value, result)) return false;
    out = ReadFloat(value);
    return true;
}

bool ReadColor(const XmlElement& material, const ColorElement& kind, XmlColor& color, Result& result) {
    XmlElement element = material.Child(kind.name);
    // Kept in the same order as kind.missing, so the first absent channel picks its own error.
    float* channels[4] = {&color.r, &color.g, &color.b, &color.a};
    const char* names[4] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i)
        if (!RequiredFloat(element, material, names[i], kind.missing[i], *channels[i], result)) return false;
    return true;
}

// A material without a texture element has no colour map; the load step
// warns about it.
bool ReadMaterial(const XmlElement& element, const XmlElement& model, XmlMaterial& material, Result& result) {
    const char* name;
    // Checked in the order name, opacity, colours, then texture; the first one missing decides the
    // error.
    if (!Required(element, model, "name", Error::NoMaterialName, name, result)) return false;
    material.name = name;
    if (!RequiredFloat(element, model, "opacity", Error::NoOpacity, material.opacity, result)) return false;
    for (const ColorElement& kind : kColorElements)
        if (!ReadColor(element, kind, material.*kind.color, result)) return false;
    // Set before the texture test, so a material without a texture keeps kXmlNoTexture unless Load
    // replaces it.
    material.textureHandle = kXmlNoTexture;
    XmlElement texture = element.Child("texture");
    if (texture.IsEmpty()) return true;
    const char* colorMap;
    if (!Required(texture, element, "colormap", Error::NoColorMap, colorMap, result)) return false;
    material.colorMap = colorMap;
    return true;
}

void ReadVertex(const XmlElement& element, XmlVertex& v) {
    v.x = ReadFloat(element.Attribute("x"));
    v.y = ReadFloat(element.Attribute("y"));
    v.z = ReadFloat(element.Attribute("z"));
    const char* u0 = element.Attribute("u0");
    // A missing u0 reads -1, unlike the other missing attributes, which read 0.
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
    // Called only after ReadFace has accepted the face, so every index used here is below the
    // vertex count.
    return UnitOrZero(TriangleNormal(Position(vertices[face.index[0]]), Position(vertices[face.index[1]]),
                                     Position(vertices[face.index[2]])));
}

bool ReadFace(const XmlElement& element, uint32_t vertexCount, uint32_t materialCount, XmlFace& face,
              Result& result) {
    // A negative index wraps to a large unsigned value and fails the range test below; for
    // example, a="-1" refuses the face with BadFaceIndex.
    face.index[0] = static_cast<uint32_t>(ReadInt(element.Attribute("a")));
    face.index[1] = static_cast<uint32_t>(ReadInt(element.Attribute("b")));
    face.index[2] = static_cast<uint32_t>(ReadInt(element.Attribute("c")));
    const char* d = element.Attribute("d");
    face.index[3] = d ? static_cast<uint32_t>(ReadInt(d)) : kXmlNoIndex;
    for (int i = 0; i < 4; ++i) {
        if (face.index[i] < vertexCount || (i == 3 && face.index[i] == kXmlNoIndex)) continue;
        result = {Error::BadFaceIndex, element.Offset()};
        return false;
    }
    const char* material = element.Attribute("materialindex");
    // An absent materialindex takes kXmlNoMaterial unchecked; a present one must be below
    // materialCount, so with no materials any present index refuses the face.
    face.materialIndex = material ? static_cast<uint32_t>(ReadInt(material)) : kXmlNoMaterial;
    if (material && face.materialIndex >= materialCount) {
        result = {Error::BadMaterialIndex, element.Offset()};
        return false;
    }
    return true;
}

bool ReadObject(const XmlElement& element, uint32_t materialCount, XmlSubObject& object, Result& result) {
    const char* name = element.Attribute("name");
    object.name = name ? name : "";
    // The counts are clamped to the children present, so the loops below never ask for more vertex
    // or face elements than exist.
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
    cursor = 0;
    for (XmlFace& face : object.faces) {
        if (!ReadFace(element.Child("face", &cursor), object.numVertices, materialCount, face, result)) return false;
        // The normal is computed only after ReadFace has accepted the indices; a refused face
        // leaves this face and the later ones at their defaults.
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
    XmlParseResult parse;
    XmlElement root = OpenFileOrReport(path.c_str(), "HeronModelFormat", &parse);
    // A parse failure returns before Decode, leaving an empty model with only fileName set.
    if (parse.error != XmlError::None) return false;
    // On refusal, Decode keeps the materials and objects read so far, so the loops below report
    // them up to the failing one.
    const Result result = Decode(root);
    // What was read is reported in document order, up to a refusal: each
    // material's colour map (loaded only for a model that is kept), then
    // each object's face count.
    for (XmlMaterial& material : materials) {
        if (material.colorMap.empty())
            Console::Write(ConsoleLevel::Warning, ConsoleStream::Out, "\nWARNING: No colormap information found.");
        else if (result.Ok() && loadTexture)
            material.textureHandle = loadTexture(material.colorMap);
    }
    // Also printed for a refused model, including the object whose face refused it.
    for (const XmlSubObject& object : subObjects) Console::Info("\nNum of faces: %d", static_cast<int>(object.numFaces));
    if (result.Ok()) return true;
    Console::Write(ConsoleLevel::Error, ConsoleStream::Out, XmlModelMessage(result, fileName));
    *this = XmlModel();
    fileName = path;
    return false;
}

DecodeResult<XmlModelError> XmlModel::Decode(const XmlElement& root) {
    // Decode resets the model too, so the path is saved first; the reset would clear it.
    std::string path = fileName;
    *this = XmlModel();
    fileName = path;
    Result result;

    XmlElement model = root.Child("model");
    const char* modelName;
    const char* subObjectCount;
    const char* materialCount;
    // The checks short-circuit, so the first missing attribute decides the error; it is reported
    // at root when the model element itself is missing.
    if (!Required(model, root, "name", Error::NoModelName, modelName, result) ||
        !Required(model, root, "numsubobjects", Error::NoSubObjectCount, subObjectCount, result) ||
        !Required(model, root, "nummaterials", Error::NoMaterialCount, materialCount, result))
        return result;
    name = modelName;
    // A material element that is not there lacks its required name, which
    // refuses the file; missing objects are simply not read.
    numMaterials = ReadCount(materialCount, model.ChildCount("material") + 1);
    numSubObjects = ReadCount(subObjectCount, model.ChildCount("object"));

    int cursor = 0;
    for (uint32_t i = 0; i < numMaterials; ++i) {
        XmlMaterial material;
        // Each material is built locally and kept only once it is complete, so a refused material
        // is not stored.
        if (!ReadMaterial(model.Child("material", &cursor), model, material, result)) return result;
        materials.push_back(material);
    }
    cursor = 0;
    subObjects.resize(numSubObjects);
    for (size_t i = 0; i < subObjects.size(); ++i) {
        // numMaterials is passed so that face material indices are checked against the materials
        // read above.
        if (!ReadObject(model.Child("object", &cursor), numMaterials, subObjects[i], result)) {
            // Trimming to i + 1 keeps the failing object, with its faces partly read, so Load can
            // still report its face count.
            subObjects.resize(i + 1);
            return result;
        }
    }

    const Box start = StartingBounds();
    Box whole = start;
    for (XmlSubObject& object : subObjects) {
        // Each object's box starts from StartingBounds, so an object without vertices keeps that
        // starting box as its bounds.
        Box box = start;
        for (const XmlVertex& v : object.vertices) box.Grow(Position(v));
        object.boundsMin = box.min;
        object.boundsMax = box.max;
        whole.Grow(box);
    }
    boundsMin = whole.min;
    boundsMax = whole.max;
    return result;
}

// Only the first sub-object is used; the others are ignored.
XmlTriangles FirstSubObjectTriangles(const XmlModel& model) {
    XmlTriangles mesh;
    if (model.subObjects.empty()) return mesh;
    const XmlSubObject& object = model.subObjects[0];
    mesh.positions.reserve(object.vertices.size());
    for (const XmlVertex& v : object.vertices) mesh.positions.push_back(Vector3(v.x, v.y, v.z));
    for (const XmlFace& face : object.faces) {
        // Each face gives the triangle a, b, c, and a face with a fourth index adds c, d, a,
        // sharing the diagonal a–c. For example, face (0, 1, 2, 3) gives 0, 1, 2 and 2, 3, 0.
        mesh.corners.insert(mesh.corners.end(), {face.index[0], face.index[1], face.index[2]});
        if (face.index[3] != kXmlNoIndex)
            mesh.corners.insert(mesh.corners.end(), {face.index[2], face.index[3], face.index[0]});
    }
    return mesh;
}
