/*
 * Lays the zigzag path as a cycle between a timed routine and the ball's bounces. CreatePath plans
 * a segment and starts the routine, LayTile adds tiles to listPath until the segment ends, and
 * CreateWall then picks the branch tile and plans the next one. Finished segments move from
 * listPath through listPathOld to listPathRemove, so a segment is taken away one bounce after it
 * was left. GlobalValueFendry::levelPathLeft counts the bounces still to come: at 0 the segment
 * ends in the door, below 0 nothing more is laid.
 */
#include "games/turn-path/CreatePlatform.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/Prefs.h"
#include "games/turn-path/GlobalValueFendry.h"
#include "games/turn-path/Platform.h"

namespace turn_path {

using namespace engine;

void CreatePlatform::Describe(TypeBuilder<CreatePlatform>& t) {
    t.Field("platformLeft", &CreatePlatform::platformLeft).Required();
    t.Field("platformRight", &CreatePlatform::platformRight).Required();
    t.Field("platformLeftDoor", &CreatePlatform::platformLeftDoor).Required();
    t.Field("platformRightDoor", &CreatePlatform::platformRightDoor).Required();
    t.Field("rateCreatePoint", &CreatePlatform::rateCreatePoint);
    t.Field("speedCreating", &CreatePlatform::speedCreating);
    t.Field("createPointAt", &CreatePlatform::createPointAt);
    t.Field("currentPos", &CreatePlatform::currentPos);
    t.Field("randomPathLength", &CreatePlatform::randomPathLength);
    t.Field("randomWallPos", &CreatePlatform::randomWallPos);
    t.Field("isLeft", &CreatePlatform::isLeft);
    t.Field("countPathCreate", &CreatePlatform::countPathCreate);
    t.Field("isCreating", &CreatePlatform::isCreating);
    t.Field("listPath", &CreatePlatform::listPath);
    t.Field("listPathOld", &CreatePlatform::listPathOld);
    t.Field("listPathRemove", &CreatePlatform::listPathRemove);
    t.Method("CreatePath", &CreatePlatform::CreatePath);
    t.Method("CreateWall", &CreatePlatform::CreateWall);
    t.Method("RemoveOld", &CreatePlatform::RemoveOld);
    t.Method("CreatePathInDelay", &CreatePlatform::CreatePathInDelay);
}

void CreatePlatform::EngineStart() {
    instance = Ref<CreatePlatform>(this);
    // LayTile steps before it places, so the first tile lies one step away from this object, not
    // on it.
    currentPos = transform().Position();
    stepLeft = {-0.70710677f, 0, 0.70710677f};
    stepRight = {0.70710677f, 0, 0.70710677f};
    GlobalValueFendry::levelPathLeft = GlobalValueFendry::levelPlaying;
    listPath.clear();
    randomPathLength = RandomIntInclusive(kFirstMin, kFirstMax);
    CreatePath();
}

void CreatePlatform::CreatePath() {
    if (GlobalValueFendry::levelPathLeft < 0) return;
    // The point tile keeps clear of both ends: a length of 10 allows tiles 2 to 8, and the
    // shortest planned length, 4, allows only tile 2.
    if (RandomFloat(0, 100) < rateCreatePoint) createPointAt = RandomIntInclusive(2, randomPathLength - 2);
    else createPointAt = 0;
    listPath.clear();
    StartRoutine(this, CreatePathInDelay(speedCreating), "CreatePathInDelay");
}

Routine CreatePlatform::CreatePathInDelay(float time) {
    const double step = std::max(0.001f, time);
    double due = Time::SceneTime() + step;
    for (;;) {
        co_await WaitUntil([due] { return Time::SceneTime() >= due - 1e-6; });
        while (Time::SceneTime() >= due - 1e-6) {
            if (!LayTile()) co_return;
            // Advancing from the due time, not from now, is what lets a late frame catch up: with
            // a step of 0.07 s and a tile due at 1.00, a frame at 1.20 lays the tiles due at 1.00,
            // 1.07 and 1.14.
            due += step;
        }
    }
}

bool CreatePlatform::LayTile() {
    currentPos = currentPos + (isLeft ? stepLeft : stepRight);
    const auto& plain = isLeft ? platformLeft : platformRight;
    Ref<Object> tile = Instantiate(*plain, currentPos, Quat(1, 0, 0, 0));
    ++countPathCreate;
    if (countPathCreate == 1) tile->SendMessage("FirstPlatformOfPaths");
    if (countPathCreate == createPointAt) tile->SendMessage("PointOn");
    // Each step moves x by about 0.71, so a segment that starts at x = 0 is cut at its sixth tile,
    // at about 4.24, even if it was planned longer.
    const bool end = countPathCreate >= randomPathLength || std::abs(currentPos.x) > kSideLimit;
    if (end) {
        if (GlobalValueFendry::levelPathLeft == 0) {
            // The door takes the last tile's place in the segment; that tile stays where it is.
            const auto& door = isLeft ? platformLeftDoor : platformRightDoor;
            tile = Instantiate(*door, currentPos, Quat(1, 0, 0, 0));
        }
        isCreating = false;
        // CreateWall picks its tiles from this value, so it has to be the real length, not the
        // planned one.
        randomPathLength = countPathCreate;
        // By now tile is the door if one was made, so the door gets this message instead of the
        // plain tile under it.
        tile->SendMessage("WallOn");
        countPathCreate = 0;
        isLeft = !isLeft;
    }
    listPath.push_back(tile);
    return !end;
}

void CreatePlatform::CreateWall() {
    if (isCreating) return;
    // Nothing laid yet: there is no tile to branch from.
    if (listPath.empty()) return;
    // Turns away further bounces until the next segment ends. After the door's segment no other is
    // laid, so the flag then stays set.
    isCreating = true;
    const int count = int(listPath.size());
    // Both indices are kept inside the segment: a segment cut short by the side limit can
    // be shorter than the branch needs, and then it branches from its last tile.
    randomWallPos = randomPathLength <= 5 ? 0 : RandomIntInclusive(0, randomPathLength - 5);
    randomWallPos = std::clamp(randomWallPos, 0, count - 1);
    if (auto closing = listPath[size_t(randomWallPos)])
        if (auto p = closing->GetComponent<Platform>()) p->SetTrigger(Platform::kWall);
    const int lo = randomWallPos + 2, hi = count - 3;
    // The branch lies two or more tiles past the closing one where the length allows: with 10
    // tiles and randomWallPos 3 it is drawn from 5 to 7. With 4 tiles the range is empty and lo,
    // 2, is taken.
    const int branch = std::clamp(lo <= hi ? RandomIntInclusive(lo, hi) : lo, 0, count - 1);
    if (auto from = listPath[size_t(branch)]) currentPos = from->transform().Position();
    // Copied before CreatePath empties listPath for the next segment.
    listPathOld = listPath;
    RemoveOld();
    // Lowered before the next segment is planned, because CreatePath and LayTile both decide by
    // the new value.
    GlobalValueFendry::levelPathLeft = SaturatingAdd(GlobalValueFendry::levelPathLeft, -1);
    randomPathLength = RandomIntInclusive(kNextMin, kNextMax);
    CreatePath();
}

void CreatePlatform::RemoveOld() {
    // The first bounce has no earlier segment to remove and only hands its own over. Later ones
    // remove tiles in laying order, the first after 0.1 s and the tenth after 1 s.
    if (hasListPathRemove) {
        for (size_t i = 0; i < listPathRemove.size(); ++i)
            if (auto tile = listPathRemove[i]) tile->SendMessage("Remove", kRemoveStep * float(i + 1));
    }
    listPathRemove = listPathOld;
    hasListPathRemove = true;
}

}  // namespace turn_path
