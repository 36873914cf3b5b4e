/*
 * Holds the triangle mesh asset: editing its arrays, generating the built-in shapes, merging
 * meshes and reading them from JSON. Positions are the base of everything else: triangle indices
 * are checked against them and bounds come from them, so code that fills a mesh sets vertices
 * first and triangles after. Edits raise a version number, while the GPU ids stay untouched until
 * the destructor hands them back. The shape makers collect vertices in a Builder, which fixes the
 * winding and then goes through the same setters as outside callers. LoadMesh picks between the
 * shared built-ins and the asset loader.
 */
#include "engine/render/Mesh.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace gl {
void ReleaseMesh(unsigned vao, unsigned vbo, unsigned ibo, uint32_t generation);
}

// Indexed by the numeric value of PrimitiveType, so the order must match the enum.
// ParsePrimitive's loop limit and the cache in Mesh::Primitive also rely on there being six
// entries.
static const char* kPrimitiveNames[] = {"Cube", "Quad", "Sphere", "Capsule", "Cylinder", "Tetraeder"};

const char* PrimitiveName(PrimitiveType t) { return kPrimitiveNames[int(t)]; }
// The match is exact and case-sensitive; out is left untouched when no name fits.
bool ParsePrimitive(const std::string& name, PrimitiveType& out) {
    for (int i = 0; i < 6; ++i)
        if (name == kPrimitiveNames[i]) {
            out = PrimitiveType(i);
            return true;
        }
    return false;
}

Mesh::~Mesh() {
    // A mesh that never received GPU ids skips the call. The generation goes along because the ids
    // only mean something in the context that created them.
    if (vao || vbo || ibo) gl::ReleaseMesh(vao, vbo, ibo, glGeneration);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uvs_.clear();
    triangles_.clear();
    bounds_ = {};
    // Bumping the version makes it differ from uploadedVersion. A new mesh starts at 1 against 0,
    // so it also counts as not yet uploaded.
    Changed();
}

// Normals and texture coordinates are kept as they are, so after a change of vertex count they can
// be shorter or longer than the positions until they are set again.
void Mesh::SetVertices(std::vector<Vec3> v) {
    vertices_ = std::move(v);
    // Indices that now point past the vertices are dropped with the triangles.
    for (uint32_t i : triangles_)
        if (i >= vertices_.size()) {
            // One bad index drops the whole list: going from 4 vertices to 3 with an index 3 in
            // use leaves no triangles. This keeps every stored index valid for code such as
            // RecalculateNormals, which does no check of its own.
            triangles_.clear();
            break;
        }
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<Vec3> n) {
    normals_ = std::move(n);
    Changed();
}

void Mesh::SetUVs(std::vector<Vec2> uv) {
    uvs_ = std::move(uv);
    Changed();
}

// Indices are checked against the current positions, so SetVertices has to come first. On refusal
// the previous triangles, bounds and version stay as they were.
bool Mesh::SetTriangles(std::vector<uint32_t> t) {
    if (t.size() % 3 != 0) {
        Log::Error("mesh " + name + ": triangle list length " + std::to_string(t.size()) + " is not a multiple of 3");
        return false;
    }
    for (uint32_t i : t)
        if (i >= vertices_.size()) {
            Log::Error("mesh " + name + ": triangle index " + std::to_string(i) + " is out of range (" +
                       std::to_string(vertices_.size()) + " vertices)");
            return false;
        }
    triangles_ = std::move(t);
    RecalculateBounds();
    Changed();
    return true;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from the first vertex rather than from zero keeps the origin out of the box when
    // the mesh lies away from it.
    Vec3 mn = vertices_[0], mx = vertices_[0];
    for (const auto& v : vertices_) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    bounds_ = Bounds::FromMinMax(mn, mx);
}

// Sums the face normals at each vertex and then normalises. Vertices that share a position but
// have separate indices are not merged, so hard edges such as a cube's stay hard.
void Mesh::RecalculateNormals() {
    std::vector<Vec3> n(vertices_.size(), Vec3(0));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const Vec3 &a = vertices_[triangles_[i]], &b = vertices_[triangles_[i + 1]], &c = vertices_[triangles_[i + 2]];
        // Left unnormalised on purpose: its length is twice the triangle's area, so large faces
        // weigh more in the vertex normal than small ones.
        Vec3 f = glm::cross(b - a, c - a);
        for (int k = 0; k < 3; ++k) n[triangles_[i + size_t(k)]] += f;
    }
    for (auto& v : n) v = SafeNormalize(v);
    normals_ = std::move(n);
    Changed();
}

// The GPU ids are not copied, otherwise both destructors would release the same buffers. The path
// is not copied either, so the copy does not pass for the asset it came from.
std::shared_ptr<Mesh> Mesh::Copy() const {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    m->vertices_ = vertices_;
    m->normals_ = normals_;
    m->uvs_ = uvs_;
    m->triangles_ = triangles_;
    m->bounds_ = bounds_;
    return m;
}

// ---- primitives ----

namespace {

// Collects parallel arrays, one normal and one texture coordinate per position, plus indices into
// them. Add returns the index to hand to Tri.
struct Builder {
    std::vector<Vec3> p, n;
    std::vector<Vec2> uv;
    std::vector<uint32_t> t;
    uint32_t Add(Vec3 pos, Vec3 nrm, Vec2 tc) {
        p.push_back(pos);
        n.push_back(nrm);
        uv.push_back(tc);
        return uint32_t(p.size() - 1);
    }
    // Adds a triangle wound so that it faces along the vertices' normals.
    void Tri(uint32_t a, uint32_t b, uint32_t c) {
        Vec3 f = glm::cross(p[b] - p[a], p[c] - p[a]);
        // A negative dot product means the face looks against its normals, and swapping two
        // corners turns it round. Shape code can therefore list corners in either direction, but
        // must add them with their final normals first.
        if (glm::dot(f, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    // Moves the arrays out, so a Builder is good for one mesh. Vertices go in before triangles
    // because SetTriangles checks against them.
    std::shared_ptr<Mesh> Build(const char* name) {
        auto m = std::make_shared<Mesh>();
        m->name = name;
        m->SetVertices(std::move(p));
        m->SetNormals(std::move(n));
        m->SetUVs(std::move(uv));
        m->SetTriangles(std::move(t));
        return m;
    }
};

// Adds a unit square half a unit out along the normal. For normal (0,0,-1) and up (0,1,0), right
// becomes (1,0,0) and the first corner is (-0.5,-0.5,-0.5). Both vectors must be unit length and
// perpendicular, or the face is skewed.
void Face(Builder& b, Vec3 normal, Vec3 up) {
    Vec3 right = glm::cross(up, -normal);
    Vec3 c = normal * 0.5f;
    uint32_t i0 = b.Add(c - right * 0.5f - up * 0.5f, normal, {0, 0});
    uint32_t i1 = b.Add(c - right * 0.5f + up * 0.5f, normal, {0, 1});
    uint32_t i2 = b.Add(c + right * 0.5f + up * 0.5f, normal, {1, 1});
    uint32_t i3 = b.Add(c + right * 0.5f - up * 0.5f, normal, {1, 0});
    b.Tri(i0, i1, i2);
    b.Tri(i0, i2, i3);
}

// Faces share no vertices, since each corner needs a different normal per face: 6 x 4 = 24
// vertices and 12 triangles.
std::shared_ptr<Mesh> MakeCube() {
    Builder b;
    Face(b, {0, 0, -1}, {0, 1, 0});
    Face(b, {0, 0, 1}, {0, 1, 0});
    Face(b, {1, 0, 0}, {0, 1, 0});
    Face(b, {-1, 0, 0}, {0, 1, 0});
    Face(b, {0, 1, 0}, {0, 0, 1});
    Face(b, {0, -1, 0}, {0, 0, -1});
    return b.Build("Cube");
}

// Lies in the x-y plane and faces -z, with one side only.
std::shared_ptr<Mesh> MakeQuad() {
    Builder b;
    Vec3 n(0, 0, -1);
    uint32_t i0 = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    uint32_t i1 = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    uint32_t i2 = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
    uint32_t i3 = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
    b.Tri(i0, i1, i2);
    b.Tri(i0, i2, i3);
    return b.Build("Quad");
}

// A sphere of radius r whose equator is stretched by `stretch` (a capsule when > 0).
void SphereRings(Builder& b, float r, float halfBody, int seg, int rings, float v0, float v1) {
    // Upper hemisphere rings sit at +halfBody, lower at -halfBody.
    std::vector<std::vector<uint32_t>> idx;
    for (int i = 0; i <= rings; ++i) {
        // With 14 rings, i = 7 gives a latitude of pi/2, the equator.
        float lat = kPi * float(i) / float(rings);  // 0 at the top
        float y = std::cos(lat) * r, rad = std::sin(lat) * r;
        // The equator row itself counts as upper. For a sphere halfBody is 0 and the offset has no
        // effect.
        float off = i * 2 <= rings ? halfBody : -halfBody;
        std::vector<uint32_t> row;
        // Runs to seg inclusive: the last column repeats the first position but has u = 1 instead
        // of 0, so the texture does not run backwards across the seam.
        for (int j = 0; j <= seg; ++j) {
            float lon = 2 * kPi * float(j) / float(seg);
            Vec3 dir(std::sin(lon) * std::sin(lat), std::cos(lat), std::cos(lon) * std::sin(lat));
            Vec3 pos(std::sin(lon) * rad, y + off, std::cos(lon) * rad);
            // Runs from v1 at the top to v0 at the bottom; with 0 and 1 the equator gets 0.5.
            float v = v1 + (v0 - v1) * float(i) / float(rings);
            row.push_back(b.Add(pos, dir, {float(j) / float(seg), v}));
        }
        idx.push_back(std::move(row));
        // A capsule duplicates the equator ring so that the body joins the two halves.
        if (halfBody > 0 && i * 2 == rings) {
            // Happens only for an even ring count, where a row falls exactly on the equator. With
            // halfBody 0.5 the row at y = 0.5 gets a twin at -0.5 with the same normals, which
            // keeps the body's sides straight and smoothly shaded.
            std::vector<uint32_t> low;
            for (int j = 0; j <= seg; ++j) {
                Vec3 pp = b.p[idx.back()[size_t(j)]];
                pp.y -= 2 * halfBody;
                low.push_back(b.Add(pp, b.n[idx.back()[size_t(j)]], b.uv[idx.back()[size_t(j)]]));
            }
            idx.push_back(std::move(low));
        }
    }
    for (size_t i = 0; i + 1 < idx.size(); ++i)
        for (int j = 0; j < seg; ++j) {
            uint32_t a = idx[i][size_t(j)], bb = idx[i][size_t(j + 1)], c = idx[i + 1][size_t(j + 1)], d = idx[i + 1][size_t(j)];
            // In the top row all positions coincide, because sin(0) is 0, so this triangle would
            // have no area and only the other one is added.
            if (b.p[a] != b.p[bb]) b.Tri(a, bb, c);
            if (b.p[c] != b.p[d]) b.Tri(a, c, d);
        }
}

std::shared_ptr<Mesh> MakeSphere() {
    Builder b;
    SphereRings(b, 0.5f, 0, 20, 14, 0, 1);
    return b.Build("Sphere");
}

// Radius 0.5 plus a half body of 0.5 puts the tips at y = 1 and y = -1, two units in height.
std::shared_ptr<Mesh> MakeCapsule() {
    Builder b;
    SphereRings(b, 0.5f, 0.5f, 20, 14, 0, 1);
    return b.Build("Capsule");
}

std::shared_ptr<Mesh> MakeCylinder() {
    Builder b;
    const int seg = 24;
    // h is half the height, so the cylinder is two units tall like the capsule.
    const float r = 0.5f, h = 1.0f;
    std::vector<uint32_t> top, bottom;
    for (int j = 0; j <= seg; ++j) {
        float a = 2 * kPi * float(j) / float(seg);
        Vec3 d(std::sin(a), 0, std::cos(a));
        top.push_back(b.Add(d * r + Vec3(0, h, 0), d, {float(j) / seg, 1}));
        bottom.push_back(b.Add(d * r - Vec3(0, h, 0), d, {float(j) / seg, 0}));
    }
    for (int j = 0; j < seg; ++j) {
        b.Tri(top[size_t(j)], top[size_t(j + 1)], bottom[size_t(j + 1)]);
        b.Tri(top[size_t(j)], bottom[size_t(j + 1)], bottom[size_t(j)]);
    }
    // The caps get vertices of their own, because their normals point along y while the side's
    // point outward.
    for (int cap = 0; cap < 2; ++cap) {
        Vec3 n(0, cap == 0 ? 1.0f : -1.0f, 0);
        uint32_t c = b.Add(n * h, n, {0.5f, 0.5f});
        std::vector<uint32_t> ring;
        for (int j = 0; j <= seg; ++j) {
            float a = 2 * kPi * float(j) / float(seg);
            // Maps the cap to the circle inscribed in the texture: angle 0 lands at (0.5, 1), with
            // the centre at (0.5, 0.5).
            ring.push_back(b.Add(Vec3(std::sin(a) * r, n.y * h, std::cos(a) * r), n,
                                 {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f}));
        }
        for (int j = 0; j < seg; ++j) b.Tri(c, ring[size_t(j)], ring[size_t(j + 1)]);
    }
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> MakeTetraeder() {
    Builder b;
    // A regular tetrahedron standing on a face, centred, one unit across.
    const float s = 0.5f;
    // Every corner is s from the origin: for the second, (1/3)² + 0.9428² is about 1. The base
    // therefore lies at y = -0.167 and the tip at 0.5.
    Vec3 v[4] = {{0, s, 0}, {0, -s / 3, s * 0.9428f}, {s * 0.8165f, -s / 3, -s * 0.4714f}, {-s * 0.8165f, -s / 3, -s * 0.4714f}};
    int faces[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 3, 1}, {1, 3, 2}};
    for (auto& f : faces) {
        Vec3 a = v[f[0]], c1 = v[f[1]], c2 = v[f[2]];
        Vec3 n = SafeNormalize(glm::cross(c1 - a, c2 - a));
        Vec3 centre = (a + c1 + c2) / 3.0f;
        // The origin is inside the solid, so a face's centre also gives its outward direction.
        // Turning the normal here is enough, as Tri then winds the face to match.
        if (glm::dot(n, centre) < 0) n = -n;
        uint32_t i0 = b.Add(a, n, {0.5f, 1}), i1 = b.Add(c1, n, {0, 0}), i2 = b.Add(c2, n, {1, 0});
        b.Tri(i0, i1, i2);
    }
    return b.Build("Tetraeder");
}

}  // namespace

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return MakeCube();
        case PrimitiveType::Quad: return MakeQuad();
        case PrimitiveType::Sphere: return MakeSphere();
        case PrimitiveType::Capsule: return MakeCapsule();
        case PrimitiveType::Cylinder: return MakeCylinder();
        case PrimitiveType::Tetraeder: return MakeTetraeder();
    }
    // Reached only by a value outside the enum, for instance one cast from an integer.
    return MakeCube();
}

// Builds each shape on first request and then keeps returning the same object. The path set here
// is what the field codec writes, and LoadMesh turns "Primitives/Cube" back into this shared mesh.
const std::shared_ptr<Mesh>& Mesh::Primitive(PrimitiveType type) {
    static std::shared_ptr<Mesh> cache[6];
    auto& m = cache[int(type)];
    if (!m) {
        m = CreatePrimitive(type);
        m->path = std::string("Primitives/") + PrimitiveName(type);
    }
    return m;
}

// Null parts are skipped, and an empty list gives an empty mesh. The source meshes are only read.
std::shared_ptr<Mesh> CombineMeshes(const std::vector<CombineInstance>& parts) {
    std::vector<Vec3> p, n;
    std::vector<Vec2> uv;
    std::vector<uint32_t> t;
    for (const auto& part : parts) {
        if (!part.mesh) continue;
        const Mesh& m = *part.mesh;
        // Shifts the part's indices past the vertices already collected: after a 24-vertex cube,
        // the next part's index 0 becomes 24.
        uint32_t base = uint32_t(p.size());
        // Normals need the inverse transpose to stay perpendicular under uneven scale: with scale
        // (2,1,1), normal (1,1,0) becomes (0.5,1,0) before normalising.
        Mat3 nm = glm::transpose(glm::inverse(Mat3(part.transform)));
        // A matrix flattened to zero on one axis has determinant 0, which makes each entry of the
        // inverse infinite or NaN, so testing one is enough.
        if (!std::isfinite(nm[0][0])) nm = Mat3(part.transform);
        for (size_t i = 0; i < m.Vertices().size(); ++i) {
            p.push_back(Vec3(part.transform * Vec4(m.Vertices()[i], 1)));
            // Missing normals and texture coordinates are filled with zeros, which keeps the
            // arrays in step with the positions for the parts that follow.
            n.push_back(i < m.Normals().size() ? SafeNormalize(nm * m.Normals()[i]) : Vec3(0));
            uv.push_back(i < m.UVs().size() ? m.UVs()[i] : Vec2(0));
        }
        for (uint32_t i : m.Triangles()) t.push_back(base + i);
    }
    auto out = std::make_shared<Mesh>();
    out->name = "Combined Mesh";
    out->SetVertices(std::move(p));
    out->SetNormals(std::move(n));
    out->SetUVs(std::move(uv));
    out->SetTriangles(std::move(t));
    return out;
}

// ---- loader ----

static bool ReadFloats(const json& j, size_t per, std::vector<float>& out) {
    // The loader reuses one buffer for positions, uvs and normals, so old values must go first.
    out.clear();
    if (!j.is_array()) return false;
    for (const auto& e : j) {
        if (e.is_number()) out.push_back(e.get<float>());
        else if (e.is_array() && e.size() == per) {
            for (const auto& x : e) {
                if (!x.is_number()) return false;
                out.push_back(x.get<float>());
            }
        } else {
            return false;
        }
    }
    // Catches flat lists of the wrong length: 7 numbers with per = 3 fail, while nested entries
    // were already checked one by one.
    return out.size() % per == 0;
}

static std::shared_ptr<Asset> LoadMeshFile(const std::string& file, const std::string&, int) {
    std::ifstream in(file);
    // With exceptions off, a parse error gives a discarded value, which is not an object. The
    // check below thus also covers an unreadable file.
    json j = json::parse(in, nullptr, false);
    if (!j.is_object()) throw std::runtime_error(file + " is not a JSON object");
    if (j.contains("primitive")) {
        PrimitiveType t;
        if (!ParsePrimitive(j.value("primitive", std::string()), t)) throw std::runtime_error(file + ": unknown primitive");
        // Returns a fresh mesh, not the shared built-in, so edits to this asset do not reach other
        // users of the primitive. Other keys in the file are ignored.
        return Mesh::CreatePrimitive(t);
    }
    std::vector<float> f;
    auto m = std::make_shared<Mesh>();
    if (!ReadFloats(j.value("positions", json::array()), 3, f)) throw std::runtime_error(file + ": bad positions");
    std::vector<Vec3> pos;
    for (size_t i = 0; i + 2 < f.size(); i += 3) pos.push_back({f[i], f[i + 1], f[i + 2]});
    // Taken before pos is moved away; uvs and normals must match it one to one.
    size_t count = pos.size();
    m->SetVertices(std::move(pos));
    if (j.contains("uvs")) {
        if (!ReadFloats(j["uvs"], 2, f) || f.size() / 2 != count) throw std::runtime_error(file + ": bad uvs");
        std::vector<Vec2> uv;
        for (size_t i = 0; i + 1 < f.size(); i += 2) uv.push_back({f[i], f[i + 1]});
        m->SetUVs(std::move(uv));
    }
    std::vector<uint32_t> tri;
    for (const auto& e : j.value("triangles", json::array())) {
        // Negative values are refused before the cast, which would turn -1 into 4294967295.
        if (!e.is_number_integer() || e.get<int64_t>() < 0) throw std::runtime_error(file + ": bad triangle index");
        tri.push_back(uint32_t(e.get<int64_t>()));
    }
    if (!m->SetTriangles(std::move(tri))) throw std::runtime_error(file + ": bad triangles");
    if (j.contains("normals")) {
        if (!ReadFloats(j["normals"], 3, f) || f.size() / 3 != count) throw std::runtime_error(file + ": bad normals");
        std::vector<Vec3> n;
        for (size_t i = 0; i + 2 < f.size(); i += 3) n.push_back({f[i], f[i + 1], f[i + 2]});
        m->SetNormals(std::move(n));
    } else {
        // Needs the triangles in place, which is why normals are handled last.
        m->RecalculateNormals();
    }
    return m;
}

void RegisterMeshLoader() { Assets::RegisterLoader(typeid(Mesh), {"resources", {".mesh"}, LoadMeshFile}); }

std::shared_ptr<Mesh> LoadMesh(const std::string& path, int owner) {
    const std::string prefix = "Primitives/";
    PrimitiveType t;
    // An unknown name after the prefix is no error here; it falls through to the asset loader as
    // an ordinary path. The owner plays no part for built-ins.
    if (path.rfind(prefix, 0) == 0 && ParsePrimitive(path.substr(prefix.size()), t)) return Mesh::Primitive(t);
    return Assets::Load<Mesh>(path, owner);
}

// Null clears the reference, a value of the wrong type reports an error and keeps the old mesh,
// and a path that yields nothing reports an error and leaves the reference null.
void FieldCodec<std::shared_ptr<Mesh>>::Load(std::shared_ptr<Mesh>& v, const json& j, LoadContext& ctx) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!j.is_string()) {
        ctx.Error("expected a mesh path, got " + j.dump());
        return;
    }
    v = LoadMesh(j.get<std::string>(), LoadContextOwner(ctx));
    if (!v) ctx.Error("mesh " + j.get<std::string>() + " not found");
}

}  // namespace engine
