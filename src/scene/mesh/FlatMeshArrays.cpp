/*
 * Unrolls an indexed sub-object into per-corner arrays, three corners per face. Shared vertices
 * are duplicated with their normal and, when textured, their texture coordinate.
 */
#include "scene/mesh/FlatMeshArrays.h"

#include <cstddef>

FlatMeshArrays ExpandToFlatArrays(const SubObject& object) {
    FlatMeshArrays flat;
    // Reserving the exact corner count avoids reallocation while the arrays are filled.
    size_t corners = 3 * object.faces.size();
    flat.positions.reserve(corners);
    flat.normals.reserve(corners);
    if (object.hasTexture) flat.texCoords.reserve(corners);
    for (const Face& face : object.faces) {
        for (int32_t i : face.vertexIndex) {
            flat.positions.push_back(object.vertices[i]);
            flat.normals.push_back(object.normals[i]);
            if (object.hasTexture) flat.texCoords.push_back(object.texCoords[i]);
        }
    }
    return flat;
}
