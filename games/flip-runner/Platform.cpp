/*
 * Takes one platform from placement to recycling. Placement stores the heights and either plays
 * the intro or, once the game runs, starts two routines at once. Both poll the runner's x frame by
 * frame: one opens and later closes the ceiling and floor, the other asks the manager for a
 * further platform and switches this one off. Enabling the object resets the stored heights, so
 * heights must be given after it is switched on. The tweens are linked to this component and act
 * on the parents, not on the blocks themselves.
 */
#include "games/flip-runner/Platform.h"

#include <nlohmann/json.hpp>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/DumpFields.h"
#include "engine/tween/Tween.h"
#include "games/flip-runner/Constants.h"
#include "games/flip-runner/GameManager.h"
#include "games/flip-runner/Player.h"

namespace Torvanel::Ombrastel {

using namespace engine;

// platformPosition, gameManager and player are not registered, as ResetPos, placement and
// EngineCreate fill them at run time.
void Platform::Describe(TypeBuilder<Platform>& t) {
    t.Field("num", &Platform::num);
    t.Field("platformTopRenderer", &Platform::platformTopRenderer).Required();
    t.Field("platformCenterRenderer", &Platform::platformCenterRenderer).Required();
    t.Field("platformBottomRenderer", &Platform::platformBottomRenderer).Required();
    t.Field("platformTopParent", &Platform::platformTopParent).Required();
    t.Field("platformCenterParent", &Platform::platformCenterParent).Required();
    t.Field("platformBottomParent", &Platform::platformBottomParent).Required();
    t.Method("ResetPos", &Platform::ResetPos);
    t.Method("StartRoutine", &Platform::StartRoutine);
    t.Method("AnimOpen", &Platform::AnimOpen);
    t.Method("AnimClose", &Platform::AnimClose);
    t.Method("_Start", &Platform::_Start);
    t.Method("_DespawnCheck", &Platform::_DespawnCheck);
}

// The runner is copied from the manager once, here. If the manager has none at this moment, player
// stays null and distance() stays infinite.
void Platform::EngineCreate() {
    gameManager = FindObjectOfType<GameManager>();
    if (gameManager) player = gameManager->player;
}

void Platform::EngineEnable() { ResetPos(); }

// Without a runner this gives 0, which looks like a real position, so callers test player or
// distance() first.
float Platform::RunnerX() const { return player ? player->transform().Position().x : 0.0f; }

float Platform::distance() const {
    if (!player) return std::numeric_limits<float>::infinity();
    return std::abs(RunnerX() - transform().Position().x);
}

float Platform::Y(const Ref<Object>& parent) const { return parent ? parent->transform().LocalPosition().y : 0.0f; }

void Platform::SetY(const Ref<Object>& parent, float y) {
    if (!parent) return;
    Vec3 p = parent->transform().LocalPosition();
    parent->transform().SetLocalPosition({p.x, y, p.z});
}

void Platform::ResetPos() {
    // The zeros are clamped to the default heights, ceiling 28 and floor -28.
    platformPosition = PlatformPositions(0, 0);
    // A platform coming back into use is never moved by a tween of its earlier life.
    for (const auto& parent : {platformTopParent, platformCenterParent, platformBottomParent})
        if (parent) Tweens::Kill(parent);
    // Unlike SetY, this also clears x and z, so the parents return exactly to the platform's own
    // axis.
    if (platformTopParent) platformTopParent->transform().SetLocalPosition({0, Constants::middlePosY, 0});
    if (platformCenterParent) platformCenterParent->transform().SetLocalPosition({0, 0, 0});
    if (platformBottomParent) platformBottomParent->transform().SetLocalPosition({0, -Constants::middlePosY, 0});
}

void Platform::Init(int n, Color c, const PlatformPositions& heights) {
    // A true result means the routines already run. Otherwise they are started here and idle until
    // the game starts.
    if (!InitWithoutRoutine(n, c, heights)) StartRoutine();
}

bool Platform::InitWithoutRoutine(int n, Color c, const PlatformPositions& heights) {
    num = n;
    object().SetName("platform" + std::to_string(n));
    // Platforms with consecutive numbers stand one unit apart, and the routines compare this x
    // with the runner's.
    transform().SetPosition({float(n), 0, 0});
    for (const auto& r : {platformTopRenderer, platformCenterRenderer, platformBottomRenderer})
        if (r && r->material()) r->material()->SetColor(c);

    platformPosition = heights;
    if (platformCenterParent) {
        // The height is stored even when the middle block is switched off.
        platformCenterParent->SetActive(heights.activateMiddlePlatform);
        SetY(platformCenterParent, heights.positionMiddle);
    }

    // During the run there is no intro: the platform keeps its present pose until _Start opens it.
    if (gameManager && gameManager->GameIsStarted()) {
        StartRoutine();
        return true;
    }

    // The intro: the ceiling drops in from above and the floor rises from below.
    if (platformTopParent) {
        // The parent is put outside first, so that the tween has a way to travel.
        SetY(platformTopParent, Constants::outPosY);
        Tweens::LocalMoveY(platformTopParent, Constants::middlePosY, Constants::animInOutTime)
            .SetEase(Constants::easeIn)
            .SetLink(this);
    }
    if (platformBottomParent) {
        SetY(platformBottomParent, -Constants::outPosY);
        // The floor's tween carries the signal that the intro is over. Only a platform more than
        // screenWidth from the runner passes it on; with no runner the distance is infinite and
        // the test passes. The callback holds a Ref and tests it, because the platform may be gone
        // by then.
        Tweens::LocalMoveY(platformBottomParent, -Constants::middlePosY, Constants::animInOutTime)
            .SetEase(Constants::easeIn)
            .SetLink(this)
            .OnComplete([self = Ref<Platform>(this)] {
                if (self && self->gameManager && self->distance() > Constants::screenWidth)
                    self->gameManager->StartTheGame();
            });
    }
    return false;
}

void Platform::StartRoutine() {
    if (!object().ActiveInHierarchy()) return;
    // Old routines are stopped first. Two copies of _DespawnCheck would each ask the manager for a
    // platform.
    engine::StopAllRoutines(this);
    engine::StartRoutine(this, _Start(), "_Start");
    engine::StartRoutine(this, _DespawnCheck(), "_DespawnCheck");
}

// Without a runner distance() is infinite, so the routine stays in its second wait and the
// platform never opens.
Routine Platform::_Start() {
    while (!gameManager || !gameManager->GameIsStarted()) co_await NextFrame();
    while (distance() > Constants::distFront) co_await NextFrame();
    AnimOpen();
    while (RunnerX() < transform().Position().x) co_await NextFrame();
    while (distance() < Constants::distBehind) co_await NextFrame();
    // The wait for the runner to reach this x has to come before the distance test, because
    // distance() has no sign. Just after opening at about 20 units, 20 is not below 1, and the
    // platform would close at once.
    AnimClose();
}

// As in _Start, the runner must first reach the platform's x, since a platform far ahead is also a
// long way off and would otherwise be recycled before use.
Routine Platform::_DespawnCheck() {
    while (!gameManager || !gameManager->GameIsStarted()) co_await NextFrame();
    co_await WaitSeconds(0.5);
    if (!player) co_return;
    while (player && RunnerX() < transform().Position().x) co_await NextFrame();
    while (player) {
        // This distance counts height as well as x: a runner 3 units past and 4 units up is 5
        // away, where distance() would say 3.
        if (glm::distance(Vec2(player->transform().Position()), Vec2(transform().Position())) >
            Constants::distRecycle) {
            // The next platform is requested while this one is still active. The routine then
            // ends, so one run of it asks at most once.
            if (gameManager) gameManager->SpawnPlatform();
            object().SetActive(false);
            co_return;
        }
        co_await NextFrame();
    }
}

// The targets are read from platformPosition at this call; changing the heights later does not
// redirect tweens already started. The middle block keeps its place.
void Platform::AnimOpen() {
    if (platformTopParent)
        Tweens::LocalMoveY(platformTopParent, platformPosition.positionTopY, Constants::animInOutTime)
            .SetEase(Constants::easeIn)
            .SetLink(this);
    if (platformBottomParent)
        Tweens::LocalMoveY(platformBottomParent, platformPosition.positionBottomY, Constants::animInOutTime)
            .SetEase(Constants::easeIn)
            .SetLink(this);
}

void Platform::AnimClose() {
    if (platformTopParent)
        Tweens::LocalMoveY(platformTopParent, Constants::middlePosY, Constants::animInOutTime)
            .SetEase(Constants::easeOut)
            .SetLink(this);
    if (platformBottomParent)
        Tweens::LocalMoveY(platformBottomParent, -Constants::middlePosY, Constants::animInOutTime)
            .SetEase(Constants::easeOut)
            .SetLink(this);
}

// Running tweens are killed and the routines stopped before anything leaves, so that no opening or
// closing pulls against the exit and no recycling request comes from a departing platform.
void Platform::AnimOut(float delay, std::function<void(int)> isFinished) {
    if (platformTopParent) Tweens::Kill(platformTopParent);
    if (platformBottomParent) Tweens::Kill(platformBottomParent);
    engine::StopAllRoutines(this);
    if (platformCenterParent)
        Tweens::Scale(platformCenterParent, 0, Constants::animInOutTime)
            .SetDelay(delay)
            .SetEase(Constants::easeOut)
            .SetLink(this);
    if (platformTopParent)
        Tweens::LocalMoveY(platformTopParent, Constants::outPosY, Constants::animInOutTime)
            .SetDelay(delay)
            .SetEase(Constants::easeOut)
            .SetLink(this);
    // The Ref is tested again after isFinished, because that callback may destroy the platform.
    auto done = [self = Ref<Platform>(this), isFinished = std::move(isFinished)] {
        if (!self) return;
        if (isFinished) isFinished(self->num);
        if (self) self->object().SetActive(false);
    };
    // With no floor there is no tween to carry the completion, so done runs within this call.
    if (!platformBottomParent) {
        done();
        return;
    }
    Tweens::LocalMoveY(platformBottomParent, -Constants::outPosY, Constants::animInOutTime)
        .SetDelay(delay)
        .SetEase(Constants::easeOut)
        .SetLink(this)
        .OnComplete(done);
}

void Platform::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["platformPosition"] = platformPosition.ToJson();
    // Without a runner the distance is infinite, which JSON has no number for, so the field is
    // left out.
    if (player) fields["distance"] = JsonFloat(distance());
}

}  // namespace Torvanel::Ombrastel
