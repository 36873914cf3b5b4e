/*
 * Runs the stacking game from the first block to the reload. When the panel's out animation ends,
 * DoStart launches a loop that spawns a sliding block and waits for a click. The click kills the
 * slide's tween, whose kill action DOSize judges the placement and goes on to OnPerfect, OnCut or
 * DOGameOver. `go` is the block in motion and `lastCube` the tower's top. `_score` counts spawned
 * blocks and its parity gives the slide's axis, so it must not change between spawn and placement.
 */
#include "games/block-stacker/GameManagerBrick.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Body3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UI.h"
#include "games/block-stacker/Brick.h"
#include "games/block-stacker/Utils.h"
#include "hub/GameData.h"
#include "shared/UIController.h"

namespace Torvanel::Sablonne {

using namespace engine;

namespace {

constexpr float kSlideReach = 2;       // the slide's start before the top and its fixed far end
constexpr float kSlideTime = 2;        // seconds from one end to the other
constexpr float kTurnTime = 1;         // the rig's quarter turn
constexpr float kPitchStep = 0.5f;     // per perfect
// From a pitch of 1, the fifth perfect in a row reaches this value: 1 + 5 * 0.5 = 3.5.
constexpr float kPitchTop = 3.5f;      // the chain's highest pitch; reaching it grows the top
constexpr float kGrowth = 1.1f;
constexpr int kChainForWave = 5;
// A white background goes to 0.75, 0.5, 0.25 and 0 when each fade is finished before the next
// perfect.
constexpr float kDarkenStep = 0.25f;   // background, per perfect
constexpr float kGameOverSize = 9;     // the zoom's orthographic size

}  // namespace

Color ColorOf(const Object& o) {
    auto r = o.GetComponent<Renderer>();
    if (!r) return Color::White();
    const auto& m = r->CurrentMaterial();
    return m ? m->GetColor("_Color") : Color::White();
}

// The colour is written to the object's own material, so copies of one template can differ in
// colour. Without a renderer or material nothing happens.
void PaintObject(Object& o, const Color& c) {
    if (auto r = o.GetComponent<Renderer>())
        if (const auto& m = r->material()) m->SetColor("_Color", c);
}

void GameManagerBrick::Describe(TypeBuilder<GameManagerBrick>& t) {
    t.Field("brickTemplate", &GameManagerBrick::brickTemplate).Required();
    t.Field("scaleY", &GameManagerBrick::scaleY);
    t.Field("mainCameraParent", &GameManagerBrick::mainCameraParent);
    t.Field("colors", &GameManagerBrick::colors);
    t.Field("countColor", &GameManagerBrick::countColor);
    t.Field("toChangeColorAtStart", &GameManagerBrick::toChangeColorAtStart);
    t.Field("blurImage", &GameManagerBrick::blurImage);
    t.Field("_perfectPointSensibility", &GameManagerBrick::_perfectPointSensibility);
    t.Field("perfectPointSensibilityBias", &GameManagerBrick::perfectPointSensibilityBias);
    t.Field("soundCut", &GameManagerBrick::soundCut);
    t.Field("soundFail", &GameManagerBrick::soundFail);
    t.Field("soundPerfectPoint", &GameManagerBrick::soundPerfectPoint);
    t.Field("scoreText", &GameManagerBrick::scoreText);
    t.Field("lastCube", &GameManagerBrick::lastCube).Required();
    t.Method("DoStart", &GameManagerBrick::DoStart);
    // DoStart starts the routine by this name, which differs from the method's, so the two strings
    // must stay the same.
    t.Method("_DoStart", &GameManagerBrick::DoStartRoutine);
    t.Method("SpawnNewCube", &GameManagerBrick::SpawnNewCube);
    t.Method("DOMoveCamera", &GameManagerBrick::DOMoveCamera);
    t.Method("DOSize", &GameManagerBrick::DOSize);
    t.Method("DOGameOver", &GameManagerBrick::DOGameOver);
    t.Method("BlurScreen", &GameManagerBrick::BlurScreen);
    t.Method("DOSceenBlurToUnblur", &GameManagerBrick::DOSceenBlurToUnblur);
    t.Method("DoScreenUnblurToBlur", &GameManagerBrick::DoScreenUnblurToBlur);
    t.Method("ShowAds", &GameManagerBrick::ShowAds);
    t.Method("DoWave", &GameManagerBrick::DoWave);
}

// ---------------------------------------------------------------- properties

void GameManagerBrick::SetScore(int value) {
    _score = value;
    // Each block is worth three points on screen, so a count of 7 shows 21. The count is widened
    // before the multiplication so that a large value cannot overflow.
    if (scoreText) scoreText->SetText(std::to_string(3 * int64_t(value)));
}

float GameManagerBrick::perfectPointSensibility() const {
    // Each perfect lowers the bias and so narrows the tolerance, which stops at 0. At 0 even an
    // exact hit counts as a cut, because DOSize tests with a strict less-than; that cut then sets
    // the bias back to 0.
    return std::max(_perfectPointSensibility + perfectPointSensibilityBias, 0.0f);
}

Color GameManagerBrick::color() {
    if (colors.empty()) return Color::White();
    // An index from scene data that lies outside the list starts over at the first colour. The
    // step below wraps as well: with three colours, index 2 returns the last one and leaves 0 for
    // the next call.
    if (countColor < 0 || size_t(countColor) >= colors.size()) countColor = 0;
    Color c = colors[size_t(countColor)];
    if (size_t(++countColor) >= colors.size()) countColor = 0;
    return c;
}

bool GameManagerBrick::SoundOn() const {
    auto data = hub::Singleton<hub::GameData>::Instance();
    return data && data->GetGameAudio() == 0;
}

// ---------------------------------------------------------------- scene start

void GameManagerBrick::EngineCreate() {
    // Read straight from the list, because color() would move countColor on and shift the colours
    // of the blocks to come.
    const Color first = colors.empty() ? Color::White() : colors.front();
    if (lastCube) {
        // The base's copy stands beneath the tower at the base's scene size; the base
        // itself becomes the tower's first, flat top.
        if (Ref<Object> copy = Instantiate(*lastCube)) {
            copy->SetName(lastCube->Name() + " Podium");
            PaintObject(*copy, first);
        }
        // This must follow the copying above, or the podium would be flattened along with the
        // base.
        lastCube->transform().SetLocalScale({1, scaleY, 1});
    }
    isGameOver = false;
    for (auto& r : toChangeColorAtStart)
        if (r) PaintObject(r->object(), first);
    Utils::CleanMemory();
    if (auto panel = uiController()) {
        panel->SetBestText(Utils::bestScore());
        panel->SetLastText(Utils::lastScore());
    }
}

void GameManagerBrick::EngineEnable() {
    if (blurImage) blurImage->SetAlpha(1);
    if (auto panel = uiController()) {
        // The old listener is dropped first, so enabling the component again does not make one
        // animation end call DoStart twice.
        panel->OnUIAnimOutEnd.RemoveListeners(this);
        panel->OnUIAnimOutEnd.AddListener(this, [this] { DoStart(); });
    }
}

void GameManagerBrick::EngineDisable() {
    if (auto panel = uiController()) panel->OnUIAnimOutEnd.RemoveListeners(this);
}

// ---------------------------------------------------------------- play

void GameManagerBrick::DoStart() {
    if (isGameOver) return;  // an ended run waits for the reload
    // A loop left from an earlier call would spawn blocks and read clicks alongside the new one.
    StopAllRoutines(this);
    isGameOver = false;
    StartRoutine(this, "_DoStart");
    DOSceenBlurToUnblur();
}

Routine GameManagerBrick::DoStartRoutine() {
    for (;;) {
        // Spawning and clicking exclude each other within a frame, so a click in the frame of the
        // spawn does not place the block.
        if (!isSpawned()) {
            SpawnNewCube();
        } else if (Input::GetMouseButtonDown(0)) {
            DOMoveCamera();
            // An endless slide killed with completion stays where it is and runs its
            // kill action, the placement, at once.
            Tween slide = tween;
            // DOSize runs inside this call, so on a miss DOGameOver calls StopAllRoutines from
            // within this very routine.
            slide.Kill(true);
            tween = Tween();
        }
        co_await NextFrame();
    }
}

void GameManagerBrick::SpawnNewCube() {
    if (!brickTemplate || !lastCube) return;
    go = Instantiate(*brickTemplate);
    if (!go) return;
    PaintObject(*go, color());

    const Transform& top = lastCube->transform();
    const Vec3 tp = top.Position();
    const Vec3 ts = top.LocalScale();
    Transform& g = go->transform();
    // Parity is tested before the count goes up here and after it below, so even here and odd
    // there mean the same axis. With a count of 0 and the top at x 0.3, the block starts at x
    // -1.7, the count becomes 1 and the slide runs along x.
    if (_score % 2 == 0) g.SetPosition({tp.x - kSlideReach, tp.y + ts.y, tp.z});
    else g.SetPosition({tp.x, tp.y + ts.y, tp.z + kSlideReach});
    SetScore(_score + 1);
    g.SetLocalScale(ts);

    // The far end is a fixed coordinate, not an offset from the top, so a tower that has drifted
    // off centre gets a slide of uneven reach on its two sides.
    Tween slide = _score % 2 == 1 ? Tweens::MoveX(g, kSlideReach, kSlideTime) : Tweens::MoveZ(g, -kSlideReach, kSlideTime);
    // The loop has no end of its own; being killed is what places the block. The action tests
    // `self` because the kill can also come when the manager is gone.
    slide.SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo).SetLink(this).OnKill([self = Ref<GameManagerBrick>(this)] {
        if (self) self->DOSize();
    });
    tween = slide;

    // The camera climbs to the new block's height in the time of one pass of the slide.
    if (auto cam = Camera::Main()) Tweens::MoveY(cam->object(), g.Position().y, kSlideTime).SetLink(this);
}

void GameManagerBrick::DOMoveCamera() {
    if (!mainCameraParent) return;
    // A turn still running is finished first, so the angles read next are a full quarter and quick
    // clicks do not leave the rig askew.
    Tweens::Complete(mainCameraParent);
    const Vec3 e = mainCameraParent->transform().EulerAngles();
    // This mode keeps the turn going forward past a full circle, so 270 goes on to 360 instead of
    // back to 0.
    Tweens::Rotate(mainCameraParent, e + Vec3(0, 90, 0), kTurnTime, RotateMode::FastBeyond360).SetLink(this);
}

// ---------------------------------------------------------------- placement

void GameManagerBrick::DOSize() {
    if (!go || !lastCube) return;
    Transform& g = go->transform();
    const Transform& top = lastCube->transform();
    const Vec3 tp = top.Position();
    const bool alongX = _score % 2 == 1;

    Vec3 gp = g.Position();
    float dx = gp.x - tp.x, dz = gp.z - tp.z;
    const bool perfect = std::abs(alongX ? dx : dz) < perfectPointSensibility();
    if (perfect) {
        // The snap makes both offsets zero, so the size formula below keeps the top's full width
        // and depth.
        g.SetPosition({tp.x, gp.y, tp.z});
        gp = g.Position();
        dx = gp.x - tp.x;
        dz = gp.z - tp.z;
    }

    const Vec3 gs = g.LocalScale();
    // An offset equal to the block's size still passes and leaves a top of zero width; only a
    // larger one is a miss.
    if (std::abs(dz) > gs.z || std::abs(dx) > gs.x) {
        DOGameOver();
        return;
    }

    // The new top is what lies over the block below; a moving block taken a little wider
    // than the top (mid-wave) never leaves it a negative size.
    const Vec3 ts = top.LocalScale();
    g.SetLocalScale({std::max(0.0f, ts.x - std::abs(dx)), ts.y, std::max(0.0f, ts.z - std::abs(dz))});
    // The centre moves by half the offset. With a top 1 wide at x 0 and dx 0.3, the new top is 0.7
    // wide at x 0.15 and spans -0.2 to 0.5, the part the two blocks share.
    g.SetPosition({tp.x + dx / 2, tp.y + scaleY, tp.z + dz / 2});
    // From here until the next spawn, `go` and `lastCube` are the same block, which OnPerfect and
    // OnCut rely on when they read `go`.
    lastCube = go;

    if (perfect) OnPerfect();
    else OnCut(gs, dx, dz, ts);
}

void GameManagerBrick::OnPerfect() {
    if (auto src = audioSource()) {
        // The pitch rises before the sound plays, so each perfect in a chain sounds higher. It
        // also rises with the sound off, because the growth below depends on it.
        src->SetPitch(src->Pitch() + kPitchStep);
        if (src->Pitch() >= kPitchTop) {
            src->SetPitch(kPitchTop);
            const Vec3 s = go->transform().LocalScale();
            Tweens::Scale(*go, Vec3(kGrowth * s.x, s.y, kGrowth * s.z), 1).SetLink(this);
        }
        if (SoundOn() && soundPerfectPoint) src->PlayOneShot(soundPerfectPoint);
    }
    if (auto cam = Camera::Main()) {
        // The step starts from the colour shown at this moment, which may be partway through an
        // earlier fade.
        const Color c = cam->backgroundColor;
        BackgroundTo({std::max(0.0f, c.r - kDarkenStep), std::max(0.0f, c.g - kDarkenStep),
                      std::max(0.0f, c.b - kDarkenStep), 1},
                     0.3f);
    }
    ++countPerfectPoint;
    // A random 0.05 to 0.11 comes off the tolerance, so every further perfect in a chain is harder
    // to get.
    perfectPointSensibilityBias -= Utils::RandomRange(0.05f, 0.11f);
    if (countPerfectPoint >= kChainForWave) {
        Log::Debug("DoWave");
        // Holding the count at the limit means each later perfect in the same chain sets off the
        // wave again, at the same strength.
        countPerfectPoint = kChainForWave;
        DoWave(kChainForWave);
    }
}

// Breaks the chain, puts the tolerance back and drops the part that hung over the edge as a piece
// of its own.
void GameManagerBrick::OnCut(const Vec3& remembered, float dx, float dz, const Vec3& topScale) {
    perfectPointSensibilityBias = 0;
    countPerfectPoint = 0;
    BackgroundTo(Color::White(), 0.3f);

    if (Ref<Object> piece = Instantiate(*brickTemplate)) {
        piece->SetName("fallingCube");
        const Vec3 p = go->transform().Position();
        Transform& t = piece->transform();
        if (_score % 2 == 1) {
            t.SetLocalScale({std::abs(dx), topScale.y, topScale.z});
            // The trimmed block's centre plus half the old width is the middle of the overhang.
            // With dx 0.3 and widths of 1, p.x is 0.15, so the piece sits at 0.65 and spans 0.5 to
            // 0.8, right where the top ends.
            t.SetPosition({p.x + Sign(dx) * remembered.x / 2, p.y, p.z});
        } else {
            t.SetLocalScale({topScale.x, topScale.y, std::abs(dz)});
            t.SetPosition({p.x, p.y, p.z + Sign(dz) * remembered.z / 2});
        }
        piece->AddComponent<Body3D>();
        // The piece is a fresh copy of the template, so it has to be given the colour of the block
        // it was cut from.
        PaintObject(*piece, ColorOf(*go));
        if (auto brick = piece->GetComponent<Brick>()) brick->CheckFallingObject();
    }

    if (SoundOn()) {
        if (auto src = audioSource()) {
            src->SetPitch(1);
            if (soundCut) src->PlayOneShot(soundCut);
        }
    }
}

// ---------------------------------------------------------------- the wave

void GameManagerBrick::DoWave(int multi) {
    std::vector<Ref<Brick>> bricks = FindObjectsOfType<Brick>();
    int k = 0;
    // The list is walked from its end so that the newest block comes first and counts as the
    // tower's top. This relies on the search returning blocks in the order they were made.
    for (auto it = bricks.rbegin(); it != bricks.rend(); ++it) {
        if (!*it) continue;
        DOWaveAnim((*it)->transform(), k, float(multi), k == 0);
        ++k;
    }
}

void GameManagerBrick::DOWaveAnim(Transform& t, int i, float multi, bool isFirst) {
    auto r = t.object().GetComponent<MeshRenderer>();
    // Blocks out of view are left out of the animation but keep their number, so the delays of the
    // others do not shift.
    if (!r || !r->IsVisible()) return;
    // A running tween is finished first so that the scale read next is a settled one; a
    // half-swollen size would otherwise become the block's resting size.
    if (Tweens::IsTweening(t)) Tweens::Complete(t);

    const Vec3 s = t.LocalScale();
    const float factor = isFirst ? kGrowth : 1.0f;
    if (isFirst) {
        scaleY = s.y;
        lastCube = Ref<Object>(&t.object());
    }
    // A `multi` of 5 swells the block to 1.5 times its width and depth.
    const float swell = 1 + multi / 10;
    const float delay = 0.02f * float(i);
    Ref<Object> block(&t.object());
    // The block swells in 0.1 seconds and the completion action brings it back. The delay applies
    // to both halves: block 10 starts after 0.2 seconds, and waits 0.2 more before it shrinks. The
    // top block settles 10 percent wider than before, the others at their old size.
    Tweens::Scale(t, Vec3(swell * s.x, s.y, swell * s.z), 0.1f)
        .SetDelay(delay)
        .SetLink(this)
        .OnComplete([self = Ref<GameManagerBrick>(this), block, s, factor, delay] {
            if (!self || !block) return;
            const float y = block->transform().LocalScale().y;
            Tweens::Scale(*block, Vec3(s.x * factor, y, s.z * factor), 0.1f).SetDelay(delay).SetLink(self);
        });
}

// ---------------------------------------------------------------- the end

void GameManagerBrick::DOGameOver() {
    if (isGameOver) return;
    // The count includes the missed block, so a miss on the fourth gives 12. The product is formed
    // in 64 bits and capped to fit an int.
    const int result = int(std::min<int64_t>(3 * int64_t(_score), INT32_MAX));
    if (result > Utils::bestScore()) Utils::SetBestScore(result);
    Utils::SetLastScore(result);
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(result);
    // The panel reads the stored values, so both must be saved before this.
    if (auto panel = uiController()) {
        panel->SetBestText(Utils::bestScore());
        panel->SetLastText(Utils::lastScore());
    }

    // Once this is set, a later DoStart returns at once, so no new loop starts before the reload.
    isGameOver = true;
    StopAllRoutines(this);
    if (go) go->AddComponent<Body3D>();
    if (SoundOn()) {
        if (auto src = audioSource()) {
            src->SetPitch(1);
            if (soundFail) src->PlayOneShot(soundFail);
        }
    }

    BackgroundTo(Color::White(), 0.29f);
    // The ending is a chain: the zoom takes 0.3 seconds, then the veil closes in 1 second while a
    // delayed call reloads after 1.2, about 1.5 seconds after the miss and with the veil already
    // closed.
    if (Ref<Camera> cam = Camera::Main()) {
        Tweens::To(
            cam, [cam] { return cam ? cam->orthographicSize : 0.0f; },
            [cam](const float& v) {
                if (cam) cam->orthographicSize = v;
            },
            kGameOverSize, 0.3f)
            .SetLink(this)
            .OnComplete([self = Ref<GameManagerBrick>(this)] {
                if (!self) return;
                self->FadeVeil(1);
                Tweens::DelayedCall(self.Get(), 1.2f, [] { Utils::ReloadLevel(); }, true);
            });
    }
}

// ---------------------------------------------------------------- the veil and the background

void GameManagerBrick::BlurScreen() {
    if (blurImage) blurImage->SetAlpha(1);
}

void GameManagerBrick::DOSceenBlurToUnblur() { FadeVeil(0); }

void GameManagerBrick::DoScreenUnblurToBlur() { FadeVeil(1); }

void GameManagerBrick::FadeVeil(float alpha) {
    if (blurImage) Tweens::Fade(*blurImage, alpha, 1).SetLink(this);
}

void GameManagerBrick::BackgroundTo(const Color& c, float duration) {
    Ref<Camera> cam = Camera::Main();
    if (!cam) return;
    Tweens::To(
        cam, [cam] { return cam ? cam->backgroundColor : Color::White(); },
        [cam](const Color& v) {
            if (cam) cam->backgroundColor = v;
        },
        c, duration)
        .SetLink(this);
}

void GameManagerBrick::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["score"] = _score;
    f["isSpawned"] = isSpawned();
    f["isGameOver"] = isGameOver;
    f["countPerfectPoint"] = countPerfectPoint;
    // This is the tolerance in force, with the bias applied and the floor of 0, not the value set
    // in the scene.
    f["perfectPointSensibility"] = JsonFloat(perfectPointSensibility());
}

}  // namespace Torvanel::Sablonne
