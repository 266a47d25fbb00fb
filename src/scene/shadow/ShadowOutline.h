#pragma once
#include <cstdint>
#include <vector>

#include "scene/math/Vector3.h"
#include "scene/shadow/CurtainFan.h"

class ShadowExtrusion;
struct ShadowLight;
struct ShadowVolume;

// The walls a depth-pass count needs, and no more.
//
// A caster's shadow is the space behind the first casting face each of the
// light's rays meets. The full volume runs a wall from every silhouette edge
// to the far plane, and most of those walls lie inside the shadow that the
// caster's nearer parts already throw, where they cancel in pairs: on an
// animated figure they are most of the fill. The outline keeps, along each
// silhouette edge, only the stretch of wall that bounds the shadow: none
// where a nearer casting face hides the edge from the light, a wall to the
// far plane where nothing lies behind the edge, and where something does, a
// curtain that stops on the first casting face behind it. Past that face
// the space is in shadow on both sides of the wall, so the wall can end.
//
// In the plane through the light and an edge, every casting face that
// crosses the plane is a line segment, and the rays through the edge fan out
// across the segments. Which segment each ray meets first beyond the edge,
// and whether one lies before it, changes only where a segment starts or
// ends, where two cross, or where one passes the edge: the edge is cut
// there, and each piece gets one wall.
//
// Counted depth-pass, the outline shadows the same points as the full walls
// wherever the camera can see: the walls it leaves out lie in shadow behind
// nearer parts, and a curtain ends on a surface the depth buffer holds, which
// no line of sight crosses (the fans that close a model's holes are the
// exception, as they are for the full walls, whose near caps a depth-pass
// count leaves out too). Depth-fail counts behind the seen surface, inside
// the bodies, so it keeps the full walls and caps.
//
// Faults of real models are taken as they come: corners repeated in one
// place are one place, an edge two faces walk the same way bounds the
// shadow once, and an edge with faces on both sides of it bounds nothing.
//
// Storage is reused from build to build, like the volume's own.
class ShadowOutline {
public:
    // Builds the outline of the volume's current build: its placed corners,
    // casting faces and silhouette. False, with no walls, when the light
    // stands among the caster (no one view from the light holds it); the
    // volume is then counted with its full walls.
    bool Build(const ShadowVolume& volume, const ShadowLight& light, const ShadowExtrusion& extrusion);

    bool Built() const { return built_; }
    // Three corners per wall triangle, wound as the full walls are.
    const Vector3* Corners() const { return corners_.data(); }
    uint32_t CornerCount() const { return cornerCount_; }

    // A point of the light's view: where its ray meets the view plane, and
    // how near the light it lies along that ray.
    struct ViewPoint {
        double u, v, w;
    };

private:
    // A casting face as the light sees it, with its box in the view and
    // the places of its corners.
    struct FaceInView {
        // What most faces met are turned away by comes first, in one cache
        // line: the box, and the cells, across and up, the face is filed in.
        double minU, maxU, minV, maxV;
        int firstCellU, firstCellV, lastCellU, lastCellV;
        uint32_t place[3];
        ViewPoint corner[3];
    };

    // A casting face cut by the plane through the light and one edge: its
    // nearness to the light past the edge's own (negative behind the edge)
    // along the rays through the edge, from s0 to s1 (0 and 1 are the
    // edge's ends), linear in s.
    struct Segment {
        double s0, w0, s1, slope;
        double NearnessAt(double s) const { return w0 + slope * (s - s0); }
    };

    bool ProjectFromLight(const ShadowVolume& volume, const ShadowLight& light);
    // The point of the world at view (u, v) and nearness w.
    Vector3 PointOf(double u, double v, double w) const;
    void FileFacesInGrid(const std::vector<uint32_t>& casting);
    int CellOf(double value, double min, double size) const;
    void NameCornersByPlace(const std::vector<Vector3>& world);
    void AddEdgeWalls(const ShadowVolume& volume, const ShadowExtrusion& extrusion, uint32_t a, uint32_t b);
    void CollectCuts(double threshold);

    bool built_ = false;
    std::vector<Vector3> corners_;
    uint32_t cornerCount_ = 0;

    // The view from the light that holds the whole caster: for a point
    // light a perspective one along viewAxis_, for a directional light a
    // parallel one. Each placed corner's (u, v, nearness): 1 / depth for a
    // point light, -depth for a directional one.
    bool directional_ = false;
    double lightAt_[3] = {}, viewAxis_[3] = {}, viewRight_[3] = {}, viewUp_[3] = {};
    std::vector<double> view_;
    double toleranceLength_ = 0.0;
    std::vector<FaceInView> faces_;
    // The casting faces filed by their box in the view, in a grid of cells.
    int gridSize_ = 0;
    double gridMinU_ = 0.0, gridMinV_ = 0.0, cellWidth_ = 1.0, cellHeight_ = 1.0;
    std::vector<uint32_t> cellStart_, cellFaces_, cellCursor_;
    // Each corner's name for its place: the lowest-numbered corner in the
    // same place (models repeat corners along seams).
    std::vector<uint32_t> sameAs_, byPlace_;
    // The silhouette edges between places, each once, as (a << 32 | b).
    std::vector<uint64_t> silhouette_;
    // The edge being cut: the segments of its plane, and where it is cut.
    std::vector<Segment> segments_;
    std::vector<double> cuts_;
    // The feet of the curtains being gathered along the edge.
    std::vector<CurtainFoot> feet_;
};
