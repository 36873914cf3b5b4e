// The mesh operations of the block structure on meshes built in the test.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "games/block-builder/MeshUtils.h"

namespace {

using namespace engine;
using Pardavel::MeshUtils;

std::shared_ptr<Mesh> CubeAt(const Vec3& p) {
    return CombineMeshes({{Mesh::Primitive(PrimitiveType::Cube), TRS(p, Quat(1, 0, 0, 0), Vec3(1))}});
}

// `old` with `added` appended, as the structure merge builds it.
std::shared_ptr<Mesh> Append(const std::shared_ptr<Mesh>& old, const std::shared_ptr<Mesh>& added) {
    return CombineMeshes({{old, Mat4(1)}, {added, Mat4(1)}});
}

std::shared_ptr<Mesh> Merge(const std::vector<Vec3>& blocks) {
    auto structure = CubeAt(blocks[0]);
    for (size_t i = 1; i < blocks.size(); ++i) {
        auto block = CubeAt(blocks[i]);
        structure = Append(structure, block);
        MeshUtils::RemoveRedundantTriangles(*structure, *block, 3, 0.01f);
    }
    return structure;
}

// Every index in range, and each kept vertex used by some triangle.
void ExpectTidy(const Mesh& m) {
    std::vector<bool> used(size_t(m.VertexCount()), false);
    for (uint32_t i : m.Triangles()) {
        ASSERT_LT(i, uint32_t(m.VertexCount()));
        used[i] = true;
    }
    for (bool u : used) EXPECT_TRUE(u);
    EXPECT_EQ(m.Normals().size(), m.Vertices().size());
    EXPECT_EQ(m.UVs().size(), m.Vertices().size());
}

TEST(MeshUtils, TouchingFacesGoInPairsWithTheVerticesOnlyTheyUsed) {
    struct Case {
        const char* what;
        std::vector<Vec3> blocks;
        int vertices, triangles;
    } cases[] = {
        {"face to face", {{0, 0, 0}, {1, 0, 0}}, 40, 20},
        // The third block touches the first with its bottom and the second with its side.
        {"against two at once", {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 72 - 16, 36 - 8},
        {"apart", {{0, 0, 0}, {2, 0, 0}}, 48, 24},
        {"edge to edge", {{0, 0, 0}, {1, 1, 0}}, 48, 24},
        {"half overlapping", {{0, 0, 0}, {1, 0.5f, 0}}, 48, 24},
        {"a row of three", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 72 - 16, 36 - 8},
    };
    for (const auto& c : cases) {
        auto m = Merge(c.blocks);
        EXPECT_EQ(m->VertexCount(), c.vertices) << c.what;
        EXPECT_EQ(m->TriangleCount(), c.triangles) << c.what;
        ExpectTidy(*m);
    }
    // Face to face, the two touching faces are the first block's +x and the second's -x.
    auto m = Merge({{0, 0, 0}, {1, 0, 0}});
    int atSeam = 0;
    for (size_t t = 0; t < m->Triangles().size(); t += 3) {
        const Vec3& n = m->Normals()[m->Triangles()[t]];
        Vec3 c = MeshUtils::GetCenterPoint(m->Vertices()[m->Triangles()[t]], m->Vertices()[m->Triangles()[t + 1]],
                                           m->Vertices()[m->Triangles()[t + 2]]);
        if (c.x == 0.5f && std::abs(n.x) == 1) ++atSeam;
    }
    EXPECT_EQ(atSeam, 0);
}

TEST(MeshUtils, AnAddedPartThatFacesNothingKeepsItsTrianglesInOrder) {
    // An old part with a vertex no triangle uses.
    auto old = CubeAt({0, 0, 0});
    auto withSpare = std::make_shared<Mesh>();
    auto v = old->Vertices();
    auto n = old->Normals();
    auto uv = old->UVs();
    v.push_back({9, 9, 9});
    n.push_back({0, 1, 0});
    uv.push_back({0, 0});
    withSpare->SetVertices(v);
    withSpare->SetNormals(n);
    withSpare->SetUVs(uv);
    withSpare->SetTriangles(old->Triangles());
    auto added = CubeAt({3, 0, 0});
    auto m = Append(withSpare, added);
    auto before = m->Copy();
    MeshUtils::RemoveRedundantTriangles(*m, *added, 3, 0.01f);
    ASSERT_EQ(m->TriangleCount(), 24);
    EXPECT_EQ(m->VertexCount(), 48);  // only the spare vertex went
    for (size_t i = 0; i < m->Triangles().size(); ++i) {
        uint32_t was = before->Triangles()[i];
        EXPECT_EQ(m->Vertices()[m->Triangles()[i]], before->Vertices()[was]);
    }

    // No old part at all.
    auto alone = CubeAt({0, 0, 0});
    MeshUtils::RemoveRedundantTriangles(*alone, *alone, 3, 0.01f);
    EXPECT_EQ(alone->TriangleCount(), 12);
    EXPECT_EQ(alone->VertexCount(), 24);
}

// Two single-face quads facing each other at the same place.
std::shared_ptr<Mesh> FacingQuads(const Vec3& addedNormal) {
    auto m = std::make_shared<Mesh>();
    std::vector<Vec3> p{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::vector<Vec3> n(4, Vec3(0, 0, -1));
    for (int i = 0; i < 4; ++i) n.push_back(addedNormal);
    m->SetVertices(p);
    m->SetNormals(n);
    m->SetUVs(std::vector<Vec2>(8, Vec2(0)));
    m->SetTriangles({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    return m;
}

std::shared_ptr<Mesh> OneQuad() {
    auto q = std::make_shared<Mesh>();
    q->SetVertices(std::vector<Vec3>(4, Vec3(0)));
    q->SetTriangles({0, 1, 2, 0, 2, 3});
    return q;
}

TEST(MeshUtils, OnlyExactlyOppositeNormalsMatchAndEachAddedTriangleTakesAtMostItsLimit) {
    // Exactly opposite: all four triangles go.
    auto exact = FacingQuads({0, 0, 1});
    MeshUtils::RemoveRedundantTriangles(*exact, *OneQuad(), 3, 0.01f);
    EXPECT_EQ(exact->TriangleCount(), 0);
    EXPECT_EQ(exact->VertexCount(), 0);

    // A normal off by rounding (dot product -0.9999999) leaves both faces in place.
    Vec3 almost = glm::normalize(Vec3(0.0005f, 0, 1));
    ASSERT_NE(glm::dot(almost, Vec3(0, 0, -1)), -1.0f);
    auto rounded = FacingQuads(almost);
    MeshUtils::RemoveRedundantTriangles(*rounded, *OneQuad(), 3, 0.01f);
    EXPECT_EQ(rounded->TriangleCount(), 4);

    // With a limit of one, each added triangle takes the first match from the back: both
    // take the old face's second triangle, so its first one stays.
    auto limited = FacingQuads({0, 0, 1});
    MeshUtils::RemoveRedundantTriangles(*limited, *OneQuad(), 1, 0.01f);
    ASSERT_EQ(limited->TriangleCount(), 1);
    EXPECT_EQ(limited->VertexCount(), 3);
    EXPECT_EQ(limited->Vertices()[limited->Triangles()[1]], Vec3(0, 1, 0));

    // Centres farther apart than the threshold do not match.
    auto apart = FacingQuads({0, 0, 1});
    auto shifted = apart->Vertices();
    for (size_t i = 4; i < 8; ++i) shifted[i].x += 0.02f;
    apart->SetVertices(shifted);
    MeshUtils::RemoveRedundantTriangles(*apart, *OneQuad(), 3, 0.01f);
    EXPECT_EQ(apart->TriangleCount(), 4);
}

TEST(MeshUtils, CentresAreBoundingBoxCentres) {
    EXPECT_EQ(MeshUtils::GetCenterPoint({0, 0, 0}, {4, 0, 0}, {0, 2, 0}), Vec3(2, 1, 0));
    // Both halves of a square face have the face's centre.
    EXPECT_EQ(MeshUtils::GetCenterPoint({0, 0, 0}, {0, 1, 0}, {1, 1, 0}),
              MeshUtils::GetCenterPoint({0, 0, 0}, {1, 1, 0}, {1, 0, 0}));
}

TEST(MeshUtils, VertexHelpers) {
    // Near vertices: each added vertex snaps to the last old one near it.
    auto m = std::make_shared<Mesh>();
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {0.005f, 0, 0}, {5, 0, 0}});
    m->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    m->SetUVs(std::vector<Vec2>(4, Vec2(0)));
    m->SetTriangles({0, 1, 2, 1, 2, 3});
    auto two = std::make_shared<Mesh>();
    two->SetVertices(std::vector<Vec3>(2, Vec3(0)));
    auto snapped = m->Copy();
    MeshUtils::MergeNearVertices(*snapped, *two, true, 0.01f);
    EXPECT_EQ(snapped->Vertices()[2], Vec3(0, 0, 0));
    EXPECT_EQ(snapped->Vertices()[3], Vec3(5, 0, 0));
    EXPECT_EQ(snapped->Triangles(), m->Triangles());
    // With the normals checked, a vertex facing elsewhere is not snapped.
    auto facing = m->Copy();
    auto n = facing->Normals();
    n[2] = {0, 0, 1};
    facing->SetNormals(n);
    MeshUtils::MergeNearVertices(*facing, *two, true, 0.01f);
    EXPECT_EQ(facing->Vertices()[2], Vec3(0.005f, 0, 0));
    MeshUtils::MergeNearVertices(*facing, *two, false, 0.01f);
    EXPECT_EQ(facing->Vertices()[2], Vec3(0, 0, 0));

    // Old duplicates of an added vertex go and their triangles use the added one.
    auto dup = m->Copy();
    MeshUtils::RemoveDuplicateVertices(*dup, *two, 4, 0.01f);
    ASSERT_EQ(dup->VertexCount(), 3);
    EXPECT_EQ(dup->Vertices()[0], Vec3(1, 0, 0));
    EXPECT_EQ(dup->Triangles(), (std::vector<uint32_t>{1, 0, 1, 0, 1, 2}));

    // Later duplicates of a vertex in one mesh point at the first.
    auto self = m->Copy();
    MeshUtils::RemoveDuplicateVertices(*self, 4, 0.01f);
    ASSERT_EQ(self->VertexCount(), 3);
    EXPECT_EQ(self->Triangles(), (std::vector<uint32_t>{0, 1, 0, 1, 0, 2}));
}

TEST(MeshUtils, TriangleListHelpersAndDebugText) {
    engine::Log::SetCapture(true);
    engine::Log::ClearCaptured();
    std::vector<int> seven{0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(MeshUtils::RemoveTrianglesByVertices(seven, {1}), seven);
    ASSERT_FALSE(engine::Log::Captured().empty());
    EXPECT_EQ(engine::Log::Captured().back().message, "Invalid triangles array (length is not divisible by 3).");
    EXPECT_EQ(MeshUtils::RemoveTrianglesByVertices({0, 1, 2, 2, 1, 3, 3, 4, 5}, {3}), (std::vector<int>{0, 1, 2}));

    std::vector<int> tris{0, 1, 2, 2, 1, 3};
    MeshUtils::ReplaceIndices(tris, 1, 7);
    EXPECT_EQ(tris, (std::vector<int>{0, 7, 2, 2, 7, 3}));
    MeshUtils::ReplaceIndices(tris, std::map<int, int>{{7, 1}, {3, 0}});
    EXPECT_EQ(tris, (std::vector<int>{0, 1, 2, 2, 1, 0}));

    EXPECT_EQ(MeshUtils::TrianglesToString(std::vector<int>{}), "");
    EXPECT_EQ(MeshUtils::TrianglesToString(std::vector<int>{0, 1, 2, 2, 1, 3}), "0,1,2 - 2,1,3 - ");

    auto quad = std::make_shared<Mesh>();
    quad->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    quad->SetTriangles({0, 1, 2});
    engine::Log::ClearCaptured();
    MeshUtils::PrintTriangleEdges(*quad);
    ASSERT_EQ(engine::Log::Captured().size(), 1u);
    EXPECT_EQ(engine::Log::Captured()[0].message, "Tris 0: 1, 1, 1.4142135");
}

}  // namespace
