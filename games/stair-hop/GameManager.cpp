/*
 * Runs the staircase and the bookkeeping of a run. Creation loads the counters, fills two pools of
 * inactive objects and lays the first platforms, so the stairs exist before the first touch starts
 * the run. DoSpawn continues from lastPos and countSpawn, taking inactive platforms from the pool
 * and activating them; a platform counts as free again once its object is inactive. Changes to
 * points, lives and diamonds are stored in their counters first and then announced through static
 * events.
 */
#include "games/stair-hop/GameManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "games/stair-hop/InputTouch.h"
#include "games/stair-hop/ParallaxSprite.h"
#include "games/stair-hop/PlatformLogic.h"
#include "games/stair-hop/SoundManager.h"

namespace Torvanel::Plimsor {

using namespace engine;

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("obstacleRectangleTemplate", &GameManager::obstacleRectangleTemplate);
    t.Field("paralaxSpriteTemplate", &GameManager::paralaxSpriteTemplate);
    t.Field("lastPos", &GameManager::lastPos);
    t.Field("countSpawn", &GameManager::countSpawn);
    t.Field("diamondSpawnCount", &GameManager::diamondSpawnCount);
    t.Field("lastIsBig", &GameManager::lastIsBig);
    t.Field("positionDisplayedBest", &GameManager::positionDisplayedBest);
    t.Field("positionDisplayedLast", &GameManager::positionDisplayedLast);
    t.Method("DoSpawn", &GameManager::DoSpawn);
    t.Method("AddNewParallax", &GameManager::AddNewParallax);
    t.Method("GameOverStart", &GameManager::GameOverStart);
    t.Method("GameOverEnd", &GameManager::GameOverEnd);
    t.Method("Pause", &GameManager::Pause);
    t.Method("Resume", &GameManager::Resume);
    t.Method("SceneStart", &GameManager::SceneStart);
}

void GameManager::EngineCreate() {
    // Rereads the last and best scores before the first DoSpawn, which uses them to choose the
    // steps that carry the score markers.
    SCORE = Score();
    LIFE = Item(ItemType::LIFE, 3);
    // The diamonds themselves are read and written through the diamond property.
    Item diamonds(ItemType::DIAMOND, 0);
    (void)diamonds;
    Time::SetTargetFrameRate(60);
    for (int i = 0; i < kActivePlatforms; ++i) CreateRectangle();
    for (int i = 0; i < kActivePlatforms; ++i) CreateParallax();
    while (countSpawn < kActivePlatforms) DoSpawn();
}

// Enabling the component again subscribes again, so the next touch would call OnStart once more.
void GameManager::EngineEnable() { InputTouch::OnTouchScreen.Add(this, &GameManager::OnTouchScreen); }
void GameManager::EngineDisable() { InputTouch::OnTouchScreen.Remove(this, &GameManager::OnTouchScreen); }

void GameManager::EngineStart() { engine::StartRoutine(this, SceneStart(), "SceneStart"); }

Routine GameManager::SceneStart() {
    Time::SetTargetFrameRate(60);
    co_await NextFrame();
}

// Lives and scores are written to the preferences without a flush, so this saves what is still
// pending.
void GameManager::EngineQuit() { Prefs::Save(); }

// ---- the run ----

void GameManager::OnTouchScreen() {
    // Only the first touch of the scene starts the run.
    InputTouch::OnTouchScreen.Remove(this, &GameManager::OnTouchScreen);
    OnStart();
}

void GameManager::OnStart() {
    // The points are zeroed before the events, so listeners to OnGameStart already read 0.
    SCORE.SetPoint(0);
    OnGameStart.Raise();
    OnSetPoint.Raise(0);
    // Only the numbering restarts; lastPos stays, so new steps continue the existing staircase.
    countSpawn = 0;
}

int GameManager::AddPoint(int p) {
    int total = SCORE.AddPoint(p);
    // Listeners receive the new total, not p.
    OnSetPoint.Raise(total);
    return total;
}

int GameManager::AddLife(int n) {
    int count = LIFE.AddToCount(n);
    OnSetLife.Raise(count);
    return count;
}

int GameManager::diamond() {
    int v = Prefs::GetInt(kDiamond, 0);
    if (v < 0) {
        Prefs::SetInt(kDiamond, 0);
        Prefs::Save();
        OnSetDiamond.Raise(0);
        return 0;
    }
    return v;
}

void GameManager::diamond(int value) {
    Prefs::SetInt(kDiamond, value);
    Prefs::Save();
    OnSetDiamond.Raise(value);
}

void GameManager::GameOverStart() { OnGameOverStarted.Raise(); }

void GameManager::GameOverEnd() {
    // Raised before the save, so during this event the stored last and best scores are still those
    // from before this run.
    OnGameOverEnded.Raise();
    SCORE.Save();
}

void GameManager::Pause() {
    if (auto sound = FindObjectOfType<SoundManager>()) sound->MuteAllMusic();
    Time::SetTimeScale(0);
}

void GameManager::Resume() {
    // Time returns to scale 1 whatever it was before Pause, with or without a SoundManager.
    if (auto sound = FindObjectOfType<SoundManager>()) sound->UnmuteAllMusic();
    Time::SetTimeScale(1);
    Time::SetTargetFrameRate(60);
}

// ---- the staircase ----

void GameManager::DoSpawn() {
    // Runs at least one step even when enough platforms are active, then goes on until
    // kActivePlatforms are. From an empty staircase, one call lays all 50 and the gaps between
    // them.
    do {
        lastPos += Vec2(smallSpace, 2);
        const int best = SCORE.GetBest();
        const int last = SCORE.GetLast();
        const int c = countSpawn;
        // Each draw happens only when the tests before it failed.
        bool platform = c == best || c == last || c < RandomIntInclusive(5, 14) || lastIsBig ||
                        RandomIntInclusive(0, 1) == 0;
        // Steps 0 to 4 are always platforms, since the draw is at least 5; at step 9 the draw
        // passes half the time, and from step 14 on it can't pass. Then a gap has an even chance,
        // but never right after another gap, as lastIsBig forces a platform. The best and last
        // steps are forced too, so their markers have a platform to stand on.
        if (platform) {
            lastIsBig = false;
            Ref<PlatformLogic> p = GetRectangle();
            p->position(lastPos);
            p->object().SetActive(true);
            // With diamondSpawnCount at its default 0, step 30 fails the first test and step 31
            // passes it, then gets a diamond one time in five.
            if (diamondSpawnCount < c % 30 && RandomIntInclusive(0, 4) == 0) p->ActivateDiamond();
            bool showBest = c == best && positionDisplayedBest == -1;
            p->ShowBestScore(showBest);
            if (showBest) positionDisplayedBest = c;
            // When both scores are equal, only the best marker is shown. The -1 test keeps a
            // marker from being shown again at a later step with the same number.
            bool showLast = best != last && c == last && positionDisplayedLast == -1;
            p->ShowLastScore(showLast);
            if (showLast) positionDisplayedLast = c;
        } else {
            lastIsBig = true;
        }
        ++countSpawn;
    } while (GetCount() < kActivePlatforms);
}

// The result is still inactive: the caller must place and activate it, or the next call returns
// the same platform.
Ref<PlatformLogic> GameManager::GetRectangle() {
    for (auto& p : obstacleRectangleList)
        if (p && !p->object().ActiveSelf()) return p;
    return CreateRectangle();
}

Ref<PlatformLogic> GameManager::CreateRectangle() {
    if (!obstacleRectangleTemplate) throw std::runtime_error("the platform template is not set");
    Ref<Object> o = Instantiate(*obstacleRectangleTemplate, Ref<Object>(&object()));
    // Inactive means free to the pool, and keeps the new platform out of GetCount.
    o->SetActive(false);
    auto p = o->GetComponent<PlatformLogic>();
    if (!p) throw std::runtime_error("the platform template has no PlatformLogic");
    obstacleRectangleList.push_back(p);
    return p;
}

int GameManager::GetCount() const {
    int n = 0;
    for (auto& p : obstacleRectangleList)
        if (p && p->object().ActiveSelf()) ++n;
    return n;
}

Ref<ParallaxSprite> GameManager::GetParallaxSprite() {
    for (auto& s : paralaxSpriteList)
        if (s && !s->object().ActiveSelf()) return s;
    return CreateParallax();
}

Ref<ParallaxSprite> GameManager::CreateParallax() {
    if (!paralaxSpriteTemplate) throw std::runtime_error("the decor template is not set");
    Ref<Object> o = Instantiate(*paralaxSpriteTemplate, Ref<Object>(&object()));
    o->SetActive(false);
    auto s = o->GetComponent<ParallaxSprite>();
    if (!s) throw std::runtime_error("the decor template has no ParallaxSprite");
    paralaxSpriteList.push_back(s);
    return s;
}

void GameManager::AddNewParallax() {
    auto camera = cam();
    Transform* player = playerTransform();
    if (!camera || !player) return;
    float h = camera->orthographicSize;
    float w = 2 * h * camera->Aspect();
    Ref<ParallaxSprite> sprite = GetParallaxSprite();
    float s = RandomFloat(1, 5);
    sprite->transform().SetLocalScale({s, s, 0});
    // With orthographicSize 15 and aspect 0.5, w is 15: the sprite lands 7.5 to 15 units right of
    // the player, plus the width term, and 0 to 15 units above.
    float dx = RandomFloat(w / 2, w);
    float dy = RandomFloat(0, 0.5f);
    float width = sprite->rend ? sprite->rend->WorldBounds().Size().x : 0;
    Vec3 p = player->Position();
    sprite->transform().SetPosition({p.x + dx + s * width, p.y + 2 * h * dy, transform().Position().z});
    sprite->object().SetActive(true);
}

}  // namespace Torvanel::Plimsor
