// A stand-in for the game that runs on the framework, shaped like the turning-path
// controller (a plain object, constructed by the scene start's step 6 and on a restart):
// it sets the update loop's callbacks, creates the GUI, slide and camera controllers,
// switches to the game camera, builds a background, a button, a counter text and a few
// path blocks, and implements the four static pointer handlers the way the real game
// does (a ray through the main camera, "GUIButton" hits to the GUI controller). It
// records the pointer events it receives, so tests can check the input chain.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "framework/Framework.h"

namespace Ostrevane {

class GameController : public GameControllerFace {
public:
    static inline std::shared_ptr<GameController> instance;
    static inline std::vector<std::string> pointerEvents;  // "over", "down", "up", "up-off", "click"
    static inline int constructed = 0;
    static inline int clicks = 0;
    static inline int physicsSteps = 0;
    static inline float lastPhysicsDt = 0;

    std::shared_ptr<framework::GUIImage> background;
    std::shared_ptr<framework::GUIButton> button;
    std::shared_ptr<framework::GUIText> counter;
    std::vector<engine::Ref<engine::Object>> blocks;

    static std::shared_ptr<GameController> Create() {
        std::shared_ptr<GameController> g(new GameController());
        instance = g;
        g->Build();
        return g;
    }

    static void ResetStandIn() {
        instance.reset();
        pointerEvents.clear();
        constructed = clicks = physicsSteps = 0;
        lastPhysicsDt = 0;
    }

    // What the real game's restart does: everything back to the pools, then a new game.
    void Restart() {
        GamePullController::Destroy();
        if (AudioController::instance) AudioController::instance->ClearSounds();
        UpdateController::StopAllTimers();
        Create();
    }

    static void OnOver(engine::Vec2 p) {
        pointerEvents.push_back("over");
        auto hit = GUIController::RaycastButton(p, 100);
        if (!hit) return;
        engine::Transform& t = hit.object().transform();
        if (glm::distance(hit.point, t.Position()) < 0.3f * t.LocalScale().x)
            GUIController::OnOver(engine::Ref<engine::Object>(&hit.object()));
    }
    static void OnButtonDown(engine::Vec2 p) {
        pointerEvents.push_back("down");
        if (auto hit = GUIController::RaycastButton(p, 100))
            GUIController::OnButtonDown(engine::Ref<engine::Object>(&hit.object()));
    }
    static void OnButtonUp(engine::Vec2 p) {
        pointerEvents.push_back(p.x < -10000 ? "up-off" : "up");
        GUIController::OnButtonUp();
    }
    static void OnClick(engine::Vec2 p) {
        pointerEvents.push_back("click");
        if (auto hit = GUIController::RaycastButton(p, 100))
            GUIController::OnClick(engine::Ref<engine::Object>(&hit.object()));
    }

private:
    GameController() {
        ++constructed;
        UpdateController::toUpdate = [](float dt) {
            if (instance) instance->FrameStep(dt);
        };
        UpdateController::toFixedStep = [](float dt) {
            ++physicsSteps;
            lastPhysicsDt = dt;
        };
        Settings::scene = Settings::Scene::Game;
        AnimationBox::LoadAnimations();
        AnimationController::Create();
        GUIController::Create();
        SlideController::Create(14.4f, 25.6f, SlideController::Mode::ReadOnly, 3);
        UpdateController::SetGameCamera();
        CameraController{};
    }

    void Build() {
        UpdateController::Timer(0.2f, [] {
            if (!UpdateController::theme && AudioController::instance)
                UpdateController::theme = AudioController::instance->CreateAudio("Theme", true, true);
        });
        CameraController::ResizeCamera(14.4f);
        using framework::GUIButton;
        using framework::GUIImage;
        using framework::GUIText;
        background = GUIImage::Create("Textures/Background", -100, {0, 0}, CameraController::sizeInMeters(), false);
        background->isAddictedToCamera(true);
        background->positionInMeters({0, 0});
        button = GUIButton::Create("Textures/Button", -1, {0, 0}, {-1, -1}, true, [] {
            ++clicks;
            if (instance) instance->counter->text(std::to_string(clicks));
        });
        button->isAddictedToCamera(true);
        button->positionInMeters({0, -4});
        counter = GUIText::Create("0", -1, {0, 0}, {0.41f, 0.41f}, GUIText::FontName::Font0, true, 4, false);
        counter->isAddictedToCamera(true);
        counter->positionInMeters({0, 7});
        for (int i = 0; i < 6; ++i) {
            auto b = GamePullController::CreateBlock();
            b->transform().SetLocalScale({3, 3, 3});
            b->transform().SetPosition({i < 3 ? 0.0f : 3.0f * (i - 2), 25, i < 3 ? 3.0f * i : 6.0f});
            blocks.push_back(b);
        }
    }

    void FrameStep(float dt) {
        SlideController::frictionDelta = CameraController::widthInMeters / float(engine::Screen::Width());
        if (SlideController::instance) SlideController::instance->Update(dt);
    }
};

}  // namespace Ostrevane
