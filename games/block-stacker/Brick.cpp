/*
 * Retires falling pieces that have left the view and gives the podium objects the tower's colour.
 * CheckFallingObject starts a routine that watches one piece, and enabling or disabling the block
 * stops it. The podium components take their colour once, at start, from the manager's lastCube.
 */
#include "games/block-stacker/Brick.h"

#include "engine/render/Renderer.h"
#include "games/block-stacker/GameManagerBrick.h"

namespace Torvanel::Sablonne {

using namespace engine;

namespace {

// The colour of the manager's top block (the base block before play), if any.
bool BaseColor(Color& out) {
    auto gm = FindObjectOfType<GameManagerBrick>();
    if (!gm || !gm->lastCube) return false;
    out = ColorOf(*gm->lastCube);
    return true;
}

}  // namespace

void Brick::Describe(TypeBuilder<Brick>& t) {
    t.Field("r", &Brick::r);
    t.Method("CheckFallingObject", &Brick::CheckFallingObject);
    t.Method("CheckFallingObjectRoutine", &Brick::CheckFallingObjectRoutine);
}

// A block that is switched on again must not carry on with a check from its earlier use.
void Brick::EngineEnable() { StopAllRoutines(this); }

void Brick::EngineDisable() { StopAllRoutines(this); }

void Brick::CheckFallingObject() { StartRoutine(this, CheckFallingObjectRoutine(), "CheckFallingObjectRoutine"); }

Routine Brick::CheckFallingObjectRoutine() {
    for (;;) {
        // The wait comes before the test because a new piece may not have been drawn yet and would
        // count as unseen. A piece without a renderer is switched off at the first test.
        co_await WaitSeconds(1);
        if (!r || !r->IsVisible()) {
            object().SetActive(false);
            co_return;
        }
    }
}

void SetAlphaPodium::Describe(TypeBuilder<SetAlphaPodium>& t) { t.Field("alpha", &SetAlphaPodium::alpha); }

void SetAlphaPodium::EngineStart() {
    Color c;
    if (BaseColor(c)) PaintObject(object(), c.WithAlpha(alpha));
}

void SetColorPodium::Describe(TypeBuilder<SetColorPodium>&) {}

void SetColorPodium::EngineStart() {
    Color c;
    if (BaseColor(c)) PaintObject(object(), c);
}

}  // namespace Torvanel::Sablonne
