// The play of the ring shooter: a ring of dots turns about the centre of the screen, a
// queue of dots waits below it, and each tap shoots the front dot straight up to the
// target above the top edge. A shot that touches anything else on its way loses the
// level; when every queued dot has reached the target the level is won and its number
// is paid into the hub's wallet. The canvas manager starts levels and is called back
// when one ends; the colour themes are announced through OnColorChanged.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "games/ring-shooter/KqColorJx.h"
#include "games/ring-shooter/Level.h"

namespace ring_shooter {

class CanvasManagerJx;
class DotManagerJx;
class LevelManagerJx;

using ColorChange = engine::Event<KqColorJx>;

class GameManagerJx : public engine::Component {
public:
    // ---- scene data ----
    engine::Ref<CanvasManagerJx> canvasmanager;
    std::vector<KqColorJx> kqColors;
    engine::Ref<LevelManagerJx> LevelManager;
    engine::AssetRef<engine::AudioClip> soundBeep, soundFail, soundSuccess;
    engine::Ref<engine::Object> container;  // the ring; its parent is the ring's centre
    engine::Ref<engine::SpriteRenderer> destroyerCollider;  // the target; its parent is SpriteCircle
    engine::AssetRef<engine::Template> DotTemplate;
    engine::AssetRef<engine::Template> ExplosionTemplate;
    // Scene art of the ring (optional): a sprite one unit across, scaled to the ring's
    // diameter whenever a level is built.
    engine::Ref<engine::Object> ringArt;
    // The colour the shot and the dot it touched turn when a level is lost (alpha 0: none).
    engine::Color hitColor{0, 0, 0, 0};

    // ---- run state ----
    int Level = 0;               // the level number played
    ring_shooter::Level LEVEL;   // its record
    bool success = false;
    bool isGameOver = false;
    bool canShoot = false;
    int countDespawner = 0;      // dots that reached the target
    std::vector<engine::Ref<DotManagerJx>> Dots;         // the queue, front first
    std::vector<engine::Ref<DotManagerJx>> lastShoots;   // dots in flight
    engine::Sequence sequence;   // the running turn of the ring
    float sizeDot = 0;
    float positionTouchBorder = 0;
    float positionCircle = 0.25f;
    std::optional<KqColorJx> _currentKqColor;
    engine::Ref<engine::AudioSource> _audioSourceFX;
    engine::Rng rand{engine::Clock::TickCount()};

    static inline ColorChange OnColorChanged;

    static void Describe(engine::TypeBuilder<GameManagerJx>& t);
    void EngineCreate() override;
    void EngineDestroy() override;
    void EnginePause(bool paused) override;
    void EngineQuit() override;
    void EngineDumpState(engine::json& fields) const override;

    // Builds the level stored as played (`level` is not read); a new theme after a win.
    void CreateGame(int level, bool lastWasSuccess);
    void GameOver();
    void OnDespawnedDotOnTarget(engine::Ref<engine::Object> d);
    void ShootDot(engine::Ref<DotManagerJx> d);
    void OnTouch(engine::Vec2 v);
    void SequenceLogic();
    void LaunchRotateCircle() { SequenceLogic(); }
    void SmoothDecal();
    float GetPositionYTarget() const;
    void RefreshColors();
    void ForceChangeColors();
    void ChangeColors();
    void PreparePoolForAnimation();
    void PlaySoundBeep() { PlaySound(soundBeep); }
    void PlaySoundFail() { PlaySound(soundFail); }
    void PlaySoundSuccess() { PlaySound(soundSuccess); }

    // The current theme; one is drawn (without an announcement) when there is none.
    KqColorJx currentKqColor();
    void SetCurrentKqColor(const KqColorJx& c);

    engine::Ref<engine::Object> containerParent() const;
    engine::Ref<engine::Object> SpriteCircle() const;
    engine::Vec3 rotateVector() const { return {0, 0, LEVEL.levelNumber % 2 == 1 ? 1.0f : -1.0f}; }
    float rotateCircleDelay() const { return LEVEL.rotateDelay; }
    engine::Ease easeType() const { return LEVEL.rotateEaseType; }
    engine::LoopType loopType() const { return LEVEL.rotateLoopType; }
    int numberDotsToCreate() const { return LEVEL.numberDotsToCreate; }
    int numberDotsOnCircle() const { return LEVEL.numberDotsOnCircle; }

    // World position of queue slot k (k = 1 is the front), at height z.
    engine::Vec3 SlotPosition(int k, float z) const;

private:
    void PlaySound(const engine::AssetRef<engine::AudioClip>& clip);
    KqColorJx DrawTheme();
    void MeasureDot(const DotManagerJx& dot);
    engine::Routine AllowShootingSoon();
    engine::Routine SmoothDecalRoutine(engine::Ref<engine::Object> dot);
};

}  // namespace ring_shooter
