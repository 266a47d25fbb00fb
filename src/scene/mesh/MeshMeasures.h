#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/math/Box.h"
#include "scene/mesh/Face.h"
#include "scene/mesh/ModelData.h"
#include "scene/mesh/SubObject.h"

// Measures the model readers take of a freshly read mesh.

// Vertex normals of meshes that share one face list, as the key frames of an
// MD2 model share frame 0's: each vertex's normal is the mean of the
// unnormalised normals (p0 - p2) x (p2 - p1) of every face using it, negated
// when `negate` is set, then scaled to unit length. A vertex that no face
// uses, or whose face normals sum to zero, gets a zero normal. The faces'
// corners and the count of faces at each vertex are taken once, and the
// sums reuse one buffer, so a mesh costs no allocation but its normals.
// Every face index must be below vertexCount.
class VertexNormalBuilder {
public:
    VertexNormalBuilder(const std::vector<Face>& faces, size_t vertexCount, bool negate);

    // `vertices` holds the vertexCount positions of one mesh. Four lanes at a
    // time where SSE2 is there.
    void Build(const std::vector<Vector3>& vertices, std::vector<Vector3>& normals);
    // The same in plain float arithmetic, as machines without SSE2 run it:
    // callable everywhere so that tests hold the two forms to each other.
    void BuildPortable(const std::vector<Vector3>& vertices, std::vector<Vector3>& normals);

private:
    // A position or a sum in four lanes, the last one unused.
    struct alignas(16) Lanes {
        float x, y, z, w;
    };

    std::vector<int32_t> corners_;  // three vertex indices per face
    std::vector<float> divisors_;   // per vertex: faces using it, negated for `negate`; 0 for none
    std::vector<Lanes> sums_;
    std::vector<Lanes> positions_;
};

// The normals of one mesh: a builder used once.
void ComputeVertexNormals(SubObject& mesh, const std::vector<Face>& faces, bool negate);

// The box the mesh records' bounds start from before their first vertex:
// corners 999999 and -999999, which a mesh without vertices keeps.
Box StartingBounds();

// Component-wise box of the mesh's vertices, from StartingBounds.
void ComputeSubObjectBounds(SubObject& mesh);

// The same box over every vertex of every sub-object, into the model's bounds.
void ComputeModelBounds(ModelData& model);

// center = the mean of all vertices of all sub-objects; radius = the largest
// distance from it to one of them. A model without vertices gets the origin
// and a radius of 0.
void ComputeCenterAndRadius(ModelData& model);
