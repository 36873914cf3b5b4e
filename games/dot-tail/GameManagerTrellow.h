// The run of the dot tail. The head (this object) follows the pointer and turns towards
// it; one loose dot at a time (now and then two) pops up at random, and the head takes
// it: the dot runs along the chain and joins as its last part (3 points a dot). The run
// ends when the head touches anything but a loose dot or runs into one of the tail's
// link lines: the head shakes, the chain fades out and the scene reloads at its title.
//
//   head object: GameManagerTrellow + CircleTrellow (the chain's first element)
//                + kinematic Body2D + trigger CircleCollider2D + AudioSource
//
// The chain's sprites and link lines all use the two shared materials, so fading an
// asset's colour fades the whole chain at once.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class CanvasGroup;
class LineRenderer;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace dot_tail {

class CircleTrellow;

class GameManagerTrellow : public engine::Component {
public:
    // ---- scene data ----
    engine::AssetRef<engine::Template> circleTemplate;  // the loose dot
    engine::AssetRef<engine::AudioClip> soundPoint, soundGameOver;
    std::vector<engine::Ref<engine::CanvasGroup>> menu_canvasGroups;         // the title menu
    std::vector<engine::Ref<engine::CanvasGroup>> instruction_canvasGroups;  // how to play
    engine::AssetRef<engine::Material> spriteMaterial, lineMaterial;        // the chain's
    engine::Ref<engine::Text> textScore, textLastScore, textBestScore, textStart;
    std::vector<engine::Ref<engine::SpriteRenderer>> headSprites;
    int numberOfPlayToShowInterstitial = 5;

    // ---- run state ----
    std::vector<engine::Ref<CircleTrellow>> listCirles;  // the head, then the parts in joining order
    engine::Vec3 mousePosition{0};                       // the steering target (world)
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Body2D> rg;
    float height = 0, width = 0;  // the view in world units
    int point = 0;                // dots joined in this run
    engine::Vec2 touchPos{0};     // the last pointer position on the screen
    bool isStarted = false;       // the start button was taken
    bool isGameOver = false;      // the run has ended; nothing counts any more

    // The search for a free spot gives up after this many draws and keeps the farthest.
    static constexpr int kMaxPlacementTries = 200;
    static constexpr float kMinDistanceFromHead = 3;
    static constexpr float kEdgeMargin = 0.5f;

    static void Describe(engine::TypeBuilder<GameManagerTrellow>& t);
    void EngineCreate() override;
    void EngineQuit() override;
    void EngineDumpState(engine::json& fields) const override;

    void OnClickedStart();
    void ExitScene();
    engine::Ref<CircleTrellow> InstantiateCircle();
    void AddToList(engine::Ref<CircleTrellow> circle);
    engine::Ref<CircleTrellow> GetLastFollow() const;
    // The head touched something deadly; `circleOther` (when given) shakes with it.
    void GameOver(engine::Ref<CircleTrellow> circleOther);
    // The head ran into `line`, which pulses with the shake.
    void GameOver(engine::Ref<engine::LineRenderer> line);

    bool haveVideo() const;
    void setHaveVideo(bool value);

    void StartRecording() {}
    void StopRecording() {}
    void ShowAds() {}
    void ReportScoreToLeaderboard(int p) { (void)p; }

    // The steering, every frame of a run.
    engine::Routine COUpdate();
    // The tail's follow steps.
    engine::Routine StartFollow();

    // One steering step towards the pointer now (what COUpdate does every frame).
    void Steer();

private:
    // The common first half of both game-over forms; false when the run had already ended.
    bool EndRun();
    void FadeMaterialsOut(std::function<void()> then);
    engine::Tween FadeMaterial(const engine::AssetRef<engine::Material>& m, float alpha, float duration);
    void PlayOnce(const engine::AssetRef<engine::AudioClip>& clip);
    engine::Ref<CircleTrellow> Head() const;
};

}  // namespace dot_tail
