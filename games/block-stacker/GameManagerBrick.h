// The run of the block stacker. A tower of flat blocks stands on a base block; a new
// block slides back and forth over the top, along x and z in turn, and a tap stops it:
// the overhang is cut off as a falling piece and the rest becomes the new top, a
// near-exact stop snaps on as a perfect (perfects in a row shrink the tolerance, darken
// the background, raise the effect pitch and from the fifth send a wave down the
// tower), and a block that misses the top entirely ends the run. Every tap turns the
// camera rig a quarter turn. The shared score panel starts the run (DoStart listens to
// its out-animation's end); a game over stores the records, pays the wallet, zooms out
// and reloads the scene.
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "games/block-stacker/TorvanelBrick.h"

namespace engine {
class AudioClip;
class MeshRenderer;
class Text;
class UiImage;
}  // namespace engine

namespace Torvanel::Sablonne {

class GameManagerBrick : public TorvanelBrick {
public:
    // ---- scene data ----
    engine::AssetRef<engine::Template> brickTemplate;
    float scaleY = 0.15f;                      // the height of every block
    engine::Ref<engine::Object> mainCameraParent;  // the rig that turns on every tap
    std::vector<engine::Color> colors;         // block colours, used in turn
    int countColor = 0;                        // the next colour
    std::vector<engine::Ref<engine::MeshRenderer>> toChangeColorAtStart;
    engine::Ref<engine::UiImage> blurImage;    // the full-screen veil
    float _perfectPointSensibility = 0.15f;    // the base tolerance of a perfect
    float perfectPointSensibilityBias = 0;     // falls with every perfect, 0 again on a cut
    engine::AssetRef<engine::AudioClip> soundCut;
    engine::AssetRef<engine::AudioClip> soundFail;
    engine::AssetRef<engine::AudioClip> soundPerfectPoint;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Object> lastCube;      // the top of the tower (at first the base block)

    // ---- run state ----
    int _score = 0;           // blocks spawned in this run, the missed one included
    engine::Tween tween;      // the slide of the moving block, or none
    bool isGameOver = false;
    engine::Ref<engine::Object> go;  // the moving block; after a placement, the new top
    int countPerfectPoint = 0;       // perfects in a row

    static void Describe(engine::TypeBuilder<GameManagerBrick>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDumpState(engine::json& fields) const override;

    int score() const { return _score; }
    // Stores the count and shows three points per block.
    void SetScore(int value);
    bool isSpawned() const { return tween.Id() != 0; }
    // The tolerance of a perfect: the base plus the bias, never below 0.
    float perfectPointSensibility() const;
    // The next colour in turn (white when the list is empty).
    engine::Color color();

    // Starts play (the panel's menu has left); ignored once the run is over.
    void DoStart();
    // The frame routine: spawns a block when none slides, else takes a tap.
    engine::Routine DoStartRoutine();
    void SpawnNewCube();
    // Turns the rig a quarter turn further about the vertical axis.
    void DOMoveCamera();
    // The placement of the moving block where it stands (the slide's kill action).
    void DOSize();
    void DOGameOver();
    // The veil: alpha 1 at once, fade to 0, fade to 1 (over a second).
    void BlurScreen();
    void DOSceenBlurToUnblur();
    void DoScreenUnblurToBlur();
    void ShowAds() {}
    // The wave over every active block, newest first.
    void DoWave(int multi);
    // The wave on one block, the `i`-th from the top.
    void DOWaveAnim(engine::Transform& t, int i, float multi, bool isFirst);

private:
    void OnPerfect();
    void OnCut(const engine::Vec3& remembered, float dx, float dz, const engine::Vec3& topScale);
    // The main camera's background colour, tweened.
    void BackgroundTo(const engine::Color& c, float duration);
    void FadeVeil(float alpha);
    bool SoundOn() const;
};

// The renderer's own material colour.
engine::Color ColorOf(const engine::Object& o);
void PaintObject(engine::Object& o, const engine::Color& c);

}  // namespace Torvanel::Sablonne
