/*
 * Runs the track and its shared colour through two routines that Begin starts, and keeps the life
 * count in the preference store. EngineCreate fills the pool with inactive platforms; Spawner
 * draws from it through SpawnPlatform and GetPooledPlatform, and a platform is free again once it
 * has been deactivated. spawnCount sets where the next platform goes, and positionCube carries the
 * face from one spawn to the next. ColorCycle starts a DoLerp for each new colour, and the
 * material gets its first colour back on disable and on quit.
 */
#include "games/octagon-track/GameManager.h"

#include <string>

#include "engine/prefs/Prefs.h"
#include "games/octagon-track/AnimationCube.h"
#include "games/octagon-track/Score.h"

namespace Torvanel::Farrowen {

using namespace engine;

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("colors", &GameManager::colors);
    t.Field("platformMaterial", &GameManager::platformMaterial);
    t.Field("platformTemplate", &GameManager::platformTemplate);
    t.Field("positionCube", &GameManager::positionCube);
    t.Field("spawnCount", &GameManager::spawnCount);
    t.Method("OnGameStart", &GameManager::OnGameStart);
    t.Method("OnGameEnd", &GameManager::OnGameEnd);
    t.Method("UseOneLife", &GameManager::UseOneLife);
    t.Method("SetPlayerLife", &GameManager::SetPlayerLife);
    t.Method("ShowAds", &GameManager::ShowAds);
    t.Method("DOTakeScreenshotWithLumbriskShare", &GameManager::DOTakeScreenshotWithLumbriskShare);
    t.Method("HideLumbriskShare", &GameManager::HideLumbriskShare);
}

void GameManager::EngineCreate() {
    if (!platformTemplate) {
        Log::Error(LogName() + ": no platform template, the track stays empty");
        return;
    }
    for (int i = 0; i < kPoolSize; ++i) MakePlatform();
}

void GameManager::EngineStart() { StartRoutine(this, Begin(), "Begin"); }

// The material is an asset kept for the whole run: it must not keep a cycled colour
// into the next scene that uses it.
void GameManager::EngineDisable() { ResetMaterial(); }
void GameManager::EngineQuit() { ResetMaterial(); }

// ---- the run ----

int GameManager::GetPlayerLife() { return Prefs::GetInt(kLife, kDefaultLife); }

// With nothing stored the count starts from kDefaultLife, so the first use stores 2. ClampedSum
// keeps an extreme stored number from wrapping.
void GameManager::UseOneLife() {
    Prefs::SetInt(kLife, ClampedSum(GetPlayerLife(), -1));
    Prefs::Save();
}

void GameManager::SetPlayerLife(int l) {
    Prefs::SetInt(kLife, l);
    Prefs::Save();
}

// ---- the track ----

Ref<Object> GameManager::MakePlatform() {
    // The template is dereferenced without a test here, so both callers check it first. The new
    // platform stays inactive because that is how GetPooledPlatform recognises a free one.
    Ref<Object> p = Instantiate(*platformTemplate);
    p->SetParent(Ref<Object>(&object()), true);
    p->SetActive(false);
    listPlatform.push_back(p);
    return p;
}

Ref<Object> GameManager::GetPooledPlatform() {
    Ref<Object> found;
    // Null entries are passed over. The pool may grow only after this loop, since the push_back in
    // MakePlatform could invalidate the iteration.
    for (auto& p : listPlatform)
        if (p && !p->ActiveInHierarchy()) {
            found = p;
            break;
        }
    if (!found) {
        if (!platformTemplate) return {};
        found = MakePlatform();
    }
    found->SetActive(true);
    return found;
}

Ref<Object> GameManager::SpawnPlatform(int pos) {
    Ref<Object> p = GetPooledPlatform();
    if (!p) return {};
    p->SetParent(Ref<Object>(&object()), true);
    // The position uses the count before it is raised and the name the count after: the first
    // platform lies at z = 2 x 1 = 2 and is named "2".
    p->transform().SetPosition({0, 0, kPlatformSpacing * float(spawnCount)});
    positionCube = pos;
    spawnCount = ClampedSum(spawnCount, 1);
    p->SetName(std::to_string(spawnCount));
    if (auto slide = p->GetComponent<AnimationCube>()) slide->DoPosition();
    return p;
}

int GameManager::GetRandom() { return GlobalRng().Next(2); }

int GameManager::ActivePlatformCount() const {
    int n = 0;
    for (auto& p : listPlatform)
        if (p && p->ActiveInHierarchy()) ++n;
    return n;
}

Routine GameManager::Begin() {
    if (!colors.empty()) SetMaterialColor(colors.front());
    Time::SetTargetFrameRate(60);
    co_await NextFrame();
    StartRoutine(this, Spawner(), "Spawner");
    StartRoutine(this, ColorCycle(), "ColorCycle");
}

Routine GameManager::Spawner() {
    for (;;) {
        // This branch has no timed wait: counts 1 to 4 lay platforms at z = 2, 4, 6 and 8 on face
        // 0 and leave spawnCount at 5.
        if (spawnCount <= kStraightPlatforms) {
            if (!SpawnPlatform(0)) co_return;
        } else {
            co_await WaitSeconds(kSpawnInterval);
            positionCube += GetRandom() == 1 ? 1 : -1;
            Ref<Object> p = SpawnPlatform(positionCube);
            if (!p) co_return;
            // A reused platform still has the turn of its last use, so the angle is set on every
            // spawn. Face 1 gives 45 degrees and face 9 gives 405, which is the same direction.
            p->transform().SetEulerAngles({0, 0, float(positionCube) * kFaceAngle});
        }
        while (ActivePlatformCount() > kMostActiveBeforeSpawn) co_await NextFrame();
    }
}

Routine GameManager::ColorCycle() {
    if (colors.empty()) co_return;
    co_await WaitSeconds(kFirstColourDelay);
    for (;;) {
        // The draw may pick the colour already showing. Each blend starts from the material's
        // present colour, so there is no jump.
        const Color to = colors[size_t(RandomInt(0, int(colors.size())))];
        const Color from = platformMaterial ? platformMaterial->color() : to;
        StartRoutine(this, DoLerp(from, to, kColourBlendTime), "DoLerp");
        co_await WaitSeconds(kColourInterval);
    }
}

Routine GameManager::DoLerp(Color from, Color to, float time) {
    float timer = 0;
    // The timer is raised before it is used, so 1.5 s into a 3 s blend k is 0.5. A time of 0 makes
    // one pass with k at 1, and the call after the loop sets exactly `to`.
    while (timer <= time) {
        timer += Time::DeltaTime();
        float k = time > 0 ? Clamp01(timer / time) : 1.0f;
        SetMaterialColor(from + (to - from) * k);
        co_await NextFrame();
    }
    SetMaterialColor(to);
}

void GameManager::SetMaterialColor(const Color& c) {
    if (platformMaterial) platformMaterial->SetColor(c);
}

void GameManager::ResetMaterial() {
    if (!colors.empty()) SetMaterialColor(colors.front());
}

}  // namespace Torvanel::Farrowen
