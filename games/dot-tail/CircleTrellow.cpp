/*
 * Takes a dot from loose to chained and watches for contacts that end the run. A touch by the head
 * leads to ActivateAsTrellowPart, which flies the dot along the chain; DOActivateElement then
 * enters it in the manager's list, and from there the manager's DOMove calls keep it following.
 * circleToFollow names the element ahead, and both the steps and the link line read it.
 * EngineLateUpdate redraws that line and looks for the head lying across it.
 */
#include "games/dot-tail/CircleTrellow.h"

#include <vector>

#include "engine/core/DumpFields.h"
#include "engine/render/Render.h"
#include "engine/tween/Tween.h"
#include "games/dot-tail/GameManagerTrellow.h"

namespace dot_tail {

using namespace engine;

namespace {

Vec3 Flat(const Vec3& p) { return {p.x, p.y, 0}; }

}  // namespace

void CircleTrellow::Describe(TypeBuilder<CircleTrellow>& t) {
    t.Field("isOnTrellow", &CircleTrellow::isOnTrellow);
    t.Field("isItem", &CircleTrellow::isItem);
    t.Field("line", &CircleTrellow::line);
    t.Method("ActivateAsTrellowPart", &CircleTrellow::ActivateAsTrellowPart);
    t.Method("DOActivateElement", &CircleTrellow::DOActivateElement);
    t.Method("DOMove", &CircleTrellow::DOMove);
    t.Method("ActivateAsItem", &CircleTrellow::ActivateAsItem);
}

void CircleTrellow::EngineCreate() {
    _collider = object().GetComponent<Collider2D>();
    sr = object().GetComponent<SpriteRenderer>();
    gm = FindObjectOfType<GameManagerTrellow>();
    // The head shares its object with the manager, which tells it from a dot; it keeps its size.
    if (!object().GetComponent<GameManagerTrellow>()) {
        // A dot pops in.
        transform().SetLocalScale({0, 0, 0});
        Tweens::Scale(object(), Vec3(kDotScale, kDotScale, 0), 0.3f).SetEase(Ease::InBack).SetLink(this);
    }
}

// ---------------------------------------------------------------- the head's contacts

void CircleTrellow::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (isItem || !isOnTrellow) return;
    if (!gm || gm->isGameOver || !other) return;

    Ref<CircleTrellow> circle = other->object().GetComponent<CircleTrellow>();
    // Whatever carries no CircleTrellow ends the run, with no second element to shake.
    if (!circle) {
        gm->GameOver(Ref<CircleTrellow>());
        return;
    }
    if (circle->_collider) {
        // Taken at the touch: the dot can never be touched again.
        circle->_collider->SetEnabled(false);
        Destroy(Ref<Component>(circle->_collider.Get()));
        circle->_collider = {};
        if (auto body = circle->object().GetComponent<Body2D>()) Destroy(Ref<Component>(body.Get()));
    }
    if (circle->isOnTrellow) {
        gm->GameOver(circle);
        SetEnabled(false);
        return;
    }

    Ref<CircleTrellow> self(this);
    Tweens::ShakeScale(object(), 0.6f, 1, 10, 90, true).SetLink(this).OnComplete([self] {
        // Brings the head back to exactly 1, whatever scale the shake left behind.
        if (self) Tweens::Scale(self->object(), Vec3(1, 1, 1), 0.05f).SetLink(self);
    });
    circle->ActivateAsTrellowPart();
}

// ---------------------------------------------------------------- joining

void CircleTrellow::ActivateAsTrellowPart() {
    // The count stays 0 until the first dot has finished joining, so a dot touched during that
    // first flight is marked too.
    if (gm && gm->point == 0) imFirstBody = true;
    // Read before this dot enters the list; afterwards the last element would be the dot itself.
    circleToFollow = gm ? gm->GetLastFollow() : Ref<CircleTrellow>();
    if (sr) sr->color.a = 0.5f;
    HideLine();
    DisableCollider();

    std::vector<Vec3> path;
    // Positions are copied at the touch, so the path does not bend with the moving chain. The
    // flight takes 0.2 s at any length: a head with two parts gives three points, and a longer
    // chain means a faster run.
    if (gm)
        for (const auto& element : gm->listCirles)
            if (element) path.push_back(Flat(element->transform().Position()));
    // With no manager or an empty chain there is nothing to run along, so the dot joins at once.
    if (path.empty()) {
        DOActivateElement();
        return;
    }

    // Along the whole chain, head first, to where the last part is now.
    Ref<CircleTrellow> self(this);
    Tweens::Path(object(), std::move(path), 0.2f, 10)
        .SetEase(Ease::Linear)
        .SetLink(this)
        .OnUpdate([self] {
            if (!self) return;
            self->HideLine();
            self->DisableCollider();
        })
        .OnComplete([self] {
            if (self) self->DOActivateElement();
        });
}

void CircleTrellow::DOActivateElement() {
    // Must be set before AddToList, which searches for loose dots: this one would still count as
    // loose and no new dot would come out.
    isOnTrellow = true;
    if (gm) gm->AddToList(Ref<CircleTrellow>(this));
    if (line) {
        line->useWorldSpace = true;
        line->SetPositionCount(2);
        if (sr) line->SetColors(sr->color, sr->color);
        line->SetEnabled(true);
    }
    if (!sr) return;

    Ref<CircleTrellow> self(this);
    Ref<SpriteRenderer> sprite = sr;
    Ref<LineRenderer> link = line;
    // Raises the sprite from the half alpha set at the touch to full, and the link line copies its
    // colour on each update.
    Tweens::To(
        sprite, [sprite] { return sprite ? sprite->color.a : 1.0f; },
        [sprite](const float& a) {
            if (sprite) sprite->color.a = a;
        },
        1.0f, 0.3f)
        .SetLink(this)
        .OnUpdate([sprite, link] {
            if (sprite && link) link->SetColors(sprite->color, sprite->color);
        })
        .OnComplete([self] {
            if (!self) return;
            Tweens::DelayedCall(
                self, 0.2f,
                [self] {
                    if (self) self->DisableCollider();
                },
                true);
        });
}

// ---------------------------------------------------------------- following and the link line

void CircleTrellow::DOMove() {
    posOld = transform().Position();
    if (!circleToFollow) return;
    // Aims at where the element ahead is now and does not track it during the 0.3 s, so each part
    // trails a step behind.
    Tweens::Move(object(), Flat(circleToFollow->transform().Position()), 0.3f).SetEase(Ease::Linear).SetLink(this);
}

// Runs after the frame's updates, so the line's ends match where the elements are drawn. The head
// follows nothing and leaves here.
void CircleTrellow::EngineLateUpdate() {
    if (!circleToFollow || !line || !line->Enabled()) return;
    const Vec3 start = Flat(transform().Position());
    const Vec3 end = Flat(circleToFollow->transform().Position());
    SetLinePosition(start, end);
    if (!imFirstBody) DOLineCast(start, end);
}

void CircleTrellow::SetLinePosition(Vec3 start, Vec3 end) {
    if (!line) return;
    if (line->PositionCount() != 2) line->SetPositionCount(2);
    line->SetPosition(0, start);
    line->SetPosition(1, end);
}

void CircleTrellow::DOLineCast(Vec3 start, Vec3 end) {
    if (!gm || gm->isGameOver) return;
    // One hit is looked at. It may well be a loose dot lying on the line, which must not end the
    // run, hence the test for the head.
    RaycastHit2D hit = Physics2D::Linecast(Vec2(start), Vec2(end));
    if (!hit) return;
    const bool headInvolved =
        object().GetComponent<GameManagerTrellow>() || hit.collider->object().GetComponent<GameManagerTrellow>();
    if (!headInvolved) return;
    hit.collider->SetEnabled(false);
    gm->GameOver(line);
    SetEnabled(false);
}

void CircleTrellow::ActivateAsItem() { HideLine(); }

void CircleTrellow::DisableCollider() {
    if (_collider) _collider->SetEnabled(false);
}

void CircleTrellow::HideLine() {
    if (line) line->SetEnabled(false);
}

void CircleTrellow::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["hasCollider"] = bool(_collider);
    fields["imFirstBody"] = imFirstBody;
    if (circleToFollow) fields["circleToFollow"] = circleToFollow->object().Name();
    else fields["circleToFollow"] = nullptr;
}

}  // namespace dot_tail
