/*
 * Describes surfaces as data: a material stores a shader name and its values, and a fixed table
 * tells what that name means. Blend, Lit, HasProperty and TintColor look the name up at each call,
 * so changing the shader field takes effect at once. Queue, Transparent and Emission build on
 * those answers. Values are kept even when the current shader has no such property; the table
 * decides which ones count. Materials come from Create, from Clone or from the JSON loader, which
 * has to be registered before .mat files can load through it.
 */
#include "engine/render/Material.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"

namespace engine {

namespace {

// One row of the shader table: the properties a shader has and how it blends and is lit.
struct ShaderInfo {
    const char* name;
    std::set<std::string> props;
    gl::BlendMode blend;
    bool lit;
};

const ShaderInfo& Info(const std::string& shader) {
    static const std::vector<ShaderInfo> table = {
        {"Unlit/Texture", {"_MainTex"}, gl::BlendMode::Opaque, false},
        {"Unlit/Color", {"_Color"}, gl::BlendMode::Opaque, false},
        {"Unlit/ColorTexture", {"_Color", "_MainTex"}, gl::BlendMode::Opaque, false},
        {"Unlit/Cutout", {"_Color", "_MainTex", "_Cutoff"}, gl::BlendMode::Cutout, false},
        {"Unlit/Transparent", {"_Color", "_MainTex"}, gl::BlendMode::Alpha, false},
        {"Lit", {"_Color", "_MainTex", "_EmissionColor"}, gl::BlendMode::Opaque, true},
        {"Lit/Transparent", {"_Color", "_MainTex", "_EmissionColor"}, gl::BlendMode::Alpha, true},
        {"Sprites/Default", {"_Color", "_MainTex"}, gl::BlendMode::Alpha, false},
        {"Particles/Alpha", {"_TintColor", "_MainTex"}, gl::BlendMode::Alpha, false},
        {"Particles/Additive", {"_TintColor", "_MainTex"}, gl::BlendMode::Additive, false},
        {"Text", {"_Color", "_MainTex"}, gl::BlendMode::Alpha, false},
    };
    for (const auto& s : table)
        if (shader == s.name) return s;
    // An unknown name behaves as the first row, "Unlit/Texture", so that row must stay first. Such
    // a material is opaque and unlit, and its tint is white even if "_Color" was set.
    return table[0];
}

}  // namespace

std::shared_ptr<Material> Material::Create(const std::string& shader, Color color, std::shared_ptr<Texture> tex) {
    auto m = std::make_shared<Material>(shader);
    m->name = shader;
    m->SetColor("_Color", color);
    m->mainTexture = std::move(tex);
    return m;
}

// The copy has its own colours, floats and keywords, but its textures are shared pointers to the
// same objects. Clearing path and file stops the copy from passing as the loaded asset.
std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(*this);
    m->path.clear();
    m->file.clear();
    // The suffix is added once, so a clone of a clone keeps the same name.
    if (name.find(" (Instance)") == std::string::npos) m->name = name + " (Instance)";
    return m;
}

bool Material::HasProperty(const std::string& p) const { return Info(shader).props.count(p) > 0; }

// Unset properties get a default that leaves the picture unchanged: black adds no emission, and
// half grey doubles to white in TintColor.
Color Material::GetColor(const std::string& n) const {
    auto it = colors_.find(n);
    if (it != colors_.end()) return it->second;
    if (n == "_EmissionColor") return Color::Black();
    if (n == "_TintColor") return {0.5f, 0.5f, 0.5f, 0.5f};
    return Color::White();
}
void Material::SetColor(const std::string& n, const Color& c) { colors_[n] = c; }
float Material::GetFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.0f : it->second;
}
void Material::SetFloat(const std::string& n, float v) { floats_[n] = v; }

std::shared_ptr<Texture> Material::GetTexture(const std::string& n) const {
    // The main texture lives in its own public field, so the name is redirected there and
    // textures_ never holds a second copy.
    if (n == "_MainTex") return mainTexture;
    auto it = textures_.find(n);
    return it == textures_.end() ? nullptr : it->second;
}
void Material::SetTexture(const std::string& n, std::shared_ptr<Texture> t) {
    if (n == "_MainTex") mainTexture = std::move(t);
    else textures_[n] = std::move(t);
}
Vec2 Material::GetTextureScale(const std::string& n) const { return n == "_MainTex" ? mainTextureScale : Vec2(1); }
void Material::SetTextureScale(const std::string& n, const Vec2& s) {
    // Only the main texture has a scale and offset; setting them for another name does nothing,
    // and reading them gives 1 and 0.
    if (n == "_MainTex") mainTextureScale = s;
}
Vec2 Material::GetTextureOffset(const std::string& n) const { return n == "_MainTex" ? mainTextureOffset : Vec2(0); }
void Material::SetTextureOffset(const std::string& n, const Vec2& o) {
    if (n == "_MainTex") mainTextureOffset = o;
}

gl::BlendMode Material::Blend() const { return Info(shader).blend; }
bool Material::Lit() const { return Info(shader).lit; }

int Material::Queue() const {
    // An explicit queue overrides the shader's and moves the material across the 2500 limit in
    // Transparent without changing its blend mode. An opaque shader with queue 3000 counts as
    // transparent but still blends as opaque.
    if (renderQueue >= 0) return renderQueue;
    switch (Blend()) {
        case gl::BlendMode::Opaque: return 2000;
        case gl::BlendMode::Cutout: return 2450;
        default: return 3000;
    }
}

Color Material::TintColor() const {
    const auto& p = Info(shader).props;
    if (p.count("_Color")) return GetColor("_Color");
    if (p.count("_TintColor")) {
        // Particle shaders double the tint so that the default grey shows the texture as is.
        Color t = GetColor("_TintColor");
        // The clamp means a channel above 0.5 has no further effect: 0.25 becomes 0.5, while 0.75
        // would be 1.5 and ends at 1.
        return {Clamp01(t.r * 2), Clamp01(t.g * 2), Clamp01(t.b * 2), Clamp01(t.a * 2)};
    }
    return Color::White();
}

Color Material::Emission() const {
    // Needs both a lit shader and the keyword; a colour set without the keyword stays stored but
    // is not used.
    if (!Lit() || !IsKeywordEnabled("_EMISSION")) return Color::Clear();
    return GetColor("_EmissionColor");
}

json Material::StateJson() const {
    json j;
    j["name"] = name;
    j["shader"] = shader;
    if (HasProperty("_Color")) j["color"] = JsonColor(GetColor("_Color"));
    if (HasProperty("_TintColor")) j["tintColor"] = JsonColor(GetColor("_TintColor"));
    // Prefers the asset path, falls back to the name for a texture without one, and writes null
    // when there is no texture.
    j["texture"] = mainTexture ? json(mainTexture->path.empty() ? mainTexture->name : mainTexture->path) : json(nullptr);
    if (mainTextureScale != Vec2(1)) j["textureScale"] = JsonVec(mainTextureScale);
    if (mainTextureOffset != Vec2(0)) j["textureOffset"] = JsonVec(mainTextureOffset);
    if (IsKeywordEnabled("_EMISSION")) j["emission"] = JsonColor(GetColor("_EmissionColor"));
    return j;
}

std::shared_ptr<Material> DefaultSpriteMaterial() {
    // Built on the first call and then shared by every caller, so a change to it shows wherever it
    // is used; Clone it before editing.
    static auto m = [] {
        auto x = Material::Create("Sprites/Default");
        x->name = "Sprites-Default";
        return x;
    }();
    return m;
}

std::shared_ptr<Material> DefaultLitMaterial() {
    static auto m = [] {
        auto x = Material::Create("Lit", {0.8f, 0.8f, 0.8f, 1});
        x->name = "Default-Material";
        return x;
    }();
    return m;
}

static std::shared_ptr<Asset> LoadMaterialFile(const std::string& file, const std::string&, int owner) {
    std::ifstream in(file);
    // With exceptions off, a missing or malformed file parses to a discarded value, which is not
    // an object, so the check below reports those cases too.
    json j = json::parse(in, nullptr, false);
    if (!j.is_object()) throw std::runtime_error(file + " is not a JSON object");
    auto m = std::make_shared<Material>(j.value("shader", std::string("Unlit/Texture")));
    Color c;
    if (j.contains("color")) {
        if (!ReadColor(j["color"], c)) throw std::runtime_error(file + ": bad color");
        m->SetColor("_Color", c);
    }
    if (j.contains("mainTexture") && j["mainTexture"].is_string()) {
        m->mainTexture = Assets::Load<Texture>(j["mainTexture"].get<std::string>(), owner);
        // A texture that is named but not found fails the whole material, as does a bad colour,
        // whereas a malformed scale or offset keeps its default.
        if (!m->mainTexture) throw std::runtime_error(file + ": texture " + j["mainTexture"].get<std::string>() + " not found");
    }
    float f[2];
    if (j.contains("mainTextureScale") && ReadVec(j["mainTextureScale"], f, 2)) m->mainTextureScale = {f[0], f[1]};
    if (j.contains("mainTextureOffset") && ReadVec(j["mainTextureOffset"], f, 2)) m->mainTextureOffset = {f[0], f[1]};
    // Read after "color", so a "_Color" entry here replaces the one set above.
    if (j.contains("colors") && j["colors"].is_object())
        for (auto& [k, v] : j["colors"].items()) {
            if (!ReadColor(v, c)) throw std::runtime_error(file + ": bad colour " + k);
            m->SetColor(k, c);
        }
    if (j.contains("floats") && j["floats"].is_object())
        for (auto& [k, v] : j["floats"].items())
            if (v.is_number()) m->SetFloat(k, v.get<float>());
    if (j.contains("keywords") && j["keywords"].is_array())
        for (auto& k : j["keywords"])
            if (k.is_string()) m->EnableKeyword(k.get<std::string>());
    // Any value but "off" keeps back faces culled.
    m->cullBack = j.value("cull", std::string("back")) != "off";
    m->renderQueue = j.value("renderQueue", -1);
    return m;
}

void RegisterMaterialLoader() { Assets::RegisterLoader(typeid(Material), {"resources", {".mat"}, LoadMaterialFile}); }

}  // namespace engine
