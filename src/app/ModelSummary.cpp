/*
 * Gathers a loaded model's counts, bounds, animations and material problems from the object's MD2,
 * 3DS or XML data, choosing the reader by the object's kind. Lines then turns these into text: a
 * header, the counts, the size, the animations wrapped to kLineWidth, one line per material and
 * any notes added. The constructor does all the reading, so a summary is fixed once built.
 */
#include "app/ModelSummary.h"

#include <cstdio>

#include "formats/model/XmlModel.h"
#include "scene/gl/GameObject3D.h"
#include "scene/gl/Md2Model.h"
#include "scene/gl/Model3ds.h"
#include "scene/gl/XmlFormatModel.h"

namespace {

// The problem text for a texture whose handle is 0.
const char* const kFailed = "failed to load";

// Output longer than 127 characters is cut off, since snprintf always ends the buffer. Callers
// pass 0 for the arguments their format does not use.
std::string Format(const char* format, double a, double b, double c) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Items joined by ", " into indented lines of at most width characters.
void AppendWrapped(std::vector<std::string>& lines, const std::vector<std::string>& items, size_t width) {
    // Each item brings its own leading space, so every wrapped line starts with two spaces.
    std::string line = " ";
    for (size_t i = 0; i < items.size(); ++i) {
        std::string item = " " + items[i] + (i + 1 < items.size() ? "," : "");
        // The size() > 1 test stops an empty line from being pushed when a single item is wider
        // than width; such an item ends up alone on an overlong line.
        if (line.size() + item.size() > width && line.size() > 1) {
            lines.push_back(line);
            line = " ";
        }
        line += item;
    }
    if (line.size() > 1) lines.push_back(line);
}

}  // namespace

// fileName is whatever follows the last '/', so a path that uses backslashes keeps its full text.
// The reader is chosen by the object's kind, not by fileKind, and any kind other than Md2 or Xml
// is read as 3DS.
ModelSummary::ModelSummary(const GameObject3D& object, const std::string& path, ModelFileKind fileKind,
                           double milliseconds)
    : kind(fileKind), loadMs(milliseconds) {
    size_t slash = path.find_last_of('/');
    fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    if (object.GetKind() == GameObject3D::Md2Kind)
        ReadMd2(object);
    else if (object.GetKind() == GameObject3D::XmlKind)
        ReadXml(object);
    else
        Read3ds(object);
}

void ModelSummary::ReadMd2(const GameObject3D& object) {
    const Md2Model* model = object.GetMd2Model();
    // Without a model every count stays at zero, so the caller's zero-face check rejects it.
    if (!model) return;
    const ModelData& data = model->GetData();
    // Frames after the first share its faces and texture coordinates.
    if (!data.subObjects.empty()) {
        // The faces and vertices of a single frame are counted, not the total over all frames.
        faces = data.subObjects[0].numFaces;
        vertices = data.subObjects[0].numVertices;
    }
    parts = static_cast<int32_t>(data.subObjects.size());
    // The pose the file shows first; other animations may lie down or leap.
    if (!data.subObjects.empty()) bounds = Box(data.subObjects[0].boundsMin, data.subObjects[0].boundsMax);
    openEdges = model->GetOpenEdges();
    animations = data.animations;
    for (const Material& material : data.materials)
        materials.push_back({"skin", material.textureFile, model->GetSkinTexture() == 0 ? kFailed : ""});
}

void ModelSummary::Read3ds(const GameObject3D& object) {
    const Model3ds* model = object.GetModel3ds();
    if (!model) return;
    const ModelData& data = model->GetData();
    for (const SubObject& part : data.subObjects) {
        faces += part.numFaces;
        vertices += part.numVertices;
        // Parts with no vertices are skipped, so their bounds never widen the box.
        if (part.numVertices > 0) bounds.Grow(Box(part.boundsMin, part.boundsMax));
    }
    parts = static_cast<int32_t>(data.subObjects.size());
    openEdges = model->GetOpenEdges();
    for (size_t i = 0; i < data.materials.size(); ++i) {
        const Material& material = data.materials[i];
        std::string problem;
        // The slot limit is checked first, so GetTexture is never asked for an index past the
        // model's slots.
        if (material.textureFile[0] != '\0' && i >= Model3ds::kTextureSlots)
            problem = "past the model's " + std::to_string(Model3ds::kTextureSlots) + " texture slots";
        else if (material.textureFile[0] != '\0' && model->GetTexture(i) == 0)
            problem = kFailed;
        materials.push_back({material.name, material.textureFile, problem});
    }
}

void ModelSummary::ReadXml(const GameObject3D& object) {
    const XmlFormatModel* holder = object.GetXmlModel();
    const XmlModel* model = holder ? holder->GetModel() : nullptr;
    if (!model) return;
    for (const XmlSubObject& part : model->subObjects) {
        faces += static_cast<int32_t>(part.faces.size());
        vertices += static_cast<int32_t>(part.vertices.size());
        if (!part.vertices.empty()) bounds.Grow(Box(part.boundsMin, part.boundsMax));
    }
    parts = static_cast<int32_t>(model->subObjects.size());
    // holder is non-null here, because model could only be non-null through it.
    openEdges = holder->GetOpenEdges();
    // A colour map that did not load has the handle 0.
    for (const XmlMaterial& material : model->materials)
        materials.push_back(
            {material.name, material.colorMap, !material.colorMap.empty() && material.textureHandle == 0 ? kFailed : ""});
}

std::string ModelSummary::AnimationLabel(const AnimationRange& animation) {
    // A run plays from its start up to the frame before its end.
    int32_t last = animation.endFrame > animation.startFrame ? animation.endFrame - 1 : animation.startFrame;
    return std::string(animation.name) + " " + std::to_string(animation.startFrame) + "-" + std::to_string(last);
}

std::vector<std::string> ModelSummary::Lines() const {
    std::vector<std::string> lines;
    lines.push_back(fileName + ": " + ModelFileKindName(kind) + Format(", loaded in %.1f ms", loadMs, 0, 0));
    // For MD2 the parts count frames, and for other kinds it counts objects, as the constructor
    // filled it.
    const char* partName = kind == ModelFileKind::Md2 ? "Frames" : "Objects";
    lines.push_back("Faces: " + std::to_string(faces) + "   Vertices: " + std::to_string(vertices) + "   " + partName +
                    ": " + std::to_string(parts) + "   Open edges: " + std::to_string(openEdges));
    // A model whose parts all lack vertices keeps an empty box, and the size line is left out.
    if (!bounds.IsEmpty())
        lines.push_back(Format(kind == ModelFileKind::Md2 ? "Size: %.4g x %.4g x %.4g (first frame)" : "Size: %.4g x %.4g x %.4g",
                               bounds.max.x - bounds.min.x, bounds.max.y - bounds.min.y, bounds.max.z - bounds.min.z));
    if (animations.empty()) {
        lines.push_back("Animations: none");
    } else {
        lines.push_back("Animations: " + std::to_string(animations.size()));
        std::vector<std::string> labels;
        for (const AnimationRange& animation : animations) labels.push_back(AnimationLabel(animation));
        AppendWrapped(lines, labels, kLineWidth);
    }
    lines.push_back("Materials: " + std::to_string(materials.size()));
    for (const MaterialLine& material : materials) {
        std::string line = "  " + material.name + ": ";
        if (material.texture.empty())
            line += "no texture";
        else
            line += material.texture + (material.problem.empty() ? "" : " (" + material.problem + ")");
        lines.push_back(line);
    }
    // Notes always come last, after the materials.
    lines.insert(lines.end(), notes.begin(), notes.end());
    return lines;
}
