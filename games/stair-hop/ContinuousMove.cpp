/*
 * Builds the spike wall and drives its chase. At scene start the wall goes to the left edge of the
 * view and its column is filled with clones. After that isMoving gates the per-frame chase: a
 * run's start or a jump sets it, a game over clears it. The trigger handler does not look at that
 * flag.
 */
#include "games/stair-hop/ContinuousMove.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "games/stair-hop/GameManager.h"
#include "games/stair-hop/PlatformLogic.h"
#include "games/stair-hop/PlayerManager.h"

namespace Torvanel::Plimsor {

using namespace engine;

void ContinuousMove::Describe(TypeBuilder<ContinuousMove>& t) {
    t.Field("BLOCK_ME", &ContinuousMove::BLOCK_ME);
    t.Field("spikes", &ContinuousMove::spikes);
    t.Field("spikeToClone", &ContinuousMove::spikeToClone);
    t.Field("isMoving", &ContinuousMove::isMoving);
    t.Field("speed", &ContinuousMove::speed);
    t.Method("Reposition", &ContinuousMove::Reposition);
    t.Method("DoMove", &ContinuousMove::DoMove);
    t.Method("StopMove", &ContinuousMove::StopMove);
    t.Method("DoContinueRestart", &ContinuousMove::DoContinueRestart);
}

void ContinuousMove::EngineEnable() {
    GameManager::OnGameStart.Add(this, &ContinuousMove::DoMove);
    GameManager::OnGameOverStarted.Add(this, &ContinuousMove::StopMove);
    GameManager::OnSetPoint.Add(this, &ContinuousMove::AddSpeed);
    PlayerManager::OnPlayerJumpStarted.Add(this, &ContinuousMove::DoMove);
}

void ContinuousMove::EngineDisable() {
    GameManager::OnGameStart.Remove(this, &ContinuousMove::DoMove);
    GameManager::OnGameOverStarted.Remove(this, &ContinuousMove::StopMove);
    GameManager::OnSetPoint.Remove(this, &ContinuousMove::AddSpeed);
    PlayerManager::OnPlayerJumpStarted.Remove(this, &ContinuousMove::DoMove);
}

// The argument is ignored: each OnSetPoint adds 1 whatever the total, the 0 raised by
// GameManager::OnStart included. Twenty events make the wall 0.2 units a second faster.
void ContinuousMove::AddSpeed(int) { speed += 1; }

void ContinuousMove::EngineStart() {
    Reposition();
    BuildWall();
}

void ContinuousMove::BuildWall() {
    if (!spikes || !spikeToClone) return;
    l.clear();
    l.push_back(spikeToClone);
    const Transform& tpl = spikeToClone->transform();
    // The count is tested once per pair, so the column can end one above 200: starting from 1
    // child, 100 passes give 201.
    for (int i = 1; spikes->ChildCount() < 200; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            Ref<Object> s = Instantiate(*spikeToClone, spikes);
            s->transform().SetLocalScale(tpl.LocalScale());
            s->transform().SetLocalRotation(tpl.LocalRotation());
            s->transform().SetLocalPosition({side * kSpikeSpacing * float(i), 0, 0});
            l.push_back(s);
        }
    }
    // Sibling index and sorting order below both follow this order; spikes at equal height keep
    // their creation order.
    std::stable_sort(l.begin(), l.end(), [](const Ref<Object>& a, const Ref<Object>& b) {
        return a->transform().Position().y < b->transform().Position().y;
    });
    // Higher spikes draw over lower ones.
    for (int index = 0; index < spikes->ChildCount() && index < int(l.size()); ++index) {
        l[size_t(index)]->SetSiblingIndex(index);
        if (auto sr = l[size_t(index)]->GetComponent<SpriteRenderer>()) sr->sortingOrder = l[size_t(index)]->SiblingIndex() + 5;
    }
    Transform& container = spikes->transform();
    Vec3 p = container.LocalPosition();
    // Starting at -kJiggle makes the yoyo swing evenly about x 0. Older tweens on the container
    // are killed first so that they don't compete for x.
    container.SetLocalPosition({-kJiggle, p.y, p.z});
    Tweens::Kill(*spikes);
    Tweens::LocalMoveX(spikes, kJiggle, 0.3f).SetLoops(-1, LoopType::Yoyo).SetLink(this);
}

void ContinuousMove::Reposition() {
    auto camera = cam();
    if (!camera) return;
    RepositionAt(camera->transform().Position().x, camera->orthographicSize);
}

// Half the view's width is halfHeight x aspect: cameraX 10, halfHeight 15 and aspect 0.5 put the
// wall at 2.5.
void ContinuousMove::RepositionAt(float cameraX, float halfHeight) {
    auto camera = cam();
    if (!camera) return;
    Vec3 p = transform().Position();
    transform().SetPosition({cameraX - halfHeight * camera->Aspect(), p.y, p.z});
}

float ContinuousMove::GetDistance() {
    Transform* player = playerTransform();
    return player ? player->Position().x - transform().Position().x : 0;
}

void ContinuousMove::DoContinueRestart() {
    Vec3 p = transform().Position();
    transform().SetPosition({p.x, p.y - 2, p.z});
}

void ContinuousMove::EngineUpdate() {
    if (BLOCK_ME || !isMoving) return;
    auto camera = cam();
    Transform* player = playerTransform();
    if (!camera || !player) return;
    float dt = Time::DeltaTime();
    float d = GetDistance();
    // Ten units behind with speed 1, the wall runs at 15.01 units a second. A player to its left
    // makes d negative and slows it.
    transform().Translate(camera->transform().Right() * (dt * (d + 5 + speed / 100)), Space::World);
    Vec3 p = transform().Position();
    // Closes the fraction dt of the height gap; the cap at 1 keeps a frame longer than a second
    // from overshooting.
    float y = p.y + (player->Position().y - p.y) * std::min(dt, 1.0f);
    transform().SetPosition({p.x, y, 0});
}

void ContinuousMove::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (!other) return;
    Object& o = other->object();
    if (auto platform = o.GetComponent<PlatformLogic>()) {
        platform->DoMove();
    } else if (auto player = o.GetComponent<PlayerManager>()) {
        player->LaunchGameOver();
    }
}

}  // namespace Torvanel::Plimsor
