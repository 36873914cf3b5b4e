/*
 * Runs a row of coloured tiles that wraps round under the player's touches. EngineCreate builds
 * the row and leaves it deaf until DOEnable subscribes to InputTouch::OnTouched. A touch moves the
 * tile at one end to the other, recolours it to continue the cycle and slides the rest by one tile
 * width; listening then stops for kRelistenSeconds. Sibling order must match left-to-right order,
 * because the shifts pick the end tiles by child index.
 */
#include "games/colour-floor/Floor.h"

#include <string>

#include "engine/core/DumpFields.h"
#include "engine/render/Camera.h"
#include "games/colour-floor/GameManager.h"
#include "games/colour-floor/InputTouch.h"

namespace Torvanel::Mirrowel {

using namespace engine;

namespace {
float CameraHalfHeight() {
    auto cam = Camera::Main();
    return cam ? cam->orthographicSize : 0.0f;
}
float CameraAspect() {
    auto cam = Camera::Main();
    return cam ? cam->Aspect() : 0.0f;
}
}  // namespace

Floor::Floor() : rand(Clock::TickCount()) {}

void Floor::Describe(TypeBuilder<Floor>& t) {
    t.Field("floorCenter", &Floor::floorCenter).Required();
    t.Field("number", &Floor::number);
    t.Field("timeMove", &Floor::timeMove);
    t.Field("size", &Floor::size);
    t.Method("DOEnable", &Floor::DOEnable);
    t.Method("DODisable", &Floor::DODisable);
}

void Floor::EngineCreate() {
    _gm = FindObjectOfType<GameManager>();
    transform().SetPosition({0, 0, 0});
    if (floorCenter && floorCenter->root) {
        if (auto sprite = floorCenter->Root().GetComponent<SpriteRenderer>()) size = sprite->LocalBounds().Size().x;
        const auto& colors = _gm ? _gm->Colors() : GameManager::DefaultColors();
        for (int i = -number; i <= number; ++i) {
            Ref<Object> tile = Instantiate(*floorCenter, Ref<Object>(&object()), false);
            if (!tile) continue;
            tile->transform().SetLocalPosition({size * float(i), 0, 0});
            tile->SetName(std::to_string(i));
            // The index starts at 1 for i = -number, so it cannot go negative: with number 2,
            // tiles -2 to 2 take entries 1, 2, 3, 0, 1.
            if (auto e = tile->GetComponent<FloorElement>()) e->SetColor(colors[size_t((i + number + 1) % 4)]);
        }
    }
    transform().SetPosition({0, -(2 * CameraHalfHeight()) / 3, 0});
    DODisable();
}

void Floor::EngineDisable() { DODisable(); }

void Floor::DOEnable() {
    // Removing first keeps a single subscription when this is called twice, so one touch cannot
    // shift the row twice.
    InputTouch::OnTouched.Remove(this, &Floor::OnTouched);
    InputTouch::OnTouched.Add(this, &Floor::OnTouched);
    listening_ = true;
}

void Floor::DODisable() {
    InputTouch::OnTouched.Remove(this, &Floor::OnTouched);
    listening_ = false;
}

float Floor::GetPositionForDot() {
    int n = 4;
    // Four columns must fit in half the view's width, else three are used: half height 5 and
    // aspect 0.5 give 2.5, so size 0.7 needs 2.8 and n becomes 3.
    if (4 * size > 2 * CameraHalfHeight() * CameraAspect() * 0.5f) n = 3;
    const int column = rand.Next(-n, n + 1);
    return size * float(column);
}

void Floor::OnTouched(TouchDirection td) {
    if (!_gm || _gm->isGameOver) {
        DODisable();
        return;
    }
    if (td == TouchDirection::left) ShiftLeft();
    else if (td == TouchDirection::right) ShiftRight();
}

std::vector<Ref<FloorElement>> Floor::Tiles() const {
    std::vector<Ref<FloorElement>> out;
    for (int i = 0; i < object().ChildCount(); ++i)
        if (auto tile = object().Child(i)) out.push_back(tile->GetComponent<FloorElement>());
    return out;
}

void Floor::ShiftLeft() {
    // A pending call from an earlier shift would otherwise switch listening on too early.
    delayedTweener.Kill();
    const int count = object().ChildCount();
    if (count < 2) return;
    Ref<Object> first = object().Child(0), last = object().Child(count - 1);
    auto firstTile = first->GetComponent<FloorElement>(), lastTile = last->GetComponent<FloorElement>();
    if (firstTile && lastTile) {
        if (auto c = NextColor(lastTile->color)) firstTile->SetColor(*c);
        else Log::Error("error");
    }
    first->transform().SetLocalPosition(last->transform().LocalPosition());
    first->SetAsLastSibling();
    // After the reordering the old tiles 1 to count - 1 sit at 0 to count - 2; the wrapped tile,
    // now last, already stands in place and is left out.
    SlideAll(0, count - 2, -size);
    ListenAgainLater();
}

void Floor::ShiftRight() {
    delayedTweener.Kill();
    const int count = object().ChildCount();
    if (count < 2) return;
    Ref<Object> first = object().Child(0), last = object().Child(count - 1);
    auto firstTile = first->GetComponent<FloorElement>(), lastTile = last->GetComponent<FloorElement>();
    if (firstTile && lastTile) {
        // The cycle runs backwards on this side: a row starting with RED gains a YELLOW on its
        // left.
        if (auto c = PreviousColor(firstTile->color)) lastTile->SetColor(*c);
        else Log::Error("error");
    }
    last->transform().SetLocalPosition(first->transform().LocalPosition());
    last->SetAsFirstSibling();
    SlideAll(1, count - 1, size);
    ListenAgainLater();
}

void Floor::SlideAll(int first, int last, float dx) {
    for (int i = first; i <= last; ++i) {
        Ref<Object> tile = object().Child(i);
        if (!tile) continue;
        // Finishes a slide still running, so the new target is measured from the tile's settled
        // position and not from midway.
        Tweens::Complete(tile);
        Tweens::LocalMoveX(tile, tile->transform().LocalPosition().x + dx, timeMove).SetEase(Ease::Linear);
    }
}

void Floor::ListenAgainLater() {
    DODisable();
    delayedTweener = Tweens::DelayedCall(
        this, kRelistenSeconds,
        [self = Ref<Floor>(this)] {
            if (self) self->DOEnable();
        },
        true);
}

void Floor::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["listening"] = listening_;
}

}  // namespace Torvanel::Mirrowel
