/*
 * Runs a dodging game on a three by three grid: swipes or keys step the player, black dots fly in
 * along lanes, and each point dot scores 2. EngineStart measures the grid and schedules the
 * spawns, EngineUpdate handles the best score and the input, and trigger contacts score or end the
 * run. The score and the best live in the labels' texts with no counter beside them, so every use
 * parses the text. PauseButton and GameOver change controlsON together with the time scale, which
 * freezes or frees the whole scene.
 */
#include "games/grid-swipe/GameController.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/DumpFields.h"
#include "engine/core/Invoke.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "hub/GameData.h"

namespace grid_swipe {

using namespace engine;

namespace {
constexpr float kMoveTime = 0.1f;  // seconds per one-cell move (scaled time)
constexpr float kLaneOut = 11;     // the lanes' entries, from the grid's centre
constexpr float kNear = 0.99f;       // nearer than one move: a cell the moving player is crossing

Vec2 Flat(const Vec3& p) { return {p.x, p.y}; }
}  // namespace

void GameController::Describe(TypeBuilder<GameController>& t) {
    t.Field("gameOver", &GameController::gameOver).Required();
    t.Field("restartButton", &GameController::restartButton).Required();
    t.Field("pauseButton", &GameController::pauseButton).Required();
    t.Field("FadePanel", &GameController::FadePanel).Required();
    t.Field("ScoreText", &GameController::ScoreText).Required();
    t.Field("GameOverScoreText", &GameController::GameOverScoreText).Required();
    t.Field("HighscoreText", &GameController::HighscoreText).Required();
    t.Field("swipeAnywhere", &GameController::swipeAnywhere);
    t.Field("pausedPanel", &GameController::pausedPanel);
    t.Field("playerAudioSource", &GameController::playerAudioSource).Required();
    t.Field("moveSound", &GameController::moveSound).Required();
    t.Field("ScoreupSound", &GameController::ScoreupSound).Required();
    t.Field("GameOverAudio", &GameController::GameOverAudio).Required();
    t.Field("BlackSpawnRate", &GameController::BlackSpawnRate);
    t.Field("blackDotTemplate", &GameController::blackDotTemplate).Required();
    t.Field("blueDotTemplate", &GameController::blueDotTemplate).Required();
    t.Field("plusOneTemplate", &GameController::plusOneTemplate).Required();
    t.Field("positionsBlackSpawn", &GameController::positionsBlackSpawn);
    t.Field("controlsON", &GameController::controlsON);
    t.Field("pause", &GameController::pause);
    t.Field("NewHighscore", &GameController::NewHighscore);
    t.Field("gameIsOver", &GameController::gameIsOver);
    t.Field("startPosition", &GameController::startPosition);
    t.Field("tileTop", &GameController::tileTop);
    t.Field("tileRight", &GameController::tileRight);
    t.Field("horizontalValue", &GameController::horizontalValue);
    t.Field("verticalValue", &GameController::verticalValue);
    t.Field("axisRelised", &GameController::axisRelised);
    t.Field("touchOrigin", &GameController::touchOrigin);
    t.Field("moved", &GameController::moved);
    t.Method("SpawnBlack", &GameController::SpawnBlack);
    t.Method("SpawnBlue", &GameController::SpawnBlue);
    t.Method("RestartButton", &GameController::RestartButton);
    t.Method("PauseButton", &GameController::PauseButton);
    t.Method("ExitScene", &GameController::ExitScene);
}

void GameController::EngineStart() {
    controlsON = true;
    pause = false;
    gameIsOver = false;
    startPosition = Flat(transform().Position());
    tileTop = FindObjectByName("TopPoint");
    tileRight = FindObjectByName("RightPoint");
    // The distances to the marks become the cell width and height used for the lanes and the point
    // cells; without a mark the value already held stays.
    if (tileRight) horizontalValue = tileRight->transform().Position().x - startPosition.x;
    if (tileTop) verticalValue = tileTop->transform().Position().y - startPosition.y;
    if (!tileTop || !tileRight)
        Log::Error(LogName() + ": the grid marks \"TopPoint\" and \"RightPoint\" are missing; steps of 1 taken");

    // Both calls go by name, so the strings must match those given in Describe. SpawnBlack repeats
    // every BlackSpawnRate seconds; SpawnBlue runs once and is scheduled again whenever a point
    // dot is taken.
    InvokeRepeating(this, "SpawnBlack", 0, BlackSpawnRate);
    Invoke(this, "SpawnBlue", 1);
    NewHighscore = false;
    // The time scale belongs to the whole engine, and GameOver and PauseButton set it to 0, so
    // each start sets it again.
    Time::SetTimeScale(1);
    if (Prefs::HasKey(kSavedScore)) SetLabel(HighscoreText, std::to_string(Prefs::GetInt(kSavedScore)));

    const Vec2 s = startPosition;
    const float h = horizontalValue, v = verticalValue;
    // Three entries on each side, one per column or row. With the centre at (0, 0) and cells of 1,
    // (1, 11) lies above the right column; DotEnemy works out its direction from such a position.
    positionsBlackSpawn = {
        {s.x, s.y + kLaneOut},     {s.x + h, s.y + kLaneOut}, {s.x - h, s.y + kLaneOut},
        {s.x + kLaneOut, s.y + v}, {s.x + kLaneOut, s.y},     {s.x + kLaneOut, s.y - v},
        {s.x, s.y - kLaneOut},     {s.x + h, s.y - kLaneOut}, {s.x - h, s.y - kLaneOut},
        {s.x - kLaneOut, s.y - v}, {s.x - kLaneOut, s.y},     {s.x - kLaneOut, s.y + v},
    };
}

void GameController::EngineUpdate() {
    HighScoreUpdate();
    Swipe();
    Keys();
    // The hint stays until the player has made a first move.
    if (moved && swipeAnywhere && swipeAnywhere->ActiveSelf()) swipeAnywhere->SetActive(false);
}

// Raises the shown best along with the score, so the label is a running best: 10 against a score
// of 12 becomes 12, and a tie changes nothing. NewHighscore tells GameOver that there is a number
// to save.
void GameController::HighScoreUpdate() {
    const int score = Score();
    if (Best() < score) {
        SetLabel(HighscoreText, std::to_string(score));
        NewHighscore = true;
    }
}

// An origin of (-1, -1) stands for no swipe under way, so an end without a valid beginning is
// ignored. The longer axis decides: a drag of (30, -80) is Down, and equal lengths count as
// vertical.
void GameController::Swipe() {
    if (!controlsON || Input::TouchCount() == 0) return;
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) {
        // A press on the interface (the pause button) is no swipe.
        touchOrigin = EventSystem::IsPointerOverUI(0) ? Vec2{-1, -1} : touch.position;
    } else if (touch.phase == TouchPhase::Ended && touchOrigin.x >= 0) {
        const Vec2 d = touch.position - touchOrigin;
        touchOrigin = {-1, -1};
        Dir dir;
        if (std::fabs(d.x) > std::fabs(d.y))
            dir = d.x > 0 ? Dir::Right : Dir::Left;
        else
            dir = d.y > 0 ? Dir::Up : Dir::Down;
        if (MoveAllowed(dir)) Move(dir);
    }
}

void GameController::Keys() {
    if (!controlsON) return;
    const float vertical = Input::GetAxisRaw("Vertical");
    const float horizontal = Input::GetAxisRaw("Horizontal");
    // A held key gives one step; both axes must read 0 again before the keys count once more.
    if (vertical == 0 && horizontal == 0) axisRelised = true;
    if (!axisRelised) return;
    // Every check of this frame runs once the keys were released: two axes held together
    // move on both.
    const struct {
        float axis, value;
        Dir dir;
    } checks[] = {{vertical, 1, Dir::Up}, {vertical, -1, Dir::Down}, {horizontal, 1, Dir::Right},
                  {horizontal, -1, Dir::Left}};
    for (const auto& c : checks) {
        if (c.axis == c.value && MoveAllowed(c.dir)) {
            Move(c.dir);
            axisRelised = false;
        }
    }
}

// Comparing with the centre is what bounds the grid: with the centre at 0, a player at x = 1
// cannot go Right, while one at 0 or -1 can. The other directions work alike.
bool GameController::MoveAllowed(Dir d) const {
    const Vec3 p = transform().Position();
    switch (d) {
        case Dir::Right: return p.x <= startPosition.x;
        case Dir::Left: return p.x >= startPosition.x;
        case Dir::Up: return p.y <= startPosition.y;
        case Dir::Down: return p.y >= startPosition.y;
    }
    return false;
}

// The goal is one unit from the present position, whatever horizontalValue and verticalValue hold,
// so the steps match the grid when the marks lie one unit out.
void GameController::Move(Dir d) {
    const Vec3 p = transform().Position();
    switch (d) {
        case Dir::Right: Tweens::MoveX(transform(), p.x + 1, kMoveTime).SetLink(this); break;
        case Dir::Left: Tweens::MoveX(transform(), p.x - 1, kMoveTime).SetLink(this); break;
        case Dir::Up: Tweens::MoveY(transform(), p.y + 1, kMoveTime).SetLink(this); break;
        case Dir::Down: Tweens::MoveY(transform(), p.y - 1, kMoveTime).SetLink(this); break;
    }
    moved = true;
    Play(moveSound);
}

void GameController::SpawnBlack() {
    if (!blackDotTemplate || positionsBlackSpawn.empty()) return;
    const Vec2 p = positionsBlackSpawn[size_t(RandomInt(0, int(positionsBlackSpawn.size())))];
    Instantiate(*blackDotTemplate, Vec3(p.x, p.y, 0), Quat(1, 0, 0, 0));
}

void GameController::SpawnBlue() {
    if (!blueDotTemplate) return;
    const Vec2 player = Flat(transform().Position());
    const auto cell = [&](int i, int j) {
        return Vec2(startPosition.x + horizontalValue * float(i), startPosition.y + verticalValue * float(j));
    };
    // The player's own cell, and while it moves the cell it is leaving and the one it is
    // entering: a dot put there would be taken at the moment it appears.
    const auto underPlayer = [&](const Vec2& c) {
        // Squared lengths avoid a root. With cells of 1, a player halfway between two cells gives
        // 0.25 for both, below 0.9801, so both are barred; the neighbour of a resting player gives
        // 1 and stays free.
        const Vec2 d = c - player;
        const float dd = d.x * d.x + d.y * d.y;
        return dd < kNear * kNear;
    };
    // With grid marks that collapse every cell onto the player's there is nowhere to go.
    bool free = false;
    // Looks for at least one free cell first, because the redraw loop below would never end
    // without one.
    for (int i = -1; i <= 1 && !free; ++i)
        for (int j = -1; j <= 1 && !free; ++j) free = !underPlayer(cell(i, j));
    if (!free) {
        Log::Error(LogName() + ": every point cell is under the player; no point dot placed");
        return;
    }
    Vec2 c;
    // The upper bound is excluded, so each axis draws -1, 0 or 1. With cells of 1, a resting
    // player bars one of the nine cells and a redraw is seldom needed.
    do c = cell(RandomInt(-1, 2), RandomInt(-1, 2));
    while (underPlayer(c));
    Instantiate(*blueDotTemplate, Vec3(c.x, c.y, 0), Quat(1, 0, 0, 0));
}

void GameController::EngineTriggerEnter2D(Ref<Collider2D> other) {
    // After the first black dot nothing counts any more: a second one in the same step
    // would pay the wallet again, a point dot would raise a score already paid.
    if (gameIsOver || !other) return;
    Object& dot = other->object();
    if (dot.CompareTag("Point")) {
        // The sum goes back into the label it was read from, so "4" becomes "6". SaturatingAdd
        // holds at the largest int instead of overflowing.
        SetLabel(ScoreText, std::to_string(SaturatingAdd(Score(), 2)));
        Play(ScoreupSound);
        if (plusOneTemplate) Instantiate(*plusOneTemplate, dot.transform().Position(), Quat(1, 0, 0, 0));
        Destroy(Ref<Object>(&dot));
        Invoke(this, "SpawnBlue", 0);
    } else if (dot.CompareTag("Black")) {
        GameOver();
    }
}

void GameController::GameOver() {
    // Set first, since it closes EngineTriggerEnter2D and PauseButton for the rest of the run.
    gameIsOver = true;
    if (NewHighscore) Prefs::SetInt(kSavedScore, Score());
    controlsON = false;
    Time::SetTimeScale(0);
    Play(GameOverAudio);
    Show(gameOver, true);
    Show(restartButton, true);
    Show(FadePanel, true);
    Show(GameOverScoreText, true);
    Show(pauseButton, false);
    Show(swipeAnywhere, false);  // a player who never moved: the card would half cover it
    // The wallet below is paid from this copy of the final score, so the copy has to be made
    // before that line.
    SetLabel(GameOverScoreText, LabelText(ScoreText));
    Show(ScoreText, false);
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(ParseLabel(GameOverScoreText));
}

void GameController::RestartButton() {
    NewHighscore = false;
    Time::SetTimeScale(1);
    Scenes::Load(kScene);
}

void GameController::PauseButton() {
    // The run is over: its frozen time stays frozen until restart or exit.
    if (gameIsOver) return;
    if (!pause) {
        Time::SetTimeScale(0);
        controlsON = false;
    } else {
        Time::SetTimeScale(1);
        controlsON = true;
    }
    pause = !pause;
    Show(pausedPanel, pause);
}

void GameController::ExitScene() { Scenes::Load(kHub); }

// Accepts one whole number with optional spaces around it and a leading plus, which from_chars
// does not take itself. " +12 " gives 12; "12a", an empty text and a number too large for int give
// 0, with ok set to false.
int GameController::ParseScore(const std::string& text, bool* ok) {
    // The casts in the two loops matter: isspace is undefined for negative char values other than
    // EOF.
    size_t a = 0, b = text.size();
    while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
    int value = 0;
    const char* first = text.data() + a;
    const char* last = text.data() + b;
    if (first < last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    const bool good = a < b && ec == std::errc() && end == last;
    if (ok) *ok = good;
    return good ? value : 0;
}

// HighScoreUpdate parses both labels every frame, so one flag limits the warning to a single entry
// per component, whichever label caused it. A missing label or one without a Text reads as empty
// and therefore counts as 0 too.
int GameController::ParseLabel(const Ref<Object>& label) const {
    bool ok = true;
    const int value = ParseScore(LabelText(label), &ok);
    if (!ok && !badTextLogged_) {
        badTextLogged_ = true;
        Log::Warning(LogName() + ": the label " + (label ? label->Name() : std::string("(none)")) + " shows \"" +
                     LabelText(label) + "\", not a whole number; it counts as 0");
    }
    return value;
}

int GameController::Score() const { return ParseLabel(ScoreText); }
int GameController::Best() const { return ParseLabel(HighscoreText); }

std::string GameController::LabelText(const Ref<Object>& label) {
    if (!label) return {};
    auto text = label->GetComponent<Text>();
    return text ? text->GetText() : std::string();
}

void GameController::SetLabel(const Ref<Object>& label, const std::string& value) {
    if (!label) return;
    if (auto text = label->GetComponent<Text>()) text->SetText(value);
}

void GameController::Play(const AssetRef<AudioClip>& clip) {
    // Effects follow the hub's sound flag (0 = on).
    auto data = hub::Singleton<hub::GameData>::Instance();
    if (!data || data->GetGameAudio() != 0 || !playerAudioSource || !clip) return;
    playerAudioSource->PlayOneShot(clip);
}

void GameController::Show(const Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
}

void GameController::EngineDumpState(json& out) const {
    DumpFields f(out);
    // Parsed from the labels like everywhere else, so the dump agrees with the numbers the game
    // compares.
    f["score"] = Score();
    f["best"] = Best();
}

}  // namespace grid_swipe
