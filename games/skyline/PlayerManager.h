// The craft of the flight scene: it flies along +z at a speed that grows by 0.25 a
// second, steered sideways (up to the full speed) and up and down (up to 0.66 of it) by
// the tilt against the stored rest attitude, the arrow keys added. It leans with the
// steering; the score is its z, truncated, and the scene's ambient light dims from 0.5
// by 1 for every 10000 of it (the renderer holds it at 0 from 5000 on).
//
// Any collision of its body ends the run: at the next frame the time stops, the
// game-over panel shows, "HighScore" is raised when beaten and the score is paid into the
// hub's wallet, once. The pause button stops and resumes the time until the crash.
#pragma once

#include "engine/core/Core.h"
#include "engine/physics3d/ContactListener3D.h"

namespace engine {
class Text;
}

namespace Selvaran {

class PlayerManager : public engine::Component, public engine::ContactListener3D {
public:
    static inline const char* kHighScoreKey = "HighScore";
    static inline const char* kFlightScene = "Flaw";
    static inline const char* kMenuScene = "MenuSelvaran";
    static constexpr float kAcceleration = 0.25f;  // speed gained per second
    static constexpr float kClimbShare = 0.66f;    // vertical speed / forward speed at full tilt

    // ---- scene data ----
    float speed = 20;
    engine::Ref<engine::Object> PauseMenuobj;
    engine::Ref<engine::Object> GameOverMenu;
    engine::Ref<engine::Object> HighScoreObj;
    engine::Ref<engine::Object> ScoreObj;

    // ---- state ----
    engine::Ref<engine::Text> HscoreText, ScoreText;
    float zrotation = 0, xrotation = 0;
    int score = 0;
    bool alive = true;
    bool Paused = false;
    bool GameLost = false;
    engine::Quat calibration{1, 0, 0, 0};

    static void Describe(engine::TypeBuilder<PlayerManager>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineCollisionEnter(const engine::Collision3D& collision) override;
    void EngineDumpState(engine::json& out) const override;

    void PauseMenu();
    void RetryButton();
    void MainMenuButton();
    // `acceleration` turned by the rest attitude.
    engine::Vec3 FixAcceleration(const engine::Vec3& acceleration) const;

    // The score of a craft at `z`: z truncated, held in the int range.
    static int ScoreAt(float z);
    // The ambient intensity at a score (below 0 past 5000; the renderer clamps it).
    static float AmbientAt(int score) { return 0.5f - float(score) / 10000.0f; }

private:
    void Crash();
    void ShowScore();
};

// Removes its own object `counter` seconds after it was created.
class DestroyTimer : public engine::Component {
public:
    float counter = 10;

    static void Describe(engine::TypeBuilder<DestroyTimer>& t);
    void EngineCreate() override;
};

}  // namespace Selvaran
