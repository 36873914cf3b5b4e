// The fixture of the blob drag's suites: the level scenes on the app's real data, world
// points turned into the pointer's screen fractions, and drags of the blob as a player
// makes them (press on the blob, move to a point, hold until it has grown back there,
// let go).
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "games/blob-drag/BlobController.h"
#include "games/blob-drag/BlobDragTypes.h"
#include "games/blob-drag/LevelFlow.h"
#include "games/blob-drag/Props.h"
#include "tests/support/GameFixture.h"

namespace blobdragtest {

using namespace engine;
using namespace Quillane;

class BlobDragTest : public gametest::GameTest {
protected:
    BlobDragTest() : GameTest(Quillane::kGame) {}

    static std::string Level(int n) { return "Quillane" + std::to_string(n); }

    // A level after its intro: the white screen has uncovered it and the blob has settled.
    void Play(int n) {
        LoadScene(Level(n));
        Seconds(5);
    }

    static Ref<Object> Blob() { return Find("Blob"); }
    static Ref<BlobDrag> Drag() { return Blob() ? Blob()->GetComponent<BlobDrag>() : Ref<BlobDrag>(); }
    static Ref<Body2D> BlobBody() { return Blob()->GetComponent<Body2D>(); }
    static Ref<Collider2D> BlobCollider() { return Blob()->GetComponent<Collider2D>(); }
    static float BlobScale() { return Blob()->transform().LocalScale().x; }
    static Vec2 BlobAt() {
        Vec3 p = Blob()->transform().Position();
        return {p.x, p.y};
    }
    static Vec2 At(const std::string& path) {
        Vec3 p = Find(path)->transform().Position();
        return {p.x, p.y};
    }
    static Ref<FinishQuillane> Finish() {
        Ref<Object> f = Find("Finish");
        return f ? f->GetComponent<FinishQuillane>() : Ref<FinishQuillane>();
    }
    static bool StarTaken(const std::string& name) {
        Ref<Object> s = Find(name);
        return s && !s->GetComponent<CircleCollider2D>()->Enabled();
    }
    static float Alpha(const std::string& path) { return SpriteAlpha(Find(path)); }
    static float TextAlpha(const std::string& path) { return Find(path)->GetComponent<Text>()->Alpha(); }
    static int Wallet() { return Prefs::GetInt("GamePoint"); }
    static int AllSounds() { return Events("sound"); }

    // Puts the blob at a world point (as if it had been dropped there) and runs `frames`.
    void PutBlob(Vec2 p, int frames = 2) {
        Vec3 z = Blob()->transform().Position();
        Blob()->transform().SetPosition({p.x, p.y, z.z});
        Frames(frames);
    }
    // Takes the named stars in turn, a few frames apart.
    void TakeStars(std::initializer_list<int> stars) {
        for (int s : stars) PutBlob(At("Star" + std::to_string(s)), 3);
    }

    // The screen fractions (from the top-left) of a world point on the plane z = 0.
    static Vec2 Fraction(Vec2 world) {
        Vec3 s = Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
        Vec2 size = ScreenPoint(1, 0) - ScreenPoint(0, 1);
        return {s.x / size.x, 1 - s.y / size.y};
    }
    void PressAt(Vec2 world) {
        Vec2 f = Fraction(world);
        Press(f.x, f.y);
    }
    void MoveTo(Vec2 world) {
        Vec2 f = Fraction(world);
        Move(f.x, f.y);
    }

    // Press on the blob (a little off its centre, as a finger does), move to `to` over
    // `steps` frames and hold there until the blob has grown back (or `hold` frames), then
    // let go and let it settle for `settle` s.
    void DragBlob(Vec2 to, int steps = 12, int hold = 40, double settle = 1.0) {
        Vec2 from = BlobAt() + Vec2(0.1f, 0.05f);
        PressAt(from);
        for (int k = 1; k <= steps; ++k) MoveTo(from + (to - from) * (float(k) / float(steps)));
        for (int k = 0; k < hold; ++k) {
            Frames(1);
            if (Drag()->b == 0 && BlobScale() >= 0.18f) break;
        }
        Release();
        Seconds(settle);
    }
};

}  // namespace blobdragtest
