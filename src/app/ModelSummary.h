#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "formats/model/ModelFileKind.h"
#include "scene/mesh/AnimationRange.h"
#include "scene/math/Box.h"

class GameObject3D;

// What a user checks first about a loaded model: its faces, vertices, key
// frames or objects, open edges, size, animations with the frames they play,
// and its materials with their textures, naming any that failed to load.
// The viewer prints it on the console once and shows it over the scene.
class ModelSummary {
public:
    // Lines longer than this are wrapped (lists) or cut (names) on screen.
    static constexpr size_t kLineWidth = 84;

    ModelSummary() = default;
    // object holds the model read from path as kind, in loadMs milliseconds.
    ModelSummary(const GameObject3D& object, const std::string& path, ModelFileKind kind, double loadMs);

    int32_t Faces() const { return faces; }
    // The model's box in its own units (in the engine's axes); a figure's
    // in its first key frame.
    const Box& Bounds() const { return bounds; }
    const std::vector<AnimationRange>& Animations() const { return animations; }
    // "stand 0-39": the name and the first and last key frame it plays.
    static std::string AnimationLabel(const AnimationRange& animation);

    // Adds a line after the materials.
    void AddNote(const std::string& note) { notes.push_back(note); }
    std::vector<std::string> Lines() const;

private:
    struct MaterialLine {
        std::string name;
        // Empty for a material without a texture.
        std::string texture;
        // Why the texture is not drawn; empty when it is.
        std::string problem;
    };

    void ReadMd2(const GameObject3D& object);
    void Read3ds(const GameObject3D& object);
    void ReadXml(const GameObject3D& object);

    std::string fileName;
    ModelFileKind kind = ModelFileKind::Unknown;
    double loadMs = 0.0;
    int32_t faces = 0;
    int32_t vertices = 0;
    // MD2: key frames; 3DS and XML: objects.
    int32_t parts = 0;
    uint32_t openEdges = 0;
    Box bounds;
    std::vector<AnimationRange> animations;
    std::vector<MaterialLine> materials;
    std::vector<std::string> notes;
};
