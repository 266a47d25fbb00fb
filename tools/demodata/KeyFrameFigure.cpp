/*
 * Collects rigid parts with their skin cells, then records each pose as one MD2 frame. Each frame
 * holds every part's placed vertices, concatenated in part order. ToMd2 uses the same order to
 * offset each part's triangle indices, so frames and triangles line up vertex for vertex.
 */
#include "demodata/KeyFrameFigure.h"

#include <algorithm>
#include <cmath>

size_t KeyFrameFigure::AddPart(SurfaceMesh mesh, SkinCell cell) {
    parts_.push_back({std::move(mesh), cell});
    return parts_.size() - 1;
}

void KeyFrameFigure::AddFrame(const std::string& name, const std::vector<Placement>& placements, float groundZ) {
    Md2FrameData frame;
    frame.name = name;
    for (size_t i = 0; i < parts_.size() && i < placements.size(); ++i) {
        for (const Vector3& p : parts_[i].mesh.positions) frame.positions.push_back(placements[i].Apply(p));
    }
    // The whole frame is shifted by one amount: a lowest z of -25 with groundZ -23 lifts every
    // vertex by 2.
    float lowest = frame.positions.empty() ? groundZ : frame.positions[0].z;
    for (const Vector3& p : frame.positions) lowest = std::min(lowest, p.z);
    for (Vector3& p : frame.positions) p.z += groundZ - lowest;
    frames_.push_back(std::move(frame));
}

Md2ModelData KeyFrameFigure::ToMd2(const std::string& skinName) const {
    Md2ModelData model;
    model.skinWidth = skinWidth_;
    model.skinHeight = skinHeight_;
    model.skins.push_back(skinName);
    model.frames = frames_;
    uint16_t vertexBase = 0, texBase = 0;
    for (const Part& part : parts_) {
        const SkinCell& c = part.cell;
        for (const Vector2& t : part.mesh.texCoords) {
            // Half a pixel inside the cell, so filtering stays within it.
            model.texCoords.push_back(static_cast<int16_t>(std::lround(c.x + 0.5f + t.x * (c.width - 1))));
            // Image rows run downward, so t.y is flipped.
            model.texCoords.push_back(static_cast<int16_t>(std::lround(c.y + 0.5f + (1.0f - t.y) * (c.height - 1))));
        }
        // MD2 triangles run clockwise seen from outside: the engine's MD2
        // normals are the negated cross product of the first two edges.
        for (const SurfaceMesh::Triangle& tri : part.mesh.triangles) {
            // Listing corners 0, 2, 1 reverses each triangle's winding.
            for (int k : {0, 2, 1}) model.triangles.push_back(static_cast<uint16_t>(vertexBase + tri.vertex[k]));
            for (int k : {0, 2, 1}) model.triangles.push_back(static_cast<uint16_t>(texBase + tri.texCoord[k]));
        }
        // Each later part's indices are offset by the vertex and texture-coordinate counts of all
        // parts before it.
        vertexBase = static_cast<uint16_t>(vertexBase + part.mesh.positions.size());
        texBase = static_cast<uint16_t>(texBase + part.mesh.texCoords.size());
    }
    return model;
}
