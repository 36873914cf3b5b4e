// ObjectAnimation: plays a frame sequence (AnimationBox) on one scene object by swapping
// the main texture of its renderer's material, a flip-book. Players register with
// AnimationController, whose per-frame step advances them; nothing drives that step
// unless a game does (UpdateController::AddUpdatable("anim", AnimationController::Update)).
//
//   auto a = ObjectAnimation::Create(quad, false);
//   a->Load("BtnStartOnButtonDown", -0.3f);    // negative rate: one pass lasts 0.3 s
//   a->Play(-1, [] { engine::Log::Info("pressed"); });
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Texture.h"
#include "framework/Actions.h"

namespace Ostrevane {

class ObjectAnimation : public std::enable_shared_from_this<ObjectAnimation> {
public:
    using Frames = std::vector<std::shared_ptr<engine::Texture>>;

    // Registers the player, binds the object and loads the sequence (ignorePause does nothing).
    static std::shared_ptr<ObjectAnimation> Create(const std::string& name, engine::Ref<engine::Object> object,
                                                   float frameRate, bool ignorePause);
    // Registers the player and binds the object; no frames yet.
    static std::shared_ptr<ObjectAnimation> Create(engine::Ref<engine::Object> object, bool ignorePause);

    std::shared_ptr<Frames> textures = std::make_shared<Frames>();  // shared with the sequence once loaded
    engine::Ref<engine::Object> sceneObject;
    float FPS = 0;
    int currentTexture = 0;
    float deltaTime = 0;
    int slidesCount = 0;  // 0 stopped, > 0 steps left, < 0 endless
    Actions::VoidVoid OnEnd;

    // A rate below 0 is a duration: FPS = frames / -rate. An unknown name logs
    // "No animation '<name>'" and keeps the frames held before.
    void Load(const std::string& name, float frameRate);
    // -1 is the current frame; an index past the frames changes nothing.
    void SetTexture(int index);
    // n = -1 plays one pass; shows frame 0 at once.
    void Play(int slidesCount, Actions::VoidVoid onEnd);
    void Stop();
    void Update(float deltaTime);
    // Unregisters at the next step of the controller.
    void Destroy();

private:
    ObjectAnimation() = default;
};

}  // namespace Ostrevane
