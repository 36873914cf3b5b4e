// ScenePassageController: a black overlay that fades the screen to black, swaps the
// running screen controller for a new one while it is black, and fades back in. It lives
// on one overlay object (a quad with a material colour and a box collider, authored
// disabled) that survives scene loads; the first overlay registered wins and any later
// one removes itself.
//
//   ScenePassageController::LoadScene<ShopScreen>();                   // continue at once
//   ScenePassageController::LoadScene<ShopScreen>([](Actions::VoidVoid go) { later = go; });
//
// While a passage runs the overlay's collider is on, so GUI click rays stop at it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "framework/Actions.h"

namespace Ostrevane {

class ScenePassageController : public engine::Component {
public:
    static inline engine::Ref<ScenePassageController> instance;
    static inline bool isAlphaIncreasing = false;
    static inline float alphaSpeed = 1;
    static inline float maxAlpha = 1;
    static inline Actions::VoidVoid onEnd;
    static inline bool isJustSceneLoaded = false;
    std::string sceneToLoad;  // "" idle, "+" while a passage runs
    // The screen controller the last passage constructed (kept alive until the next).
    static inline std::shared_ptr<void> screen;

    // Starts a passage to a new T (default-constructed while the screen is black).
    // beforeEnd receives the continuation and decides when to run it; it is asked again
    // on every black frame until it does, and the continuation runs once at most.
    template <class T>
    static void LoadScene(Actions::VoidAction beforeEnd = {}) {
        StartPassage(std::move(beforeEnd), [] { screen = std::make_shared<T>(); });
    }
    // Ends the black phase: fade back, collider off.
    static void OnSceneLoaded();

    static void Describe(engine::TypeBuilder<ScenePassageController>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineDumpState(nlohmann::json& fields) const override;

    engine::Color OverlayColor() const;
    void OverlayColor(const engine::Color& c);

private:
    static void StartPassage(Actions::VoidAction beforeEnd, Actions::VoidVoid construct);
    void MoveUnderCamera();
    void EnableCollider(bool on);
};

}  // namespace Ostrevane
