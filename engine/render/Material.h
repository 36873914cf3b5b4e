// Material: how a renderer's surface is drawn: a shader kind, colours, a main texture
// with scale and offset (repeat wrap scrolls), keywords (the emission switch) and
// floats. Materials are assets: the one a scene names is shared by every user, and a
// renderer's own instance is cloned from it the first time code asks for the
// renderer's material (Renderer::material()).
//
// Shader kinds and the properties they have (HasProperty):
//   "Unlit/Texture"       _MainTex                          opaque
//   "Unlit/Color"         _Color                            opaque
//   "Unlit/ColorTexture"  _Color, _MainTex                  opaque
//   "Unlit/Cutout"        _Color, _MainTex, _Cutoff         alpha-tested at 0.5
//   "Unlit/Transparent"   _Color, _MainTex                  alpha-blended
//   "Lit"                 _Color, _MainTex, _EmissionColor  one directional light + ambient
//   "Lit/Transparent"     as "Lit", alpha-blended
//   "Sprites/Default"     _Color, _MainTex                  alpha-blended (sprites, lines)
//   "Particles/Alpha"     _TintColor, _MainTex              alpha-blended
//   "Particles/Additive"  _TintColor, _MainTex              additive
//   "Text"                _Color, _MainTex                  alpha-blended (3D text)
// Lit shaders add the emission colour when the keyword "_EMISSION" is on.
//
// Material files (.mat, JSON):
//   {"shader": "Lit", "color": "#ff8800", "mainTexture": "Textures/Bricks",
//    "mainTextureScale": [1, 1], "mainTextureOffset": [0, 0],
//    "colors": {"_EmissionColor": [1, 0.5, 0, 1]}, "floats": {"_Glossiness": 0.5},
//    "keywords": ["_EMISSION"], "cull": "back" | "off", "renderQueue": 3000}
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/GlDevice.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public Asset {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}
    static std::shared_ptr<Material> Create(const std::string& shader, Color color = Color::White(),
                                            std::shared_ptr<Texture> mainTexture = nullptr);
    // The renderer's own copy ("Name (Instance)").
    std::shared_ptr<Material> Clone() const;

    std::string shader = "Unlit/Texture";
    std::shared_ptr<Texture> mainTexture;
    Vec2 mainTextureScale{1, 1};
    Vec2 mainTextureOffset{0, 0};
    bool cullBack = true;
    int renderQueue = -1;  // -1: from the shader (2000 opaque, 2450 cut-out, 3000 transparent)

    // True when the shader has the property ("_Color", "_MainTex", "_TintColor", ...).
    bool HasProperty(const std::string& name) const;
    // Colours by property; an unset one reads white ("_EmissionColor": black).
    Color GetColor(const std::string& name = "_Color") const;
    void SetColor(const std::string& name, const Color& c);
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    // Textures by property; "_MainTex" is the main texture.
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t);
    Vec2 GetTextureScale(const std::string& name = "_MainTex") const;
    void SetTextureScale(const std::string& name, const Vec2& s);
    Vec2 GetTextureOffset(const std::string& name = "_MainTex") const;
    void SetTextureOffset(const std::string& name, const Vec2& o);

    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) > 0; }

    gl::BlendMode Blend() const;
    bool Lit() const;
    int Queue() const;
    bool Transparent() const { return Queue() >= 2500; }
    // The colour the shader multiplies by (_Color or _TintColor; white when it has neither).
    Color TintColor() const;
    // The emission added by lit shaders (black unless "_EMISSION" is on).
    Color Emission() const;
    // Observable state for the state dump: {"shader", "color", "texture", ...}.
    json StateJson() const;

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::set<std::string> keywords_;
};

std::shared_ptr<Material> DefaultSpriteMaterial();
std::shared_ptr<Material> DefaultLitMaterial();

}  // namespace engine
