/*
 * Cleans up triangle meshes, mainly after one mesh has been appended to another: it drops faces
 * hidden between the two, snaps or removes vertices that nearly coincide, and filters index lists.
 * The operations that take an `addedMesh` use only its triangle or vertex count and treat that
 * many entries at the end of the combined mesh as the added part, so the append order matters.
 * Those that change the vertex count work on copies of the arrays, renumber the triangles and
 * write everything back together.
 */
#include "games/block-builder/MeshUtils.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/core/Log.h"

namespace Pardavel {

using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

namespace {

// The mesh's arrays as these operations read them: one normal and one texture coordinate
// per vertex (missing ones read as zero, so a short array cannot be read past its end).
struct MeshArrays {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
};

MeshArrays Read(const Mesh& mesh) {
    MeshArrays a;
    a.positions = mesh.Vertices();
    a.normals = mesh.Normals();
    a.uvs = mesh.UVs();
    a.normals.resize(a.positions.size(), Vec3(0));
    a.uvs.resize(a.positions.size(), Vec2(0));
    a.triangles.assign(mesh.Triangles().begin(), mesh.Triangles().end());
    return a;
}

void Write(Mesh& mesh, std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<Vec2> uvs,
           const std::vector<int>& triangles) {
    // Clearing first keeps the old triangles from pointing past the end of a shorter vertex list.
    mesh.Clear();
    mesh.SetVertices(std::move(positions));
    mesh.SetNormals(std::move(normals));
    mesh.SetUVs(std::move(uvs));
    mesh.SetTriangles(std::vector<uint32_t>(triangles.begin(), triangles.end()));
}

float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

float SqrDistance(const Vec3& a, const Vec3& b) {
    Vec3 d = a - b;
    return Dot(d, d);
}

// Gives the shortest text that reads back as the same float, so 0.1f becomes "0.1"; 32 characters
// are enough for that form.
std::string FloatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

// Returns the middle of the triangle's bounding box, not its centroid. For (0,0,0), (1,0,0),
// (0,1,0) that is (0.5, 0.5, 0), the middle of the long side, so both halves of a square have the
// same centre whichever diagonal divides it. RemoveRedundantTriangles relies on this to match
// touching faces.
Vec3 MeshUtils::GetCenterPoint(const Vec3& a, const Vec3& b, const Vec3& c) {
    Vec3 out;
    for (int i = 0; i < 3; ++i) {
        float lo = std::min({a[i], b[i], c[i]});
        float hi = std::max({a[i], b[i], c[i]});
        out[i] = (lo + hi) * 0.5f;
    }
    return out;
}

// Looks each index up once, so replacements do not chain: with 5 -> 3 and 3 -> 1 in the map, a 5
// becomes 3 and not 1.
void MeshUtils::ReplaceIndices(std::vector<int>& tris, const std::map<int, int>& changedIndices) {
    for (int& t : tris) {
        auto it = changedIndices.find(t);
        if (it != changedIndices.end()) t = it->second;
    }
}

void MeshUtils::ReplaceIndices(std::vector<int>& array, int oldValue, int newValue) {
    for (int& v : array)
        if (v == oldValue) v = newValue;
}

// Finds pairs of triangles, one old and one added, that lie on the same spot and face opposite
// ways, as where two blocks touch, and removes both sides. Vertices that no remaining triangle
// uses go too. `maxOverlapTris` limits how many old triangles one added triangle can remove; the
// count is compared for equality after it grows, so 0 sets no limit.
void MeshUtils::RemoveRedundantTriangles(Mesh& mesh, const Mesh& addedMesh, int maxOverlapTris, float threshold) {
    MeshArrays in = Read(mesh);
    const int L = int(in.triangles.size());
    // An added part larger than the whole mesh is read as the whole mesh.
    const int A = std::min(int(addedMesh.Triangles().size()), L);

    std::vector<int> newTris;
    newTris.reserve(in.triangles.size());
    std::vector<Vec3> newPositions, newNormals;
    std::vector<Vec2> newUvs;
    newPositions.reserve(in.positions.size());
    newNormals.reserve(in.positions.size());
    newUvs.reserve(in.positions.size());
    std::set<int> removed;

    // Centre and face normal of every triangle, by triangle number.
    std::vector<Vec3> centers(size_t(L / 3)), faceNormals(size_t(L / 3));
    for (int s = 0; s + 2 < L; s += 3) {
        const Vec3& a = in.positions[size_t(in.triangles[size_t(s)])];
        const Vec3& b = in.positions[size_t(in.triangles[size_t(s + 1)])];
        const Vec3& c = in.positions[size_t(in.triangles[size_t(s + 2)])];
        centers[size_t(s / 3)] = GetCenterPoint(a, b, c);
        // The first vertex's normal stands for the whole triangle, which holds for flat faces
        // whose corners share one normal.
        faceNormals[size_t(s / 3)] = in.normals[size_t(in.triangles[size_t(s)])];
    }

    const float maxSqr = threshold * threshold;
    // Steps are index offsets, three per triangle. When a 12-triangle block joins another, L = 72
    // and A = 36, so `added` runs from 69 down to 36 and `old` from 33 down to 0.
    for (int added = L - 3; added >= L - A; added -= 3) {
        int count = 0;
        const Vec3& n = faceNormals[size_t(added / 3)];
        const Vec3& c = centers[size_t(added / 3)];
        for (int old = L - A - 3; old >= 0; old -= 3) {
            // The normals must be exactly opposite, as unit normals along one axis are; only the
            // centres have a tolerance.
            if (Dot(n, faceNormals[size_t(old / 3)]) == -1.0f && SqrDistance(c, centers[size_t(old / 3)]) <= maxSqr) {
                removed.insert(old);
                if (++count == maxOverlapTris) break;
            }
        }
        // Added only after the inner loop, so one added triangle can first match both halves of
        // the old square.
        if (count > 0) removed.insert(added);
    }

    std::vector<bool> used(in.positions.size(), false);
    for (int s = 0; s + 2 < L; s += 3) {
        if (removed.count(s)) continue;
        for (int k = 0; k < 3; ++k) {
            int v = in.triangles[size_t(s + k)];
            newTris.push_back(v);
            used[size_t(v)] = true;
        }
    }

    // Old vertex number to new one, for vertices that moved. If vertex 1 of 0 to 3 is unused, the
    // map holds 2 -> 1 and 3 -> 2.
    std::map<int, int> changed;
    for (size_t k = 0; k < in.positions.size(); ++k) {
        if (!used[k]) continue;
        newPositions.push_back(in.positions[k]);
        newNormals.push_back(in.normals[k]);
        newUvs.push_back(in.uvs[k]);
        int newIndex = int(newPositions.size()) - 1;
        if (newIndex != int(k)) changed[int(k)] = newIndex;
    }
    ReplaceIndices(newTris, changed);
    Write(mesh, std::move(newPositions), std::move(newNormals), std::move(newUvs), newTris);
}

// Moves each added vertex onto an old one within the threshold. Vertex count and triangles stay as
// they are, so the vertices coincide but remain separate. The search runs down from the highest
// old index and takes the first match, which need not be the nearest.
void MeshUtils::MergeNearVertices(Mesh& mesh, const Mesh& addedMesh, bool checkSameNormal, float threshold) {
    std::vector<Vec3> positions = mesh.Vertices();
    std::vector<Vec3> normals = mesh.Normals();
    normals.resize(positions.size(), Vec3(0));
    const int V = int(positions.size());
    const int A = std::min(addedMesh.VertexCount(), V);
    const float maxSqr = threshold * threshold;
    for (int i = V - 1; i >= V - A; --i) {
        for (int j = V - A - 1; j >= 0; --j) {
            bool normalOk = !checkSameNormal || Dot(normals[size_t(i)], normals[size_t(j)]) == 1.0f;
            if (normalOk && SqrDistance(positions[size_t(i)], positions[size_t(j)]) <= maxSqr) {
                positions[size_t(i)] = positions[size_t(j)];
                break;
            }
        }
    }
    mesh.SetVertices(std::move(positions));
}

// Drops old vertices that coincide with an added one and have the same normal, and points their
// triangles at the added vertex, whose texture coordinate then applies.
void MeshUtils::RemoveDuplicateVertices(Mesh& mesh, const Mesh& addedMesh, int maxDuplicates, float threshold) {
    MeshArrays in = Read(mesh);
    const int V = int(in.positions.size());
    const int A = std::min(addedMesh.VertexCount(), V);
    std::map<int, int> duplicates, renumbered;

    for (int i = V - 1; i >= V - A; --i) {
        int count = 0;
        for (int j = V - A - 1; j >= 0; --j) {
            // An old vertex belongs to the first added vertex that claims it; a second claim would
            // overwrite its replacement.
            if (duplicates.count(j)) continue;
            if (Dot(in.normals[size_t(i)], in.normals[size_t(j)]) == 1.0f &&
                glm::distance(in.positions[size_t(i)], in.positions[size_t(j)]) <= threshold) {
                duplicates[j] = i;
                if (++count == maxDuplicates) break;
            }
        }
    }

    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    for (int k = 0; k < V; ++k) {
        if (duplicates.count(k)) continue;
        positions.push_back(in.positions[size_t(k)]);
        normals.push_back(in.normals[size_t(k)]);
        uvs.push_back(in.uvs[size_t(k)]);
        int newIndex = int(positions.size()) - 1;
        if (newIndex != k) renumbered[k] = newIndex;
    }
    // The replacement must come before the renumbering, because `duplicates` holds old numbers.
    // With four vertices where 1 duplicates 3, the kept ones are 0, 2 and 3, so an index of 1
    // becomes 3 and then 2.
    for (int& t : in.triangles) {
        if (auto d = duplicates.find(t); d != duplicates.end()) t = d->second;
        if (auto r = renumbered.find(t); r != renumbered.end()) t = r->second;
    }
    Write(mesh, std::move(positions), std::move(normals), std::move(uvs), in.triangles);
}

// Searches the whole mesh and keeps the earliest vertex of each group. Distance is measured from
// the kept vertex, so matches do not chain: with equal normals, a threshold of 1 and vertices at x
// = 0, 0.9 and 1.8, the second is absorbed and the third stays.
void MeshUtils::RemoveDuplicateVertices(Mesh& mesh, int maxDuplicates, float threshold) {
    MeshArrays in = Read(mesh);
    const int V = int(in.positions.size());
    std::set<int> removed;
    std::map<int, int> renumbered;
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;

    for (int k = 0; k < V; ++k) {
        if (removed.count(k)) continue;
        positions.push_back(in.positions[size_t(k)]);
        normals.push_back(in.normals[size_t(k)]);
        uvs.push_back(in.uvs[size_t(k)]);
        int n = int(positions.size()) - 1;
        if (n != k) renumbered[k] = n;
        int count = 0;
        for (int m = k + 1; m < V; ++m) {
            if (removed.count(m)) continue;
            if (Dot(in.normals[size_t(m)], in.normals[size_t(k)]) == 1.0f &&
                glm::distance(in.positions[size_t(k)], in.positions[size_t(m)]) <= threshold) {
                removed.insert(m);
                // Points straight at the kept vertex's new number, so a single replacement pass is
                // enough.
                renumbered[m] = n;
                if (++count == maxDuplicates) break;
            }
        }
    }
    ReplaceIndices(in.triangles, renumbered);
    Write(mesh, std::move(positions), std::move(normals), std::move(uvs), in.triangles);
}

// Returns the triangles that use none of the listed vertices: from 0,1,2, 2,3,4 with vertex 4
// listed, 0,1,2 remains. Indices are not renumbered, so the result still fits the same vertex
// array. A list that does not divide into triangles comes back unchanged, with a warning.
std::vector<int> MeshUtils::RemoveTrianglesByVertices(const std::vector<int>& tris, const std::vector<int>& vertIndices) {
    if (tris.size() % 3 != 0) {
        engine::Log::Warning("Invalid triangles array (length is not divisible by 3).");
        return tris;
    }
    std::set<int> drop(vertIndices.begin(), vertIndices.end());
    std::vector<int> out;
    out.reserve(tris.size());
    for (size_t s = 0; s < tris.size(); s += 3) {
        if (drop.count(tris[s]) || drop.count(tris[s + 1]) || drop.count(tris[s + 2])) continue;
        out.insert(out.end(), {tris[s], tris[s + 1], tris[s + 2]});
    }
    return out;
}

// Logs the side lengths of each triangle in the order ab, bc, ca and leaves the mesh untouched.
void MeshUtils::PrintTriangleEdges(const Mesh& mesh) {
    const auto& p = mesh.Vertices();
    const auto& t = mesh.Triangles();
    for (size_t s = 0; s + 2 < t.size(); s += 3) {
        const Vec3 &a = p[t[s]], &b = p[t[s + 1]], &c = p[t[s + 2]];
        engine::Log::Info("Tris " + std::to_string(s / 3) + ": " + FloatText(glm::distance(a, b)) + ", " +
                          FloatText(glm::distance(b, c)) + ", " + FloatText(glm::distance(c, a)));
    }
}

}  // namespace Pardavel
