/*
 * Turns the spikes and plain spinners a little each frame, and hands a level piece with its
 * decoration back to the object pools. A piece listens to its top border's trigger event; when the
 * other collider carries the right tag, the piece passes itself to the loader. RecyclePiece relies
 * on the circles and spikes lists naming what was laid out on the piece, so they have to be filled
 * after EngineCreate or Reset, both of which empty them.
 */
#include "games/arrow-climber/LevelPiece.h"

#include "games/arrow-climber/LevelLoader.h"
#include "shared/ObjectPool.h"

namespace Brenwold {

using namespace engine;

// Zero seconds per turn means standing still, and leaving early also avoids dividing by it. At 2 s
// per turn, a 0.02 s frame gives 360 / 2 * 0.02 = 3.6 degrees, returned as -3.6 when clockwise.
float SpinStep(float rotationTime, bool clockwise) {
    if (rotationTime == 0) return 0;
    const float step = 360.0f / rotationTime * Time::SmoothDeltaTime();
    return clockwise ? -step : step;
}

void SpikeController::Describe(TypeBuilder<SpikeController>& t) {
    t.Field("spikeSprite", &SpikeController::spikeSprite);
    t.Field("spikeShadowSprite", &SpikeController::spikeShadowSprite);
    t.Field("rotationTime", &SpikeController::rotationTime);
    t.Field("isClockWise", &SpikeController::isClockWise);
    t.Method("FixShadowPosition", &SpikeController::FixShadowPosition);
}

void SpikeController::EngineUpdate() {
    if (!spikeSprite) return;
    spikeSprite->transform().Rotate({0, 0, SpinStep(rotationTime, isClockWise)});
    // The shadow takes over the spike's rotation instead of adding a step of its own, so the two
    // cannot drift apart.
    if (spikeShadowSprite) spikeShadowSprite->transform().SetRotation(spikeSprite->transform().Rotation());
}

void SpikeController::FixShadowPosition() {
    const float s = transform().LocalScale().x;
    if (!spikeShadowSprite || s == 0) return;
    // Dividing by the scale cancels it: at scale 0.5 the local offset is 0.08, which shrinks back
    // to 0.04.
    spikeShadowSprite->transform().SetLocalPosition({0.04f / s, -0.04f / s, 0});
}

void Rotate::Describe(TypeBuilder<Rotate>& t) {
    t.Field("rotationTime", &Rotate::rotationTime);
    t.Field("isClockWise", &Rotate::isClockWise);
}

void Rotate::EngineUpdate() { transform().Rotate({0, 0, SpinStep(rotationTime, isClockWise)}); }

void LevelPieceController::Describe(TypeBuilder<LevelPieceController>& t) {
    t.Field("topBorder", &LevelPieceController::topBorder);
    t.Field("bottomBorder", &LevelPieceController::bottomBorder);
    t.Method("Reset", &LevelPieceController::Reset);
    t.Method("RecyclePiece", &LevelPieceController::RecyclePiece);
}

void LevelPieceController::EngineCreate() {
    circles.clear();
    spikes.clear();
    if (topBorder) topBorder->TriggerEnterEvent.Add(this, &LevelPieceController::OnTopBorder);
}

void LevelPieceController::OnTopBorder(Ref<Collider2D> other) {
    if (!other || !other->object().CompareTag("LevelPieceKiller")) return;
    if (auto loader = LevelLoader::Instance()) loader->RecycleBottomLevelPiece(Ref<LevelPieceController>(this));
}

void LevelPieceController::Reset() {
    circles.clear();
    spikes.clear();
}

void LevelPieceController::RecyclePiece() {
    // Only what the pool still counts as handed out: after a cleared level the lists
    // name copies that are back in their pools already.
    auto recycle = [](Ref<Object> o) {
        if (o && shared::ObjectPool::IsSpawned(o)) shared::ObjectPoolExtensions::Recycle(o);
    };
    for (auto& c : circles)
        if (c) recycle(Ref<Object>(&c->object()));
    for (auto& s : spikes)
        if (s) recycle(Ref<Object>(&s->object()));
    recycle(Ref<Object>(&object()));
    // Emptied only after the loops have read the lists, so the piece's next use does not start
    // with these rings and spikes.
    Reset();
}

}  // namespace Brenwold
