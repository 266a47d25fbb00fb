/*
 * Writes a small house model as an XML element tree. Corner and face tables hold the geometry.
 * Document adds two materials, then one object with its vertices and faces, and Write saves that
 * tree. Boards paints a 64 x 64 board texture for the first material.
 */
#include "demodata/XmlSampleModel.h"

#include <cstdio>
#include <iterator>

namespace {

// A position and a vertex colour.
struct Corner {
    float x, y, z;
    float r, g, b;
};

// The floor square, the top of the walls, the ridge point.
const Corner kCorners[] = {
    {-1, 0, -1, 0.9f, 0.85f, 0.7f}, {1, 0, -1, 0.9f, 0.85f, 0.7f},
    {1, 0, 1, 0.9f, 0.85f, 0.7f},   {-1, 0, 1, 0.9f, 0.85f, 0.7f},
    {-1, 1.5f, -1, 0.8f, 0.7f, 0.55f}, {1, 1.5f, -1, 0.8f, 0.7f, 0.55f},
    {1, 1.5f, 1, 0.8f, 0.7f, 0.55f},   {-1, 1.5f, 1, 0.8f, 0.7f, 0.55f},
    {0, 2.5f, 0, 0.7f, 0.15f, 0.1f},
};
// The ridge's index in kCorners; this is the only vertex written without u0 and v0.
constexpr int kRidge = 8;

// a to d index kCorners. material indexes the materials in the order Document adds them: 0 boards,
// 1 roof.
struct FaceCorners {
    int a, b, c, d;  // d -1: a triangle
    int material;
};
// Walls front, right, back, left; the floor; the roof front, right, back, left.
const FaceCorners kFaces[] = {
    {3, 2, 6, 7, 0}, {2, 1, 5, 6, 0}, {1, 0, 4, 5, 0}, {0, 3, 7, 4, 0}, {0, 1, 2, 3, 1},
    {7, 6, 8, -1, 1}, {6, 5, 8, -1, 1}, {5, 4, 8, -1, 1}, {4, 7, 8, -1, 1},
};

// %g gives the short form: 1 becomes "1" and 0.85f becomes "0.85".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

void Set(XmlElement& element, const char* name, float value) {
    element.AddAttribute(name, Number(value).c_str());
}

void AddColor(XmlElement& material, const char* name, float r, float g, float b) {
    XmlElement color = material.AddChild(name);
    Set(color, "r", r);
    Set(color, "g", g);
    Set(color, "b", b);
    // Every colour is written fully opaque.
    Set(color, "a", 1);
}

void AddMaterial(XmlElement& model, const char* name, const std::string& colorMap) {
    XmlElement material = model.AddChild("material");
    material.AddAttribute("name", name);
    Set(material, "opacity", 1);
    AddColor(material, "ambient", 0.2f, 0.2f, 0.2f);
    AddColor(material, "diffuse", 0.8f, 0.8f, 0.8f);
    AddColor(material, "specular", 0, 0, 0);
    // The roof is passed an empty map, so only the boards can get a texture element.
    if (!colorMap.empty()) material.AddChild("texture").AddAttribute("colormap", colorMap.c_str());
}

// The boards run round the house: u follows x + z, which changes by 2 along
// every wall; v climbs the wall. The ridge point has no texture coordinate.
void AddVertex(XmlElement& object, const Corner& c, bool textured) {
    XmlElement vertex = object.AddChild("vertex");
    Set(vertex, "x", c.x);
    Set(vertex, "y", c.y);
    Set(vertex, "z", c.z);
    if (textured) {
        // Corner 3 (-1, 0, 1) gets u 0 and corner 2 (1, 0, 1) gets u 2. v is 0 at the floor and 1
        // at the top of the walls.
        Set(vertex, "u0", c.x + c.z);
        Set(vertex, "v0", c.y / 1.5f);
    }
    // The other texture coordinate sets are always written as 0.
    for (const char* unused : {"u1", "v1", "u2", "v2", "u3", "v3"}) Set(vertex, unused, 0);
    Set(vertex, "r", c.r);
    Set(vertex, "g", c.g);
    Set(vertex, "b", c.b);
    Set(vertex, "a", 1);
}

}  // namespace

XmlElement XmlSampleModel::Document(const std::string& colorMap) {
    XmlElement root = XmlElement::CreateElement("HeronModelFormat");
    XmlElement model = root.AddChild("model");
    model.AddAttribute("name", "sample house");
    // These counts are fixed and match the one object and the two AddMaterial calls.
    model.AddAttribute("numsubobjects", "1");
    model.AddAttribute("nummaterials", "2");
    AddMaterial(model, "boards", colorMap);
    AddMaterial(model, "roof", "");

    XmlElement object = model.AddChild("object");
    object.AddAttribute("name", "house");
    // The counts come from the tables themselves, 9 and 9, so they track any edit to them.
    object.AddAttribute("numvertices", std::to_string(std::size(kCorners)).c_str());
    object.AddAttribute("numfaces", std::to_string(std::size(kFaces)).c_str());
    XmlElement position = object.AddChild("position");
    for (const char* axis : {"x", "y", "z"}) Set(position, axis, 0);
    XmlElement orientation = object.AddChild("orientation");
    // Zero angle about +y: the object is not turned.
    Set(orientation, "angle", 0);
    Set(orientation, "x", 0);
    Set(orientation, "y", 1);
    Set(orientation, "z", 0);
    for (int i = 0; i < static_cast<int>(std::size(kCorners)); ++i) AddVertex(object, kCorners[i], i != kRidge);
    for (const FaceCorners& f : kFaces) {
        XmlElement face = object.AddChild("face");
        face.AddAttribute("a", std::to_string(f.a).c_str());
        face.AddAttribute("b", std::to_string(f.b).c_str());
        face.AddAttribute("c", std::to_string(f.c).c_str());
        // Only quads get a fourth corner; the roof triangles mark theirs with -1.
        if (f.d >= 0) face.AddAttribute("d", std::to_string(f.d).c_str());
        face.AddAttribute("materialindex", std::to_string(f.material).c_str());
    }
    return root;
}

bool XmlSampleModel::Write(const std::string& path, const std::string& colorMap) {
    // True only when saving reports XmlError::None.
    return Document(colorMap).SaveToFile(path.c_str()) == XmlError::None;
}

RgbaImage XmlSampleModel::Boards() {
    RgbaImage image(64, 64);
    for (uint32_t y = 0; y < image.height; ++y) {
        // Four 16-row boards, with the last row of each drawn as a dark seam.
        uint32_t board = y / 16;
        bool seam = y % 16 == 15;
        // A darker grain line every few rows, and each board its own shade.
        int grain = (y % 16) % 5 == 2 ? 14 : 0;
        // Board shades are 0, 8, 16 and 24 for boards 0 to 3. For example, row 18 is board 1 with
        // grain, so its red is 180 - 8 - 14 = 158.
        int shade = static_cast<int>((board * 37) % 4) * 8;
        for (uint32_t x = 0; x < image.width; ++x) {
            uint8_t* p = image.At(x, y);
            p[0] = static_cast<uint8_t>(seam ? 70 : 180 - shade - grain);
            p[1] = static_cast<uint8_t>(seam ? 45 : 130 - shade - grain);
            p[2] = static_cast<uint8_t>(seam ? 25 : 80 - shade / 2 - grain);
            p[3] = 255;
        }
    }
    return image;
}
