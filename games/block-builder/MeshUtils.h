// Static operations on triangle meshes for the block structure: removing the face pairs
// that touch inside the structure after a block was merged in, and a few related vertex
// and triangle helpers.
//
// The "added part" arguments take a second mesh of which only the vertex or triangle
// count is used: `mesh` is expected to be an older mesh with `addedMesh` appended, so
// its last vertices and triangles are the added ones. A triangle is named by the offset
// of its first index in the triangle list (0, 3, 6, ...). Operations that rebuild a mesh
// clear it and set positions, normals, texture coordinates and triangles in that order,
// so any other data it carried is gone.
//
//   auto merged = engine::CombineMeshes({{structure, m0}, {block, m1}});
//   MeshUtils::RemoveRedundantTriangles(*merged, *block, 3, 0.01f);
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace Pardavel {

class MeshUtils {
public:
    MeshUtils() = delete;

    // Removes every added triangle that faces an old triangle back to back (face normals
    // with a dot product of exactly -1, centres at most `threshold` apart), the old
    // triangles it faces (at most `maxOverlapTris` per added triangle), and then the
    // vertices no remaining triangle uses.
    static void RemoveRedundantTriangles(engine::Mesh& mesh, const engine::Mesh& addedMesh, int maxOverlapTris,
                                         float threshold);
    // Moves each added vertex onto the first old vertex found near it (optionally only one
    // with exactly the same normal); only the positions are rewritten.
    static void MergeNearVertices(engine::Mesh& mesh, const engine::Mesh& addedMesh, bool checkSameNormal,
                                  float threshold);
    // Removes old vertices that duplicate an added vertex (same normal, at most
    // `threshold` apart) and points their triangles at the added vertex.
    static void RemoveDuplicateVertices(engine::Mesh& mesh, const engine::Mesh& addedMesh, int maxDuplicates,
                                        float threshold);
    // Removes later duplicates of each vertex and points their triangles at the first one.
    static void RemoveDuplicateVertices(engine::Mesh& mesh, int maxDuplicates, float threshold);
    // The triangles that use none of the given vertices; a list whose length is not a
    // multiple of 3 is logged and returned as it is.
    static std::vector<int> RemoveTrianglesByVertices(const std::vector<int>& tris, const std::vector<int>& vertIndices);
    // One log line per triangle with its three edge lengths.
    static void PrintTriangleEdges(const engine::Mesh& mesh);

    // ---- helpers ----
    // "a,b,c - " per triangle.
    template <class T>
    static std::string TrianglesToString(const std::vector<T>& triangles) {
        std::ostringstream out;
        for (size_t i = 0; i < triangles.size(); i += 3) {
            for (size_t k = 0; k < 3; ++k) {
                if (i + k < triangles.size()) out << triangles[i + k];  // a short last group stays short
                out << (k < 2 ? "," : " - ");
            }
        }
        return out.str();
    }
    // The centre of the triangle's axis-aligned bounding box (not the mean of its corners).
    static engine::Vec3 GetCenterPoint(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c);
    // In place: every entry that is a key of the map becomes its value.
    static void ReplaceIndices(std::vector<int>& tris, const std::map<int, int>& changedIndices);
    // In place: every entry equal to `oldValue` becomes `newValue`.
    static void ReplaceIndices(std::vector<int>& array, int oldValue, int newValue);
};

}  // namespace Pardavel
