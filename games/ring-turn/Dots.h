// The falling dots: the spawner drops a pair (one over each ring) at a pace that rises
// with the score, each dot falls until it meets a ring segment (its own colour scores,
// any other ends the run), and the pooler keeps the dots of each colour for reuse.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/render/TrailRenderer.h"
#include "games/ring-turn/Rings.h"

namespace Tessmoor {

class DotSpawner : public engine::Component {
public:
    // Pairs come every 5 / speed seconds in the two- and three-colour modes (so dots of a
    // side keep 5 units apart), and every 5/3 s in the four-colour mode.
    static constexpr float kGapDistance = 5;
    static constexpr float kFourRingsGap = 1.6666666f;
    static constexpr float kFourRingsSpeed = 3;

    static inline engine::Ref<DotSpawner> instance;

    std::vector<engine::Ref<engine::Object>> spawnPos;  // left, right (only x is used)
    float time = 1;                                     // seconds before the next pair
    float speed = 3;                                    // fall speed, units per second
    float maxSpeed = 8;
    float speedMultiplier = 1.2f;
    float speedIncreaseMilestone = 15;
    float speedMileStoneCount = 0;
    std::string ringType;
    int i = 0;  // the side being spawned: 0 left, 1 right
    int j = 0;  // game-over sounds played
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> audioClip;  // [0] score, [1] game over
    int score = 0;

    static void Describe(engine::TypeBuilder<DotSpawner>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;

    engine::Routine WhenSpawnDots();
    void SpawnDotsLeft();
    void SpawnDotsRight();
    void CheckMileStone();

private:
    void SpawnSide(int side);
    void Spawn(WhichDot colour, int side);
    void PlayClip(size_t index);
};

class DotController : public engine::Component, public engine::ContactListener2D {
public:
    static inline engine::Ref<DotController> instance;  // the first dot created

    WhichDot whichDot = WhichDot::red;
    std::string thisTag;
    int score = 0;  // its copy of the run score, taken every frame
    std::shared_ptr<engine::Template> explode;
    engine::Ref<engine::TrailRenderer> trail;

    static void Describe(engine::TypeBuilder<DotController>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;

    void Movement();

private:
    void Retire();
};

class ObjectPoolerScript : public engine::Component {
public:
    static inline engine::Ref<ObjectPoolerScript> instance;

    std::shared_ptr<engine::Template> dotsBlue, dotsGreen, dotsRed, dotsYellow;
    int dotPoolAmounts = 4;
    std::vector<engine::Ref<engine::Object>> DotsBlue, DotsGreen, DotsRed, DotsYellow;

    static void Describe(engine::TypeBuilder<ObjectPoolerScript>& t);
    void EngineCreate() override;
    void EngineStart() override;

    engine::Ref<engine::Object> GetDotsBlue() { return Get(DotsBlue, dotsBlue); }
    engine::Ref<engine::Object> GetDotsGreen() { return Get(DotsGreen, dotsGreen); }
    engine::Ref<engine::Object> GetDotsRed() { return Get(DotsRed, dotsRed); }
    engine::Ref<engine::Object> GetDotsYellow() { return Get(DotsYellow, dotsYellow); }
    engine::Ref<engine::Object> GetDots(WhichDot colour);

private:
    engine::Ref<engine::Object> MakeInactive(const std::shared_ptr<engine::Template>& tpl);
    // The first dot of the pool not active in the scene, else a new one added to it.
    engine::Ref<engine::Object> Get(std::vector<engine::Ref<engine::Object>>& pool,
                                    const std::shared_ptr<engine::Template>& tpl);
};

}  // namespace Tessmoor
