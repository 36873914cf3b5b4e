// The two rings of the play scene: the spawner places the chosen mode's pair, and each
// ring turns by one coloured segment when a press lands on its half of the screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace Tessmoor {

enum class WhichRing { left = 0, right = 1 };
enum class NumberOfColors { two = 0, three = 1, four = 2 };
enum class RingNumber { twoRing = 0, threeRing = 1, fourRing = 2 };
enum class WhichDot { red = 0, blue = 1, green = 2, yellow = 3 };

class RingSpawner : public engine::Component {
public:
    // Each: [0] the left ring's template, [1] the right one's.
    std::vector<std::shared_ptr<engine::Template>> twoRings, threeRings, fourRings;
    std::vector<engine::Ref<engine::Object>> spawnPos;  // left, right
    RingNumber ringNumber = RingNumber::twoRing;

    static void Describe(engine::TypeBuilder<RingSpawner>& t);
    void EngineStart() override;
    void SpawnRings();
};

class RingController : public engine::Component {
public:
    static inline engine::Ref<RingController> instance;  // the first ring created

    WhichRing whichRing = WhichRing::left;
    NumberOfColors numOfColors = NumberOfColors::two;
    engine::Ref<engine::AudioSource> audioSource;  // its own, the turn sound
    engine::Vec3 rotate{0};                        // z: the ring's angle in degrees

    static void Describe(engine::TypeBuilder<RingController>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;

    void Movement();
    void TwoColor() { rotate.z -= 180; }
    void ThreeColor() { rotate.z -= 120; }
    void FourColor() { rotate.z -= 90; }

    // Which ring a press at horizontal pixel `x` turns on a screen `width` pixels wide:
    // the left one on (0, W/2), the right one on (W/2, W) with W/2 rounded down; none
    // on the middle column or the edges.
    static bool TurnsRing(WhichRing ring, float x, int width);
};

}  // namespace Tessmoor
