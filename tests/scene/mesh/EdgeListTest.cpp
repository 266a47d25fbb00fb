#include "scene/mesh/EdgeList.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ListScanEdges.h"
#include "MeshFixtures.h"

namespace {

std::vector<Edge> Singles(const EdgeList& list) {
    std::vector<Edge> out;
    for (const Edge& e : list.Entries())
        if (e.single) out.push_back(e);
    return out;
}

void ExpectSameEntries(const std::vector<Edge>& expected, const EdgeList& list) {
    ASSERT_EQ(expected.size(), list.Entries().size());
    ASSERT_EQ(expected.size(), list.EdgeCount());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].a, list.Entries()[i].a) << "entry " << i;
        EXPECT_EQ(expected[i].b, list.Entries()[i].b) << "entry " << i;
        EXPECT_EQ(expected[i].single, list.Entries()[i].single) << "entry " << i;
    }
}

TEST(EdgeList, SharedEdgeCancelsOnlyWhenWalkedTheOtherWay) {
    struct Case {
        const char* name;
        Face second;
        uint32_t singles;
    } cases[] = {
        // The shared edge (1, 2) stays in the list, cancelled.
        {"opposite direction", Triangle(2, 1, 3), 4},
        // Two faces wound alike on one edge: both stay, the chain is kept.
        {"same direction", Triangle(1, 2, 3), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EdgeList list;
        AddFaceEdges(list, Triangle(0, 1, 2));
        AddFaceEdges(list, c.second);
        EXPECT_EQ(Singles(list).size(), c.singles);
    }
}

TEST(EdgeList, EdgesWalkedTheSameWayPileUpAndCancelOneByOne) {
    EdgeList list;
    AddEdge(list, 4, 7);
    AddEdge(list, 4, 7);
    AddEdge(list, 7, 4);
    AddEdge(list, 7, 4);
    AddEdge(list, 7, 4);
    // Two the one way cancelled by two the other; the third stays.
    ExpectSameEntries({{4, 7, false}, {4, 7, false}, {7, 4, true}}, list);
}

TEST(EdgeList, TriangleEdgesInWalkingOrder) {
    EdgeList list;
    AddFaceEdges(list, Triangle(5, 9, 2));
    ExpectSameEntries({{5, 9, true}, {9, 2, true}, {2, 5, true}}, list);
}

TEST(EdgeList, ClearForgetsEntriesAndPairs) {
    EdgeList list;
    AddFaceEdges(list, Triangle(0, 1, 2));
    ClearEdges(list);
    EXPECT_EQ(list.EdgeCount(), 0u);
    EXPECT_TRUE(list.Entries().empty());
    // After a clear the same edge starts a new single entry, not a cancel.
    AddEdge(list, 1, 0);
    ExpectSameEntries({{1, 0, true}}, list);
}

// Random face sets over few vertices, so edges repeat often, with some
// triangles added again walked the other way and whole sets added twice;
// the lists are cleared between rounds so stale pairs must not leak.
TEST(EdgeList, MatchesTheListScanRuleOnRandomFaceSets) {
    std::mt19937 rng(1234);
    EdgeList list;
    for (int round = 0; round < 400; ++round) {
        int vertexCount = 3 + static_cast<int>(rng() % 40);
        int faceCount = static_cast<int>(rng() % 300);
        std::uniform_int_distribution<int> vertex(0, vertexCount - 1);
        std::vector<Edge> reference;
        ClearEdges(list);
        std::vector<Face> faces;
        for (int f = 0; f < faceCount; ++f) {
            switch (rng() % 4) {
            case 0:
                if (!faces.empty()) {
                    const Face& old = faces[rng() % faces.size()];
                    faces.push_back(Triangle(old.vertexIndex[2], old.vertexIndex[1], old.vertexIndex[0]));
                    break;
                }
                [[fallthrough]];
            case 1:
                if (!faces.empty()) {
                    faces.push_back(faces[rng() % faces.size()]);
                    break;
                }
                [[fallthrough]];
            default:
                faces.push_back(Triangle(vertex(rng), vertex(rng), vertex(rng)));
            }
        }
        for (const Face& face : faces) {
            AddFaceEdges(list, face);
            ListScanAddFaceEdges(reference, face);
        }
        SCOPED_TRACE(round);
        ExpectSameEntries(reference, list);
        if (HasFailure()) return;
    }
}

TEST(EdgeList, ClosedMeshLeavesNoSilhouetteAndEveryEdgeCancelled) {
    // A tetrahedron, all four faces lit: every edge is shared by two faces.
    EdgeList list;
    for (const Face& f : {Triangle(0, 1, 2), Triangle(0, 3, 1), Triangle(1, 3, 2), Triangle(2, 3, 0)})
        AddFaceEdges(list, f);
    EXPECT_EQ(list.EdgeCount(), 6u);
    EXPECT_TRUE(Singles(list).empty());
}

}  // namespace
