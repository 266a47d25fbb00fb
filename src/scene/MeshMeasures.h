#pragma once
#include <vector>

#include "scene/Face.h"
#include "scene/ModelData.h"
#include "scene/SubObject.h"

// Measures the model readers take of a freshly read mesh.

// Fills mesh.normals with one normal per vertex: the mean of the unnormalised
// normals (p0 - p2) x (p2 - p1) of every face using the vertex, negated when
// negate is set, then scaled to unit length. The faces index mesh.vertices
// (MD2 frames all use frame 0's faces). A vertex that no face uses, or whose
// face normals sum to zero, gets a zero normal.
void ComputeVertexNormals(SubObject& mesh, const std::vector<Face>& faces, bool negate);

// Component-wise box of the mesh's vertices. Both corners start from 999999
// and -999999, so a mesh without vertices keeps those values.
void ComputeSubObjectBounds(SubObject& mesh);

// The same box over every vertex of every sub-object, into the model's bounds.
void ComputeModelBounds(ModelData& model);

// center = the mean of all vertices of all sub-objects; radius = the largest
// distance from it to one of them. A model without vertices gets the origin
// and a radius of 0.
void ComputeCenterAndRadius(ModelData& model);
