// The run of the ring cross. A white ball orbits inside a ring and a tap sends it
// straight across the centre; sets of dots on the ring are collected by passing over
// them (six dots make one point of score), and hazard balls of the main colour slide in
// and orbit too. Touching a hazard ends the run unless the ball is in mid-leap, which
// smashes it. Every completed set brings a new set, one more hazard and a new main
// colour. The shared score panel starts the run (DOStart is bound to its out-animation)
// and shows the records; a game over stores them, pays the wallet and reloads the scene.
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace Torvanel::Vessiko {

class BallVessiko;
class CircleVessiko;
class SoundManagerVessiko;

class GameManagerVessiko : public engine::Component {
public:
    using OnPlayerJumpFinish = engine::Event<>;
    using OnMainColorChange = engine::Event<engine::Color>;
    // The player's leap has landed.
    static inline OnPlayerJumpFinish OnPlayerJumpFinished;
    // Every time the main colour is set, with the new colour (also when it does not change).
    static inline OnMainColorChange OnMainColorChanged;

    // ---- scene data ----
    std::vector<engine::Color> listColors;     // main colours
    std::vector<engine::Color> listDotColors;  // the two colours every dot pulses between
    engine::AssetRef<engine::Material> dotMaterial;  // shared by every dot sprite
    engine::Color m_currentMainColor = engine::Color::White();
    engine::AssetRef<engine::Template> particleExplosion;
    int numberOfPlayToShowInterstitial = 5;
    int numberOfDotsToCreate = 15;
    float timeAnimItemInDotToCollect = 0.3f;
    float timeForCompleteCirclePlayer = 2.5f;
    float cameraSize = 5;
    float playerJumpSpeedInSeconds = 0.12f;
    engine::Ref<engine::Text> pointText;
    engine::AssetRef<engine::Template> dotToCollectTemplate;
    engine::AssetRef<engine::Template> ballTemplate;
    engine::Ref<BallVessiko> player;

    // ---- run state ----
    float radiusBorder = 0;  // the ring's radius, from the camera at the start of a run
    bool isGameOver = false;
    int point = 0;           // dots collected in this run
    engine::Ref<SoundManagerVessiko> soundManager;
    engine::Ref<CircleVessiko> circle;

    static void Describe(engine::TypeBuilder<GameManagerVessiko>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineDumpState(engine::json& fields) const override;

    const engine::Color& currentMainColor() const { return m_currentMainColor; }
    void SetCurrentMainColor(const engine::Color& c);

    // Starts a run (bound to the panel's out-animation start).
    void DOStart();
    // One dot collected.
    void Add1Point();
    void InstantiateHazard();
    void DOInstantiateDotToCollect();
    void DOMainColorChange();
    engine::Routine DoMainColorLerp(engine::Color from, engine::Color to, float time);
    void StartDotColorChange();
    void DOParticle(engine::Vec3 position);
    static void DOPlayerJumpFinished();
    // Ends the run; `t1` pulses before the camera closes in and the scene reloads.
    void GameOver(engine::Ref<engine::Object> t1);
    void ShowAds();
    void ReportScoreToLeaderboard(int p) { (void)p; }
    void OnUIAnimOutStarted();

    // The score of `dots` collected dots.
    static int ScoreOf(int dots) { return dots / 6; }

private:
    void ShowRecords();
    engine::Tween CameraSizeTo(float size, float duration);
};

}  // namespace Torvanel::Vessiko
