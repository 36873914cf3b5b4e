/*
 * Runs one round from the start button to the scene reload. Creation fills the labels, the button
 * handlers and both obstacle pools; a start latches the round and launches the placing routine,
 * which takes inactive obstacles from the pools and activates them ahead. Whether an object is
 * active is the pools' only bookkeeping, so switching an obstacle off is what returns it. Points
 * live in this object until game over stores them.
 */
#include "games/wall-jump/GameManager.h"

#include <algorithm>
#include <string>

#include "engine/prefs/Prefs.h"
#include "games/wall-jump/ScoreManager.h"
#include "games/wall-jump/SoundManager.h"
#include "games/wall-jump/Utils.h"
#include "hub/GameData.h"

namespace Torvanel::Pelligrin {

using namespace engine;

namespace {
const char* kLife = "LIFE";
constexpr int kDefaultLife = 3;

void SetShown(const Ref<Text>& text, bool on) {
    // Scene texts may be unset; both helpers then do nothing.
    if (text) text->object().SetActive(on);
}
void SetLabel(const Ref<Text>& text, std::string s) {
    if (text) text->SetText(std::move(s));
}
}  // namespace

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("popUpContinueTemplate", &GameManager::popUpContinueTemplate);
    t.Field("obstacleRectangleTemplate", &GameManager::obstacleRectangleTemplate);
    t.Field("obstacleCarreTemplate", &GameManager::obstacleCarreTemplate);
    t.Field("particleExplosionStart", &GameManager::particleExplosionStart);
    t.Field("particleExplosionWallLeftTemplate", &GameManager::particleExplosionWallLeftTemplate);
    t.Field("particleExplosionWallRightTemplate", &GameManager::particleExplosionWallRightTemplate);
    t.Field("lifeText", &GameManager::lifeText);
    t.Field("pointText", &GameManager::pointText);
    t.Field("bestScoreText", &GameManager::bestScoreText);
    t.Field("title", &GameManager::title);
    t.Field("buttonStart", &GameManager::buttonStart);
    t.Field("buttonExit", &GameManager::buttonExit);
    t.Field("point", &GameManager::point);
    t.Field("life", &GameManager::life);
    t.Field("countSpawn", &GameManager::countSpawn);
    t.Field("runStarted", &GameManager::runStarted);
    t.Method("OnStart", &GameManager::OnStart);
    // OnStart passes this same string to Invoke, so the two must change together.
    t.Method("ActivateButtonStart", &GameManager::ActivateButtonStart);
    t.Method("ExitScene", &GameManager::ExitScene);
    t.Method("Add1Point", &GameManager::Add1Point);
    t.Method("GameOver", &GameManager::GameOver);
    t.Method("SetLife", &GameManager::SetLife);
    t.Method("SpawnParticleStart", &GameManager::SpawnParticleStart);
    t.Method("ShowAds", &GameManager::ShowAds);
    t.Method("CreateListRectangle", &GameManager::CreateListRectangle);
    t.Method("CreateListCarre", &GameManager::CreateListCarre);
    t.Method("DespawnAll", &GameManager::DespawnAll);
    t.Method("Spawner", &GameManager::Spawner);
}

void GameManager::EngineCreate() {
    SetShown(pointText, false);
    SetShown(title, true);
    ShowBest();
    SetLabel(pointText, "0");
    SetLabel(lifeText, "x" + std::to_string(GetLife()));
    ActivateButtonStart();
    // Fills the pools before any run, so obstacles are created during play only when a pool has no
    // free one.
    for (int i = 0; i < kPoolSize; ++i) _CreateListRectangle();
    for (int i = 0; i < kPoolSize; ++i) _CreateListCarre();
}

void GameManager::EngineStart() { Time::SetTargetFrameRate(60); }

// ---- the run ----

void GameManager::OnStart() {
    // The start handler comes back 2 s after a start; a second start would reset the
    // points and run a second placing routine beside the first.
    if (runStarted) return;
    runStarted = true;
    // The start button's handlers go at once, while the exit button keeps its own.
    if (buttonStart) buttonStart->onClick.RemoveAllListeners();
    OnGameStarted.Raise();
    countSpawn = 0;
    point = 0;
    if (auto sound = soundManager()) sound->PlayMusicGame();
    SetShown(pointText, true);
    StartRoutine(this, Spawner(), "Spawner");
    SpawnParticleStart();
    Invoke(this, "ActivateButtonStart", 2);
}

void GameManager::ActivateButtonStart() {
    // Clearing first keeps one handler per button, since this runs at creation and again after
    // each start.
    if (buttonStart) buttonStart->onClick.RemoveAllListeners();
    if (buttonExit) buttonExit->onClick.RemoveAllListeners();
    Ref<GameManager> self(this);
    if (buttonStart) buttonStart->onClick.AddListener(this, [self] { self->OnStart(); });
    if (buttonExit) buttonExit->onClick.AddListener(this, [self] { self->ExitScene(); });
}

void GameManager::ExitScene() {
    if (buttonStart) buttonStart->onClick.RemoveAllListeners();
    Scenes::Load("MainMenu");
}

void GameManager::Add1Point() {
    // Each touch adds 8, so three touches make 24.
    point = Utils::AddSaturated(point, kPointsPerWall);
    SetLabel(pointText, std::to_string(point));
    ShowBest();
}

void GameManager::ShowBest() {
    // Shows the larger of the stored record and the running points: a record of 40 and 48 points
    // read "best: 48" before anything is saved.
    SetLabel(bestScoreText, "best: " + std::to_string(std::max(ScoreManager::GetBestScore(), point)));
}

void GameManager::GameOver() {
    OnGameEnded.Raise();
    // The points must reach the record and the wallet before the reload, which discards this
    // object. Without a GameData instance the wallet is skipped.
    ScoreManager::SaveScore(point);
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(point);
    Utils::ReloadScene();
}

int GameManager::GetLife() const { return Prefs::GetInt(kLife, kDefaultLife); }

void GameManager::SetLife(int tot) {
    // Stores and shows the value as given, without a range check; the life field is left alone, as
    // GetLife reads the stored number.
    Prefs::SetInt(kLife, tot);
    Prefs::Save();
    SetLabel(lifeText, "x" + std::to_string(tot));
}

// ---- bursts ----

void GameManager::SpawnParticle(const AssetRef<Template>& from, const Vec3& at, const Quat& rotation) {
    // An unset burst template is simply skipped, whereas an unset obstacle template throws.
    if (from) Instantiate(*from, at, rotation);
}

void GameManager::SpawnParticleStart() { SpawnParticle(particleExplosionStart, {0, 0, -1}, QuatFromEuler({-90, 0, 0})); }

void GameManager::SpawnParticleWallLeft(const Vec3& v) {
    SpawnParticle(particleExplosionWallLeftTemplate, v, Quat(1, 0, 0, 0));
}

void GameManager::SpawnParticleWallRight(const Vec3& v) {
    SpawnParticle(particleExplosionWallRightTemplate, v, Quat(1, 0, 0, 0));
}

// ---- pools ----

Ref<Object> GameManager::CreateInto(const AssetRef<Template>& from, std::vector<Ref<Object>>& pool) {
    if (!from) throw std::runtime_error("an obstacle template is not set");
    // Under this object, its position values kept as local ones.
    Ref<Object> o = Instantiate(*from, Ref<Object>(&object()));
    // Inactive marks it as free. A caller that takes it must activate it before asking again, or
    // FirstFree hands out the same object twice.
    o->SetActive(false);
    pool.push_back(o);
    return o;
}

Ref<Object> GameManager::_CreateListRectangle() { return CreateInto(obstacleRectangleTemplate, obstacleRectangleTemplateList); }
Ref<Object> GameManager::_CreateListCarre() { return CreateInto(obstacleCarreTemplate, obstacleCarreTemplateList); }

void GameManager::CreateListRectangle(int i) {
    for (int n = 0; n < i; ++n) _CreateListRectangle();
}

void GameManager::CreateListCarre(int i) {
    for (int n = 0; n < i; ++n) _CreateListCarre();
}

Ref<Object> GameManager::FirstFree(std::vector<Ref<Object>>& pool) {
    for (auto& o : pool)
        if (o && !o->ActiveSelf()) return o;
    return {};
}

Ref<Object> GameManager::GetRectangle() {
    if (auto o = FirstFree(obstacleRectangleTemplateList)) return o;
    // An exhausted pool grows by one, and the new obstacle stays in it for reuse.
    return _CreateListRectangle();
}

Ref<Object> GameManager::GetCarre() {
    if (auto o = FirstFree(obstacleCarreTemplateList)) return o;
    return _CreateListCarre();
}

int GameManager::GetCount() const {
    int n = 0;
    for (auto* pool : {&obstacleRectangleTemplateList, &obstacleCarreTemplateList})
        for (auto& o : *pool)
            if (o && o->ActiveSelf()) ++n;
    return n;
}

void GameManager::DespawnAll() {
    // Goes over the children rather than the pool lists, so anything else placed under this object
    // is switched off too.
    for (Object* child : object().Children()) child->SetActive(false);
}

Routine GameManager::Spawner() {
    for (;;) {
        ++countSpawn;
        // Heights rise by 5 per obstacle: the first lies at 30, the second at 35, the eleventh at
        // 80.
        float y = 5.0f * float(countSpawn) + 25;
        Ref<Object> obstacle;
        float x;
        int kind = Utils::RandomRange(0, 3);
        // Squares land in the middle, x from -3 to 3. Bars land at the sides, x from 6 to 13 on
        // the right or from -13 to -6 on the left.
        if (kind != 0) {
            obstacle = GetCarre();
            x = Utils::RandomRange(-3.0f, 3.0f);
        } else {
            obstacle = GetRectangle();
            if (Utils::RandomRange(0, 2) == 1) x = 12 + Utils::RandomRange(-6.0f, 1.0f);
            else x = -12 + Utils::RandomRange(-1.0f, 6.0f);
        }
        // Positioned while still inactive, so it never shows at its previous place. Activating it
        // then takes it out of the free ones and into GetCount.
        obstacle->transform().SetPosition({x, y, 0});
        obstacle->SetActive(true);
        while (GetCount() > kMaxActive - 1) co_await NextFrame();
        // Placing waits while 11 are active and resumes at 10. This further wait keeps placements
        // at least a frame apart and lets the endless loop yield even when nothing holds it back.
        co_await NextFrame();
    }
}

}  // namespace Torvanel::Pelligrin
