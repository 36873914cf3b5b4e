#include "games/blob-drag/BlobController.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "hub/GameData.h"

namespace Quillane {

using namespace engine;

namespace {
float Distance2D(const Vec3& p, const Vec3& q) { return glm::length(Vec2(p.x - q.x, p.y - q.y)); }
float Distance2D(const Vec3& p, const Vec2& q) { return glm::length(Vec2(p.x - q.x, p.y - q.y)); }
}  // namespace

void BlobDrag::EngineStart() {
    SetVec1 = {0.01f, 0.01f, 0};
    if (!player) player = Ref<Object>(&object());
}

Vec2 BlobDrag::PointerWorld() const {
    Ref<Camera> camera = cam ? cam : Camera::Main();
    Vec2 screen = Input::MousePosition();
    if (!camera) return screen;
    // The plane z = 0 lies this far in front of the camera.
    float depth = -camera->transform().Position().z;
    Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    return {w.x, w.y};
}

void BlobDrag::PlayPressSound() {
    if (!audioSet) return;
    auto store = hub::Singleton<hub::GameData>::Instance();
    if (store && store->GetGameAudio() != 0) return;
    audioSet->Play();
}

Vec3 BlobDrag::Scale() const { return player ? player->transform().LocalScale() : Vec3(0); }

void BlobDrag::SetScale(const Vec3& s) {
    if (player) player->transform().SetLocalScale(s);
}

void BlobDrag::SetSolid(bool solid) {
    if (rigid) rigid->SetBodyType(solid ? BodyType2D::Dynamic : BodyType2D::Kinematic);
    if (collide) collide->SetEnabled(solid);
}

void BlobDrag::EngineMouseDown() {
    if (ObjectTrailRenderer) {
        Vec2 p = PointerWorld();
        Vec3 mark = ObjectTrailRenderer->transform().Position();
        ObjectTrailRenderer->transform().SetPosition({p.x, p.y, mark.z});
        // The distances of the last drag no longer hold now the mark has moved: left as
        // they were, this frame's step would shrink and regrow the blob at once and end
        // the new drag before it began.
        mark = ObjectTrailRenderer->transform().Position();
        if (player) dis = Distance2D(player->transform().Position(), mark);
        if (EmptyObject) disLook = Distance2D(EmptyObject->transform().Position(), mark);
    }
    d = 1;
    a = 0;
    b = 1;
    PlayPressSound();
}

void BlobDrag::EngineMouseDrag() {
    if (!ObjectTrailRenderer || !EmptyObject || !player) return;
    Transform& follower = EmptyObject->transform();
    Vec3 mark = ObjectTrailRenderer->transform().Position();
    float step = Time::DeltaTime() * speed * 10;
    Vec3 f = follower.Position();
    if (mark.x > f.x) follower.Translate({step, 0, 0});
    if (mark.x < f.x) follower.Translate({-step, 0, 0});
    if (mark.y > f.y) follower.Translate({0, step, 0});
    if (mark.y < f.y) follower.Translate({0, -step, 0});
    if (b == 1) {
        speed = Distance2D(mark, follower.Position());
        if (e == 1) {
            Vec2 p = PointerWorld();
            ObjectTrailRenderer->transform().SetPosition({p.x, p.y, mark.z});
            mark = ObjectTrailRenderer->transform().Position();
        }
    }
    dis = Distance2D(player->transform().Position(), mark);
    disLook = Distance2D(follower.Position(), mark);
}

void BlobDrag::EngineMouseUp() {
    c = 1;
    PlayPressSound();
}

void BlobDrag::EngineUpdate() {
    disMouse = Distance2D(transform().Position(), PointerWorld());
    if (disMouse > kPointerSlack) e = 1;
    if (disMouse < kPointerSlack) e = 0;

    // A second finger lets the blob go as if the first had been lifted.
    if (Input::TouchCount() > 1) {
        b = 0;
        c = 1;
    }
    if (!player) return;

    // Shrink away while the mark is off the blob.
    if (d == 1 && dis >= kMarkDistance && Scale().x >= 0) {
        if (rigid) rigid->SetBodyType(BodyType2D::Kinematic);
        SetScale(Scale() - SetVec2);
        if (collide) collide->SetEnabled(false);
        a = 1;
    }
    // Grow back at the mark once the follower has caught up with it; whole, it is solid.
    if (a == 1 && disLook <= kCatchUp) {
        if (Scale().x >= kWholeScale) {
            SetSolid(true);
            b = 0;
        } else {
            if (rigid) rigid->SetBodyType(BodyType2D::Kinematic);
            SetScale(Scale() + SetVec2);
            if (collide) collide->SetEnabled(false);
        }
    }
    // Tiny, the blob sits on the mark.
    if (Scale().x <= kTiny && ObjectTrailRenderer) {
        Vec3 mark = ObjectTrailRenderer->transform().Position();
        Vec3 p = player->transform().Position();
        player->transform().SetPosition({mark.x, mark.y, p.z});
    }
    // Released: grow back where it is, solid again once whole.
    if (c == 1) {
        d = 0;
        if (Scale().x >= SolidScale()) {
            SetSolid(true);
            b = 0;
            c = 0;
        } else {
            if (collide) collide->SetEnabled(false);
            SetScale(Scale() + SetVec1);
        }
    }
}

}  // namespace Quillane
