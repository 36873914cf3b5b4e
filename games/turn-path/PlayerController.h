// The ball: frozen for its first second, then it runs along one diagonal at a fixed speed
// while the level is played; every press sends it forwards on the other diagonal, a wall
// bounces it back (and, after a turn, has the generator branch), and what it touches
// decides the level: the door wins it, the kill zone under the path loses it.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/ContactListener3D.h"
#include "engine/render/Renderer.h"

namespace turn_path {

class PlayerController : public engine::Component, public engine::ContactListener3D {
public:
    // Contact tags.
    static inline const char* kFinish = "Finish";
    static inline const char* kCorrectTurn = "CorrectTurn";
    static inline const char* kPoint = "Point";
    static inline const char* kDoor = "Door";
    static inline const char* kWall = "Wall";
    static constexpr float kFreezeSeconds = 1;

    // ---- scene data ----
    float speed = 10;  // units per second along each axis; per physics step once started
    std::shared_ptr<engine::AudioClip> soundTurn, soundHitWall, soundCorrectTurn, soundCollectPoint, soundFinish;
    std::vector<engine::Color> randomColor;
    std::shared_ptr<engine::Template> pointFx, finishFx;

    // ---- run state ----
    engine::Vec3 moving{0};  // the displacement per physics step
    bool moveHorizontal = true;
    bool allowMoving = false;
    bool allowCreatePath = true;
    engine::Ref<engine::Renderer> rend;
    engine::Ref<engine::Body3D> body;

    static void Describe(engine::TypeBuilder<PlayerController>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EnginePhysicsStep() override;
    void EngineTriggerEnter(engine::Ref<engine::Collider3D> other) override;

    engine::Routine DelayAndFall(float time);

private:
    bool Running() const;
};

}  // namespace turn_path
