#include "engine/render/Render.h"

#include <SDL.h>

#include "engine/anim/AnimProperty.h"
#include "engine/app/App.h"
#include "engine/core/Automation.h"
#include "engine/core/Log.h"
#include "engine/core/Systems.h"
#include "engine/render/GlDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace engine {

void RegisterFontLoader();
void RegisterSpriteLoaders();
void RegisterMaterialLoader();
void RegisterMeshLoader();

namespace {
struct State {
    bool installed = false;
    bool headless = true;
};
State& S() {
    static State s;
    return s;
}

void RegisterTypes() {
    auto scope = Types().Owner(kOwnerEngine);
    Types().Add<Camera>("Camera");
    Types().Add<Light>("Light");
    Types().Add<Renderer>("Renderer");
    Types().Add<SpriteRenderer, Renderer>("SpriteRenderer");
    Types().Add<MeshRenderer, Renderer>("MeshRenderer");
    Types().Add<LineRenderer, Renderer>("LineRenderer");
    Types().Add<TrailRenderer, Renderer>("TrailRenderer");
    Types().Add<TextMesh, Renderer>("TextMesh");
    Types().Add<ParticleSystem, Renderer>("ParticleSystem");
}

void RegisterLoaders() {
    RegisterFontLoader();
    RegisterSpriteLoaders();
    RegisterMaterialLoader();
    RegisterMeshLoader();
}

// What animation clips can change on renderers: "color" (r, g, b, a) of sprites, 3D texts
// and meshes. A mesh's colour is the tint of its own material ("_Color", or "_TintColor"
// for particle shaders, as stored), cloned from the shared one at the first write.
void AddAnimProperties() {
    auto toVec = [](const Color& c) { return c.ToVec4(); };
    auto toColor = [](const Vec4& v) { return Color{v.x, v.y, v.z, v.w}; };
    AnimProperties::AddVector<SpriteRenderer>(
        "color", "rgba", [=](SpriteRenderer& r) { return toVec(r.color); },
        [=](SpriteRenderer& r, const Vec4& v) { r.color = toColor(v); });
    AnimProperties::AddVector<TextMesh>(
        "color", "rgba", [=](TextMesh& t) { return toVec(t.color); },
        [=](TextMesh& t, const Vec4& v) { t.color = toColor(v); });
    auto tintName = [](const Material& m) -> const char* {
        return m.HasProperty("_Color") ? "_Color" : m.HasProperty("_TintColor") ? "_TintColor" : nullptr;
    };
    AnimProperties::AddVector<MeshRenderer>(
        "color", "rgba",
        [=](MeshRenderer& r) {
            const Material* m = r.CurrentMaterial().get();
            const char* name = m ? tintName(*m) : nullptr;
            return toVec(name ? m->GetColor(name) : Color::White());
        },
        [=](MeshRenderer& r, const Vec4& v) {
            if (!r.CurrentMaterial()) return;
            if (const char* name = tintName(*r.CurrentMaterial())) r.material()->SetColor(name, toColor(v));
        });
}

// The screen point of an object's renderer bounds centre through the main camera.
std::optional<Vec2> RendererScreenPoint(const Object& o) {
    Ref<Renderer> r = o.GetComponent<Renderer>();
    if (!r || !r->IsShown()) r = o.GetComponentInChildren<Renderer>();
    if (!r || !r->IsShown()) return std::nullopt;
    Ref<Camera> cam = Camera::Main();
    if (!cam) return std::nullopt;
    Vec3 s = cam->WorldToScreenPoint(r->WorldBounds().center);
    if (s.z < 0 || s.x < 0 || s.y < 0 || s.x > float(Screen::Width()) || s.y > float(Screen::Height())) return std::nullopt;
    return Vec2(s.x, s.y);
}

// The layout check's 3D texts: the box of each shown text's glyphs on the screen, through
// the top-most camera that draws its layer and sees it, in the drawing order of distance.
void AddTextMeshLayout(std::vector<Automation::LayoutItem>& out) {
    auto cams = Camera::AllCameras();
    for (auto& r : Renderer::AllShown()) {
        auto* t = dynamic_cast<TextMesh*>(r.Get());
        if (!t || t->color.a < 0.05f || t->text.find_first_not_of(" \n") == std::string::npos) continue;
        Bounds b = t->WorldBounds();
        for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
            const Camera& cam = **it;
            if (!cam.Renders(t->object().Layer()) || !cam.Sees(b)) continue;
            // The ink: the glyph quads (spaces give empty ones) through the camera.
            const Mat4& m = t->transform().LocalToWorld();
            const auto& v = t->Geometry().vertices;
            float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            for (size_t q = 0; q + 5 < v.size(); q += 6) {
                Vec3 lo = v[q].position, hi = v[q].position;
                for (size_t i = q; i < q + 6; ++i) lo = glm::min(lo, v[i].position), hi = glm::max(hi, v[i].position);
                if (hi.x - lo.x < 1e-4f || hi.y - lo.y < 1e-4f) continue;
                for (Vec2 c : {Vec2(lo.x, lo.y), Vec2(hi.x, lo.y), Vec2(lo.x, hi.y), Vec2(hi.x, hi.y)}) {
                    Vec3 p = cam.WorldToScreenPoint(Vec3(m * Vec4(c.x, c.y, lo.z, 1)));
                    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
                }
            }
            if (x1 < x0) break;
            // World items draw under every canvas; among themselves the nearer on top.
            double order = -double(glm::dot(b.center - cam.transform().Position(), cam.transform().Forward()));
            out.push_back({Automation::LayoutItem::Text, &t->object(), Rect{x0, y0, x1 - x0, y1 - y0}, order, {},
                           nullptr});
            break;
        }
    }
}
}  // namespace

// A game set the anti-aliasing itself (cleared with the engine-wide settings). Until then
// a software rasteriser draws single-sampled, see Quality::EffectiveAntiAliasing.
static bool g_antiAliasingChosen = false;

namespace Render {

bool Install(const Options& o, std::string* error) {
    State& s = S();
    if (s.installed) return true;
    s.installed = true;
    s.headless = o.headless;
    AddEngineWideResetHook([] { g_antiAliasingChosen = false; });
    RegisterTypes();
    RegisterLoaders();
    AddAnimProperties();
    if (!o.generatedDir.empty()) Fonts::AddSearchDir(o.generatedDir + "/fonts");

    if (!o.headless) {
        // The window opens with the first frame, so that runs that never play a frame
        // (the validator) need no display.
        Window::Options wo;
        wo.width = o.width;
        wo.height = o.height;
        wo.title = o.title;
        wo.vsync = o.vsync;
        Systems::Add(Stage::Input, -20, "window", [wo] {
            static bool tried = false;
            if (tried) return;
            tried = true;
            std::string err;
            if (!Window::Open(wo, err)) {
                Log::Error(err + " (headless runs need no display: --headless)");
                App::Get().RequestQuit();
            }
        });
        Systems::Add(Stage::Input, -10, "window events", [] { Window::PumpEvents(); });
    }
    // Frame step 12: particles, trails, (UI layout at 10..40), visibility, drawing.
    Systems::Add(Stage::Render, 0, "particles", [] { ParticleSystem::SimulateAll(); });
    Systems::Add(Stage::Render, 5, "trails", [] { TrailRenderer::UpdateAll(); });
    Systems::Add(Stage::Render, 50, "visibility", [] { Renderer::UpdateVisibility(); });
    Systems::Add(Stage::Render, 100, "draw", [] {
        if (Window::IsOpen()) {
            RenderSystem::DrawFrame();
            Window::Present();
        } else if (Automation::DrawEveryFrame()) {
            RenderSystem::DrawFrame();
        }
    });
    Automation::SetCapture([](const std::string& png) {
        Image img;
        std::string err;
        if (!ScreenCapture::ReadPixels(ScreenCapture::WholeScreen(), img, &err) ||
            !ScreenCapture::WritePng(img, png, &err)) {
            Log::Error("screenshot " + png + ": " + err);
            return false;
        }
        return true;
    });
    Automation::AddScreenPointProvider(10, RendererScreenPoint);
    Automation::AddLayoutProvider(AddTextMeshLayout);
    // The context stays until the process ends: tearing the GL driver down early frees
    // nothing that exit does not, and its own allocations then read as leaks. The
    // window is only hidden.
    Systems::AddShutdown("render", [] { Window::Hide(); });
    return true;
}

bool Headless() { return S().headless; }
bool DrawNow() { return RenderSystem::DrawFrame(); }
int LastDrawCalls() { return RenderSystem::LastDrawCalls(); }

}  // namespace Render

namespace Quality {
void SetAntiAliasing(int samples) {
    int s = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
    Settings().antiAliasing = s;
    g_antiAliasingChosen = true;
}
int AntiAliasing() { return Settings().antiAliasing; }
int EffectiveAntiAliasing() {
    // On a software rasteriser 4 samples cost most of a 3D frame at 1080x1920 (the
    // clears and the resolve alone take more than the whole single-sampled frame), so
    // there the default draws single-sampled; a game that chose a count keeps it.
    if (gl::SoftwareRenderer() && !g_antiAliasingChosen) return 0;
    int s = Settings().antiAliasing;
    if (gl::HasContext()) s = std::min(s, gl::MaxSamples());
    return s <= 1 ? 0 : s;
}
}  // namespace Quality

namespace ScreenSettings {
Orientation GetOrientation() { return Settings().orientation; }
void SetOrientation(Orientation o) { Settings().orientation = o; }
void SetSleepTimeoutNever(bool never) {
    Settings().sleepNever = never;
    if (never && SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}
bool SleepTimeoutNever() { return Settings().sleepNever; }
void SetFullScreen(bool on) { Settings().fullScreen = on; }
bool FullScreen() { return Settings().fullScreen; }
}  // namespace ScreenSettings

}  // namespace engine
