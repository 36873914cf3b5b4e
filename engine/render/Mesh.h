// Mesh: positions, normals, one set of texture coordinates and 32-bit triangle
// indices, editable at run time; primitives (a 24-vertex cube, quad, sphere, capsule,
// cylinder, tetrahedron) and combining meshes with a matrix per part.
//
// Triangles wind clockwise seen from the front (the left-handed convention of the
// whole engine), so cross(b - a, c - a) points out of the surface.
//
// Mesh files (.mesh, JSON, under data/resources):
//   {"positions": [[x, y, z], ...] or flat [x, y, z, ...],
//    "normals": [...] (optional: computed when left out),
//    "uvs": [[u, v], ...] (optional), "triangles": [i0, i1, i2, ...]}
//   or {"primitive": "Cube" | "Quad" | "Sphere" | "Capsule" | "Cylinder" | "Tetraeder"}
//   Built-in primitives also load by the paths "Primitives/Cube" and so on.
//
//   auto m = std::make_shared<Mesh>();
//   m->SetVertices(pos); m->SetNormals(nrm); m->SetUVs(uv); m->SetTriangles(tri);
//   auto merged = CombineMeshes({{a, TRS(p, q, s)}, {b, Mat4(1)}});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

enum class PrimitiveType { Cube, Quad, Sphere, Capsule, Cylinder, Tetraeder };
const char* PrimitiveName(PrimitiveType t);
bool ParsePrimitive(const std::string& name, PrimitiveType& out);

class Mesh : public Asset {
public:
    ~Mesh() override;

    void Clear();
    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const std::vector<Vec3>& Normals() const { return normals_; }
    const std::vector<Vec2>& UVs() const { return uvs_; }
    const std::vector<uint32_t>& Triangles() const { return triangles_; }
    int VertexCount() const { return int(vertices_.size()); }
    int TriangleCount() const { return int(triangles_.size() / 3); }

    // Setting the positions recomputes the bounds. Triangles are checked: a count that
    // is not a multiple of three or an index past the vertices is refused (logged).
    void SetVertices(std::vector<Vec3> v);
    void SetNormals(std::vector<Vec3> n);
    void SetUVs(std::vector<Vec2> uv);
    bool SetTriangles(std::vector<uint32_t> t);
    void RecalculateBounds();
    void RecalculateNormals();
    const Bounds& GetBounds() const { return bounds_; }
    std::shared_ptr<Mesh> Copy() const;

    uint64_t Version() const { return version_; }

    // A shared built-in (do not edit it; Copy() it first) or a fresh one.
    static const std::shared_ptr<Mesh>& Primitive(PrimitiveType type);
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);

    // GPU side, owned by the renderer.
    mutable unsigned vao = 0, vbo = 0, ibo = 0;
    mutable uint32_t glGeneration = 0;  // the context the ids belong to
    mutable uint64_t uploadedVersion = 0;
    mutable size_t uploadedIndices = 0;

private:
    void Changed() { ++version_; }
    std::vector<Vec3> vertices_, normals_;
    std::vector<Vec2> uvs_;
    std::vector<uint32_t> triangles_;
    Bounds bounds_;
    uint64_t version_ = 1;
};

struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    Mat4 transform{1};
};
// One mesh (one sub-mesh) of every part's vertices through its matrix.
std::shared_ptr<Mesh> CombineMeshes(const std::vector<CombineInstance>& parts);

// A mesh by resource path; "Primitives/<Name>" gives the shared built-in.
std::shared_ptr<Mesh> LoadMesh(const std::string& path, int owner = -1);

template <>
struct FieldCodec<std::shared_ptr<Mesh>> : DumpReturns<std::shared_ptr<Mesh>> {
    static void Load(std::shared_ptr<Mesh>& v, const json& j, LoadContext& ctx);
    static void DumpInto(const std::shared_ptr<Mesh>& v, const DumpContext&, json& out) {
        if (v) detail::WriteString(out, v->path.empty() ? v->name : v->path);
        else detail::WriteNull(out);
    }
    static void Copy(std::shared_ptr<Mesh>& d, const std::shared_ptr<Mesh>& s, const RemapContext&) { d = s; }
    static bool IsMissing(const std::shared_ptr<Mesh>& v) { return !v; }
};

}  // namespace engine
