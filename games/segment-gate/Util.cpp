/*
 * Keeps the records in the preference store, restarts the scene and measures the view through the
 * main camera.
 */
#include "games/segment-gate/Util.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace Torvanel::Drumbeck {

using namespace engine;

bool Util::SetLastScore(int score) {
    Prefs::SetInt(LAST_SCORE, score);
    // A missing best counts as 0, so a first run of 0 sets no record; against a best of 12, 12
    // returns false and 13 true.
    if (Prefs::GetInt(BEST_SCORE, 0) >= score) {
        Prefs::Save();
        return false;
    }
    Prefs::SetInt(BEST_SCORE, score);
    Prefs::Save();
    return true;
}

int Util::GetBestScore() { return Prefs::GetInt(BEST_SCORE, 0); }
int Util::GetLastScore() { return Prefs::GetInt(LAST_SCORE, 0); }
bool Util::RestartFromGameOver() { return Prefs::GetInt(RESTART_FROM_GAMEOVER, 0) == 1; }

void Util::ReloadLevel() {
    // Stops tweens still acting on the scene about to be replaced.
    CleanMemory();
    Scenes::LoadAsync(SCENE);
    CleanMemory();
}

void Util::CleanMemory() {
    Tweens::KillAll();
    Time::SetTargetFrameRate(60);
}

// Exact comparison works because ball and segments copy their colours from one list.
bool Util::IsEqual(const Color& c, const Color& o) { return c.r == o.r && c.g == o.g && c.b == o.b; }

float Util::GetCamWidth() {
    auto cam = Camera::Main();
    return cam ? cam->OrthographicWidth() : 0.0f;
}

float Util::GetCamHeight() {
    auto cam = Camera::Main();
    return cam ? cam->OrthographicHeight() : 0.0f;
}

}  // namespace Torvanel::Drumbeck
