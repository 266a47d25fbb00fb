#include "scene/shadow/ShadowOutline.h"

#include <algorithm>
#include <cmath>

#include "scene/shadow/ShadowExtrusion.h"
#include "scene/shadow/ShadowLight.h"
#include "scene/shadow/ShadowVolume.h"
#include "scene/shadow/WallCorners.h"
#include "scene/math/VectorMath.h"

namespace {

double Dot3(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void Cross3(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

void Normalize3(double v[3]) {
    double length = std::sqrt(Dot3(v, v));
    for (int i = 0; i < 3; ++i) v[i] /= length;
}

using ViewPoint = ShadowOutline::ViewPoint;

ViewPoint Between(const ViewPoint& p, const ViewPoint& q, double t) {
    return {p.u + t * (q.u - p.u), p.v + t * (q.v - p.v), p.w + t * (q.w - p.w)};
}

}  // namespace

bool ShadowOutline::ProjectFromLight(const ShadowVolume& volume, const ShadowLight& light) {
    const std::vector<Vector3>& world = volume.worldVertices;
    const Box& caster = volume.caster;
    directional_ = light.directional;
    lightAt_[0] = light.position.x;
    lightAt_[1] = light.position.y;
    lightAt_[2] = light.position.z;
    if (directional_) {
        for (int i = 0; i < 3; ++i) viewAxis_[i] = -lightAt_[i];
    } else {
        const double centre[3] = {0.5 * (caster.min.x + caster.max.x), 0.5 * (caster.min.y + caster.max.y),
                                  0.5 * (caster.min.z + caster.max.z)};
        for (int i = 0; i < 3; ++i) viewAxis_[i] = centre[i] - lightAt_[i];
    }
    if (!(Dot3(viewAxis_, viewAxis_) > 0.0)) return false;
    Normalize3(viewAxis_);
    // A point light must see the whole caster in front of it, well inside
    // one half of its view.
    if (!directional_)
        for (int i = 0; i < 8; ++i) {
            Vector3 corner = caster.Corner(i);
            const double d[3] = {corner.x - lightAt_[0], corner.y - lightAt_[1], corner.z - lightAt_[2]};
            if (Dot3(d, viewAxis_) < 0.2 * std::sqrt(Dot3(d, d))) return false;
        }
    const double helper[3] = {std::fabs(viewAxis_[0]) < 0.6 ? 1.0 : 0.0, std::fabs(viewAxis_[0]) < 0.6 ? 0.0 : 1.0,
                              0.0};
    Cross3(viewAxis_, helper, viewRight_);
    Normalize3(viewRight_);
    Cross3(viewAxis_, viewRight_, viewUp_);

    // A point light's view is a perspective one, in which 1 / depth is
    // affine over every face; a directional light's is parallel, and depth
    // itself is. Either way nearness is linear along any straight line of
    // the view, which the cutting of edges relies on.
    view_.resize(3 * world.size());
    for (size_t i = 0; i < world.size(); ++i) {
        double d[3] = {world[i].x, world[i].y, world[i].z};
        if (!directional_)
            for (int k = 0; k < 3; ++k) d[k] -= lightAt_[k];
        double depth = Dot3(d, viewAxis_);
        double scale = directional_ ? 1.0 : 1.0 / depth;
        view_[3 * i] = Dot3(d, viewRight_) * scale;
        view_[3 * i + 1] = Dot3(d, viewUp_) * scale;
        view_[3 * i + 2] = directional_ ? -depth : scale;
    }
    return true;
}

Vector3 ShadowOutline::PointOf(double u, double v, double w) const {
    double p[3];
    for (int k = 0; k < 3; ++k) {
        double across = u * viewRight_[k] + v * viewUp_[k];
        p[k] = directional_ ? across - w * viewAxis_[k] : lightAt_[k] + (viewAxis_[k] + across) / w;
    }
    return Vector3(static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]));
}

void ShadowOutline::FileFacesInGrid(const std::vector<uint32_t>& casting) {
    size_t faceCount = casting.size() / 3;
    faces_.resize(faceCount);
    double minU = INFINITY, minV = INFINITY, maxU = -INFINITY, maxV = -INFINITY;
    for (size_t f = 0; f < faceCount; ++f) {
        FaceInView& face = faces_[f];
        face.minU = face.minV = INFINITY;
        face.maxU = face.maxV = -INFINITY;
        for (int n = 0; n < 3; ++n) {
            uint32_t c = casting[3 * f + n];
            face.place[n] = sameAs_[c];
            face.corner[n] = {view_[3 * c], view_[3 * c + 1], view_[3 * c + 2]};
            face.minU = std::min(face.minU, face.corner[n].u);
            face.maxU = std::max(face.maxU, face.corner[n].u);
            face.minV = std::min(face.minV, face.corner[n].v);
            face.maxV = std::max(face.maxV, face.corner[n].v);
        }
        minU = std::min(minU, face.minU);
        maxU = std::max(maxU, face.maxU);
        minV = std::min(minV, face.minV);
        maxV = std::max(maxV, face.maxV);
    }
    gridSize_ = std::max(1, std::min(64, static_cast<int>(std::sqrt(static_cast<double>(faceCount)))));
    gridMinU_ = minU;
    gridMinV_ = minV;
    cellWidth_ = std::max((maxU - minU) / gridSize_, 1e-300);
    cellHeight_ = std::max((maxV - minV) / gridSize_, 1e-300);

    // Each cell's faces are cellFaces_[cellStart_[c] .. cellStart_[c + 1]]:
    // counted first, then filed.
    size_t cells = static_cast<size_t>(gridSize_) * gridSize_;
    cellStart_.assign(cells + 1, 0);
    for (FaceInView& face : faces_) {
        face.firstCellU = CellOf(face.minU, gridMinU_, cellWidth_);
        face.lastCellU = CellOf(face.maxU, gridMinU_, cellWidth_);
        face.firstCellV = CellOf(face.minV, gridMinV_, cellHeight_);
        face.lastCellV = CellOf(face.maxV, gridMinV_, cellHeight_);
        for (int cv = face.firstCellV; cv <= face.lastCellV; ++cv)
            for (int cu = face.firstCellU; cu <= face.lastCellU; ++cu)
                ++cellStart_[static_cast<size_t>(cv) * gridSize_ + cu + 1];
    }
    for (size_t c = 1; c <= cells; ++c) cellStart_[c] += cellStart_[c - 1];
    cellFaces_.resize(cellStart_[cells]);
    cellCursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t f = 0; f < faceCount; ++f) {
        const FaceInView& face = faces_[f];
        for (int cv = face.firstCellV; cv <= face.lastCellV; ++cv)
            for (int cu = face.firstCellU; cu <= face.lastCellU; ++cu)
                cellFaces_[cellCursor_[static_cast<size_t>(cv) * gridSize_ + cu]++] = static_cast<uint32_t>(f);
    }
}

int ShadowOutline::CellOf(double value, double min, double size) const {
    return std::max(0, std::min(gridSize_ - 1, static_cast<int>(std::floor((value - min) / size))));
}

void ShadowOutline::NameCornersByPlace(const std::vector<Vector3>& world) {
    byPlace_.resize(world.size());
    for (uint32_t i = 0; i < byPlace_.size(); ++i) byPlace_[i] = i;
    auto before = [&](uint32_t i, uint32_t j) {
        const Vector3 &p = world[i], &q = world[j];
        if (p.x != q.x) return p.x < q.x;
        if (p.y != q.y) return p.y < q.y;
        if (p.z != q.z) return p.z < q.z;
        return i < j;
    };
    std::sort(byPlace_.begin(), byPlace_.end(), before);
    sameAs_.resize(world.size());
    for (size_t k = 0; k < byPlace_.size(); ++k) {
        uint32_t i = byPlace_[k];
        bool repeat = k > 0 && world[i].x == world[byPlace_[k - 1]].x && world[i].y == world[byPlace_[k - 1]].y &&
                      world[i].z == world[byPlace_[k - 1]].z;
        sameAs_[i] = repeat ? sameAs_[byPlace_[k - 1]] : i;
    }
}

bool ShadowOutline::Build(const ShadowVolume& volume, const ShadowLight& light, const ShadowExtrusion& extrusion) {
    built_ = false;
    cornerCount_ = 0;
    if (volume.castingCorners.empty()) {
        built_ = true;
        return true;
    }
    if (!ProjectFromLight(volume, light)) return false;
    NameCornersByPlace(volume.worldVertices);
    FileFacesInGrid(volume.castingCorners);
    // How near a directional light's nearness (a length) must come to an
    // edge's to count as on it; a point light's is compared relatively.
    const Box& caster = volume.caster;
    toleranceLength_ = 1e-6 * (1.0 + PointDistance(caster.min, caster.max) +
                               VectorLength(BlendVectors(caster.min, caster.max, 0.5f)));
    // An edge two casting faces walk the same way (faces stacked on one
    // another, or one wound the wrong way, with their own corners or copies
    // in the same place) is single twice over; it bounds the shadow once.
    silhouette_.clear();
    for (const Edge& edge : volume.edges.Entries())
        if (edge.single) silhouette_.push_back(static_cast<uint64_t>(sameAs_[edge.a]) << 32 | sameAs_[edge.b]);
    std::sort(silhouette_.begin(), silhouette_.end());
    silhouette_.erase(std::unique(silhouette_.begin(), silhouette_.end()), silhouette_.end());
    for (uint64_t edge : silhouette_)
        AddEdgeWalls(volume, extrusion, static_cast<uint32_t>(edge >> 32), static_cast<uint32_t>(edge));
    built_ = true;
    return true;
}

void ShadowOutline::CollectCuts(double threshold) {
    cuts_.clear();
    cuts_.push_back(0.0);
    cuts_.push_back(1.0);
    for (size_t i = 0; i < segments_.size(); ++i) {
        const Segment& one = segments_[i];
        cuts_.push_back(one.s0);
        cuts_.push_back(one.s1);
        double w1 = one.NearnessAt(one.s1);
        if ((one.w0 - threshold) * (w1 - threshold) < 0.0) cuts_.push_back(one.s0 + (threshold - one.w0) / one.slope);
        for (size_t j = i + 1; j < segments_.size(); ++j) {
            const Segment& other = segments_[j];
            double from = std::max(one.s0, other.s0), to = std::min(one.s1, other.s1);
            if (!(from < to)) continue;
            double gapFrom = one.NearnessAt(from) - other.NearnessAt(from);
            double gapTo = one.NearnessAt(to) - other.NearnessAt(to);
            if (gapFrom * gapTo < 0.0) cuts_.push_back(from + gapFrom / (gapFrom - gapTo) * (to - from));
        }
    }
    std::sort(cuts_.begin(), cuts_.end());
}

void ShadowOutline::AddEdgeWalls(const ShadowVolume& volume, const ShadowExtrusion& extrusion, uint32_t a,
                                 uint32_t b) {
    const ViewPoint edgeA{view_[3 * a], view_[3 * a + 1], view_[3 * a + 2]};
    const ViewPoint edgeB{view_[3 * b], view_[3 * b + 1], view_[3 * b + 2]};
    const double du = edgeB.u - edgeA.u, dv = edgeB.v - edgeA.v, lengthSquared = du * du + dv * dv;
    // An edge seen end-on from the light: its wall has no area.
    if (!(lengthSquared > 1e-24 * (edgeA.u * edgeA.u + edgeA.v * edgeA.v + 1.0))) return;
    // Segments are kept as nearness past the edge's own (negative behind
    // it). Anything nearer than this hides the edge: a wall there would be
    // no wall or a sliver.
    const double threshold =
        directional_ ? -toleranceLength_ : -1e-6 * std::max(std::fabs(edgeA.w), std::fabs(edgeB.w));

    // Where a corner lies across the edge's line, and along it (0 at A,
    // 1 at B).
    auto across = [&](const ViewPoint& p) { return (p.u - edgeA.u) * dv - (p.v - edgeA.v) * du; };
    auto along = [&](const ViewPoint& p) { return ((p.u - edgeA.u) * du + (p.v - edgeA.v) * dv) / lengthSquared; };

    segments_.clear();
    bool coveredLeft = false, coveredRight = false;
    const double boxMinU = std::min(edgeA.u, edgeB.u), boxMaxU = std::max(edgeA.u, edgeB.u);
    const double boxMinV = std::min(edgeA.v, edgeB.v), boxMaxV = std::max(edgeA.v, edgeB.v);
    int u0 = CellOf(boxMinU, gridMinU_, cellWidth_), u1 = CellOf(boxMaxU, gridMinU_, cellWidth_);
    int v0 = CellOf(boxMinV, gridMinV_, cellHeight_), v1 = CellOf(boxMaxV, gridMinV_, cellHeight_);
    for (int cv = v0; cv <= v1; ++cv)
        for (int cu = u0; cu <= u1; ++cu) {
            size_t c = static_cast<size_t>(cv) * gridSize_ + cu;
            for (uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
                const FaceInView& seen = faces_[cellFaces_[k]];
                // A face in several of these cells is met once: in the
                // first of them.
                if (cu != std::max(u0, seen.firstCellU) || cv != std::max(v0, seen.firstCellV)) continue;
                if (seen.maxU < boxMinU || seen.minU > boxMaxU || seen.maxV < boxMinV || seen.minV > boxMaxV) continue;
                const ViewPoint* p = seen.corner;
                double side[3];
                for (int n = 0; n < 3; ++n) side[n] = across(p[n]);
                // A face on the edge itself (the one the edge bounds, or
                // any other with corners in the same places) lies on one
                // side of it and covers that side from the edge on.
                int onEdge = 0, third = 0;
                for (int n = 0; n < 3; ++n) {
                    if (seen.place[n] == a || seen.place[n] == b)
                        ++onEdge;
                    else
                        third = n;
                }
                if (onEdge >= 2) {
                    coveredLeft = coveredLeft || side[third] < 0.0;
                    coveredRight = coveredRight || side[third] > 0.0;
                    continue;
                }
                // Where the face crosses the edge's line.
                ViewPoint ends[2];
                int found = 0;
                for (int n = 0; n < 3 && found < 2; ++n) {
                    int next = (n + 1) % 3;
                    if (side[n] == 0.0) ends[found++] = p[n];
                    if ((side[n] < 0.0 && side[next] > 0.0) || (side[n] > 0.0 && side[next] < 0.0))
                        ends[found++] = Between(p[n], p[next], side[n] / (side[n] - side[next]));
                }
                if (found < 2) continue;
                double s0 = along(ends[0]), s1 = along(ends[1]);
                // Nearness past the edge's own at the same ray.
                double w0 = ends[0].w - (edgeA.w + s0 * (edgeB.w - edgeA.w));
                double w1 = ends[1].w - (edgeA.w + s1 * (edgeB.w - edgeA.w));
                if (s0 > s1) {
                    std::swap(s0, s1);
                    std::swap(w0, w1);
                }
                // Along one ray, or beside the edge: it covers no stretch of it.
                if (!(s1 - s0 > 1e-12) || s1 <= 0.0 || s0 >= 1.0) continue;
                double slope = (w1 - w0) / (s1 - s0);
                if (s0 < 0.0) {
                    w0 += slope * (0.0 - s0);
                    s0 = 0.0;
                }
                if (s1 > 1.0) s1 = 1.0;
                // One face before the whole edge hides all of it.
                if (s0 == 0.0 && s1 == 1.0 && w0 > threshold && w0 + slope > threshold) return;
                segments_.push_back({s0, w0, s1, slope});
            }
        }

    // Faces on the edge on both sides of it (three or more faces meet
    // there): the shadow goes on across it, and no wall is needed.
    if (coveredLeft && coveredRight) return;
    // Each piece of the edge is hidden (kHidden), walled to the far plane
    // (kToFar) or curtained onto a segment (its index).
    constexpr int kHidden = -2, kToFar = -1;
    const Vector3& cornerA = volume.worldVertices[a];
    const Vector3& cornerB = volume.worldVertices[b];
    auto edgePoint = [&](double s) {
        if (s == 0.0) return cornerA;
        if (s == 1.0) return cornerB;
        ViewPoint e = Between(edgeA, edgeB, s);
        return PointOf(e.u, e.v, e.w);
    };
    auto footPoint = [&](const Segment& foot, double s) {
        ViewPoint e = Between(edgeA, edgeB, s);
        return PointOf(e.u, e.v, e.w + foot.NearnessAt(s));
    };
    // Curtains whose feet meet without a break (the faces behind run on
    // into one another) are gathered and hung as one polygon. Pieces come
    // in order along the edge, each starting where the last ended, and
    // every other kind of piece hangs what was gathered first.
    const double sameFoot = -threshold;
    auto hangCurtains = [&]() {
        if (feet_.empty()) return;
        if (!PutCurtainFan(feet_.data(), feet_.size(), edgePoint(feet_.front().s), edgePoint(feet_.back().s),
                           corners_, cornerCount_))
            for (size_t i = 0; i + 1 < feet_.size(); ++i)
                PutWallCorners(corners_, cornerCount_, edgePoint(feet_[i].s), edgePoint(feet_[i + 1].s),
                               feet_[i].world, feet_[i + 1].world);
        feet_.clear();
    };
    auto emit = [&](int kind, double from, double to) {
        if (kind >= 0) {
            const Segment& foot = segments_[static_cast<size_t>(kind)];
            double hFrom = foot.NearnessAt(from);
            bool goesOn = !feet_.empty() && std::fabs(feet_.back().h - hFrom) <= sameFoot;
            if (!goesOn) {
                hangCurtains();
                feet_.push_back({from, hFrom, footPoint(foot, from)});
            }
            feet_.push_back({to, foot.NearnessAt(to), footPoint(foot, to)});
            return;
        }
        hangCurtains();
        if (kind == kHidden) return;
        Vector3 nearFrom = edgePoint(from), nearTo = edgePoint(to);
        PutWallCorners(corners_, cornerCount_, nearFrom, nearTo, extrusion.FarEnd(nearFrom), extrusion.FarEnd(nearTo));
    };
    // Nothing crosses the edge: one wall to the far plane, uncut.
    if (segments_.empty()) {
        emit(kToFar, 0.0, 1.0);
        return;
    }
    CollectCuts(threshold);

    // Neighbouring pieces alike make one wall.
    int runKind = kHidden;
    double runFrom = 0.0;
    for (size_t i = 0; i + 1 < cuts_.size(); ++i) {
        double from = std::max(0.0, cuts_[i]), to = std::min(1.0, cuts_[i + 1]);
        if (!(from < to)) continue;
        double middle = 0.5 * (from + to);
        int kind = kToFar;
        double nearest = -INFINITY;
        for (size_t k = 0; k < segments_.size(); ++k) {
            const Segment& segment = segments_[k];
            if (!(segment.s0 < middle && middle < segment.s1)) continue;
            double w = segment.NearnessAt(middle);
            if (w > threshold) {
                kind = kHidden;
                break;
            }
            if (w > nearest) {
                nearest = w;
                kind = static_cast<int>(k);
            }
        }
        if (kind != runKind) {
            emit(runKind, runFrom, from);
            runKind = kind;
            runFrom = from;
        }
    }
    emit(runKind, runFrom, 1.0);
    hangCurtains();
}
