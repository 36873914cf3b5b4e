// The orbit tap game's mechanics: the dot pair turning about its pivot dot, the catch
// test of a press, the spawner of targets and the camera that follows the pair.
//
// The pair's own transform turns about the pivot (counter-clockwise on screen, faster
// as the points grow). A press in play tests a circle of `radius` at the orbiting dot
// against `targetLayer`: a target there is a hit (the orbiting dot becomes the pivot; a
// hit within PerfectDistance of the target's centre is perfect), nothing is the miss.
// Presses that begin over the interface, and presses while the game is paused, are not
// read.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"

namespace engine {
class Collider2D;
}

namespace orbit_timing {

namespace Dot {
class SoundManager;
}

class Dots : public engine::Component {
public:
    // ---- scene data ----
    engine::Ref<engine::Object> DotID1, DotID2;
    float radius = 0.3f;           // the catch circle
    int targetLayer = -1;          // layer mask of the targets
    float PerfectDistance = 0.1f;  // largest distance to the target's centre that is perfect
    float speed1 = 150;
    int nextSpeed2Points = 75;
    float speed2 = 180;
    int nextSpeed3Points = 150;
    float speed3 = 230;
    int nextSpeed4Points = 250;
    float speed4 = 260;
    int nextSpeed5Points = 400;
    float speed5 = 300;
    engine::AssetRef<engine::AudioClip> soundCatched, soundFail, soundPerfect;
    engine::Ref<Dot::SoundManager> soundSet;

    // ---- state ----
    engine::Ref<engine::Object> rotateAroundThis;  // the pivot
    int usingDotID = 1;                            // the pivot's number
    float speed = 150;                             // degrees per second
    bool isGameOver = false;

    static void Describe(engine::TypeBuilder<Dots>& t);
    void EngineCreate() override;
    void EngineUpdate() override;
    void EngineDumpState(engine::json& out) const override;

    // The dot that orbits now.
    engine::Ref<engine::Object> Orbiting() const { return usingDotID == 1 ? DotID2 : DotID1; }
    // The speed for a number of points, by the table's strict thresholds (`current`
    // below the first one).
    float SpeedFor(int points, float current) const;

    void CatchedTarget(const engine::Ref<engine::Collider2D>& hit, int catchedID);
    void GameOver();
};

class DotSpawner : public engine::Component {
public:
    // Set when it starts; absent once the scene is gone.
    static inline engine::Ref<DotSpawner> Instance;

    // ---- scene data ----
    engine::AssetRef<engine::Template> Dot;  // a target
    engine::Ref<engine::Object> SpawnPoint;  // a child at the orbit's radius
    float maxAngle = 45;
    engine::AssetRef<engine::Template> PerfectFx;

    // ---- state ----
    int perfectCombo = 0;
    engine::Ref<engine::Object> OldDot, CurrentDot, TargetDot;
    engine::Ref<Dots> _Dots;

    static void Describe(engine::TypeBuilder<DotSpawner>& t);
    void EngineStart() override;

    // Scores a hit and places the next target.
    void Spawn(bool isPerfect);
    // Places the next target at a random turn from the last; the target before the one
    // just hit fades out and goes.
    void SpawnDot();
};

class CameraFollow : public engine::Component {
public:
    float smoothFollow = 0.1f;  // the part of the way covered each frame
    engine::Ref<Dots> player;
    engine::Vec3 SetVec{0};

    static void Describe(engine::TypeBuilder<CameraFollow>& t);
    void EngineStart() override;
    void EngineLateUpdate() override;
};

}  // namespace orbit_timing
