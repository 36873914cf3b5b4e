/*
 * Runs a screen change as a small state machine over statics shared by its callers and the one
 * registered overlay. StartPassage arms it, EngineUpdate raises the overlay's alpha frame by
 * frame, and at full black it calls onEnd, which leads through beforeEnd to the continuation that
 * builds the new screen. OnSceneLoaded then turns the fade round. sceneToLoad is the busy flag:
 * set when a passage starts, cleared by the continuation.
 */
#include "framework/ScenePassageController.h"

#include "engine/core/World.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Renderer.h"
#include "framework/AudioController.h"
#include "framework/CameraController.h"
#include "framework/GUIController.h"
#include "framework/UpdateController.h"

namespace Ostrevane {

using namespace engine;

void ScenePassageController::Describe(TypeBuilder<ScenePassageController>& t) {
    t.Field("sceneToLoad", &ScenePassageController::sceneToLoad);
}

Color ScenePassageController::OverlayColor() const {
    auto r = object().GetComponent<Renderer>();
    if (!r || !r->CurrentMaterial()) return Color(0, 0, 0, 0);
    return r->CurrentMaterial()->GetColor("_Color");
}

void ScenePassageController::OverlayColor(const Color& c) {
    auto r = object().GetComponent<Renderer>();
    if (r && r->material()) r->material()->SetColor("_Color", c);
}

void ScenePassageController::MoveUnderCamera() {
    Vec2 c = CameraController::cameraPosition();
    transform().SetPosition({c.x, GUIController::layer + 0.5f, c.y});
}

void ScenePassageController::EnableCollider(bool on) {
    if (auto box = object().GetComponent<BoxCollider3D>()) box->SetEnabled(on);
}

void ScenePassageController::StartPassage(Actions::VoidAction beforeEnd, Actions::VoidVoid construct) {
    ScenePassageController* self = instance.Get();
    if (!self) {
        Log::Warning("ScenePassageController: no overlay in the scene; the passage is skipped");
        return;
    }
    // The later request is dropped whole: neither its beforeEnd nor its construct is kept.
    if (!self->sceneToLoad.empty()) return;  // a passage runs already
    self->EnableCollider(true);
    alphaSpeed = 1;
    maxAlpha = 1;
    self->OverlayColor(Color(0, 0, 0, 0));
    self->MoveUnderCamera();
    self->sceneToLoad = "+";
    isAlphaIncreasing = true;
    if (!beforeEnd) beforeEnd = [](Actions::VoidVoid go) { go(); };
    // The continuation runs once at most, however often beforeEnd hands it on.
    auto done = std::make_shared<bool>(false);
    // The flag sits behind a shared_ptr because copies of this closure must all see the same
    // value.
    Actions::VoidVoid continuation = [done, construct] {
        if (*done) return;
        *done = true;
        Guarded(std::string("ScenePassageController"), "ClearSounds", [] {
            if (auto a = AudioController::instance) a->ClearSounds();
        });
        Guarded(std::string("ScenePassageController"), "screen construction", [&] { construct(); });
        Guarded(std::string("ScenePassageController"), "OnSceneLoaded", [] { UpdateController::OnSceneLoaded(); });
        // Cleared after construction, so a StartPassage called from within construct is still
        // turned away.
        if (auto s = instance) s->sceneToLoad.clear();
        OnSceneLoaded();
    };
    onEnd = [beforeEnd, continuation] { beforeEnd(continuation); };
}

void ScenePassageController::OnSceneLoaded() {
    alphaSpeed = 1;
    isJustSceneLoaded = true;
    isAlphaIncreasing = false;
    if (auto s = instance) s->EnableCollider(false);
    onEnd = [] {};
}

void ScenePassageController::EngineStart() {
    // An instance already being destroyed does not block the newcomer, which then takes over the
    // registration.
    if (instance && instance.Get() != this && !instance->BeingDestroyed()) {
        engine::Destroy(Ref<Object>(&object()));
        return;
    }
    instance = this;
    object().KeepAcrossScenes();
    isAlphaIncreasing = false;
    transform().SetPosition({0, GUIController::layer + 0.5f, 0});
    onEnd = [] {};
}

void ScenePassageController::EngineUpdate() {
    // The first update after OnSceneLoaded leaves the overlay alone, so that frame's delta time is
    // not taken off the alpha.
    if (isJustSceneLoaded) {
        isJustSceneLoaded = false;
        return;
    }
    Color c = OverlayColor();
    if (c.a >= maxAlpha && !sceneToLoad.empty()) {
        // The last fade step can overshoot, as in 0.99 + 0.02 = 1.01, so alpha is set back to
        // maxAlpha.
        OverlayColor(Color(0, 0, 0, maxAlpha));
        // Called through a copy: the continuation reaches OnSceneLoaded, which assigns onEnd and
        // would otherwise destroy the function while it runs.
        if (auto f = onEnd) f();
    }
    c = OverlayColor();
    const float dt = Time::DeltaTime();
    if (isAlphaIncreasing && c.a < maxAlpha) {
        MoveUnderCamera();
        OverlayColor(c.WithAlpha(c.a + dt * alphaSpeed));
    } else if (!isAlphaIncreasing && c.a > 0) {
        const float a = c.a - dt * alphaSpeed;
        OverlayColor(c.WithAlpha(a > 0 ? a : 0));
        MoveUnderCamera();
        if (a <= 0) {
            if (auto f = onEnd) f();
            // Once clear, the overlay is parked at height -10 until MoveUnderCamera fetches it.
            transform().SetPosition({0, -10, 0});
        }
    }
}

void ScenePassageController::EngineDumpState(nlohmann::json& out) const {
    DumpFields f(out);
    f["isAlphaIncreasing"] = isAlphaIncreasing;
    f["alpha"] = JsonFloat(OverlayColor().a);
}

}  // namespace Ostrevane
